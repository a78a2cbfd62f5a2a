#pragma once

#include "app/core/SingleFits.h"
#include "config/IniFile.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace tavrix::app {

// The fit window's page for single sprays, which Create shows when pictures would make sprays
// over the limit: one line for each such picture with its spray as it is and fitted, and a box
// that builds it as it is. Every picture is fitted unless its box is ticked.
class SingleFitWindow : public QDialog {
    Q_OBJECT

public:
    SingleFitWindow(const config::IniFile& texts, std::vector<PictureOverLimit> pictures,
                    std::int64_t limit, QWidget* parent = nullptr);

    // For each picture of the frame list (`frames` of them): whether it is built as it is; nothing
    // when the page ended with `result` other than Create.
    std::optional<std::vector<bool>> asIs(int result, std::size_t frames) const;

    QTableWidget* table() const { return table_; }
    QCheckBox* asIsBox(int row) const;
    QPushButton* createButton() const { return createButton_; }

private:
    std::vector<PictureOverLimit> pictures_;
    QTableWidget* table_ = nullptr;
    QPushButton* createButton_ = nullptr;
};

} // namespace tavrix::app
