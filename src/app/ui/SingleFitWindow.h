#pragma once

#include "app/presenters/SingleFitModel.h"

#include <QDialog>

#include <cstddef>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tavrix::app {

// The fit window's page for single sprays, which Create shows when pictures would make sprays
// over the chosen limit: draws what its model says (the limit box, one line for each such picture
// with its spray fitted and as it is, and a box that builds it as it is). Every picture is fitted
// unless its box is ticked.
class SingleFitWindow : public QDialog {
    Q_OBJECT

public:
    SingleFitWindow(SingleFitModel model, QWidget* parent = nullptr);

    const SingleFitModel& model() const { return model_; }
    // For each picture of the frame list (`frames` of them): whether it is built as it is; nothing
    // when the page ended with `result` other than Create.
    std::optional<std::vector<bool>> asIs(int result, std::size_t frames) const;

    QTableWidget* table() const { return table_; }
    QComboBox* limitBox() const { return limitBox_; }
    QLabel* intro() const { return intro_; }
    QCheckBox* asIsBox(int row) const;
    QPushButton* createButton() const { return createButton_; }

private:
    void fillTable();

    SingleFitModel model_;
    QLabel* intro_ = nullptr;
    QComboBox* limitBox_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* createButton_ = nullptr;
};

} // namespace tavrix::app
