#pragma once

#include "app/presenters/FitWindowModel.h"
#include "config/LanguageTexts.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tavrix::info {
class AnimationPreview;
}

namespace tavrix::app {

// The fit window: draws what its model says (one line for each frame size that fits the limit,
// with its step, which the user may raise, the frames kept, the bytes and, for a GIF, the speed,
// then the animation as it is; the limit to measure against) and plays the animation of the
// selected line beside. It ends with a line chosen, with "Build as is" (when Create opened it) or
// cancelled.
class FitWindow : public QDialog {
    Q_OBJECT

public:
    // The window's result beside Accepted (a line chosen) and Rejected.
    static constexpr int kBuildAsIs = 2;

    FitWindow(const config::IniFile& texts, FitRequest request, QWidget* parent = nullptr);

    const FitWindowModel& model() const { return model_; }
    const FitChoices& choices() const { return model_.choices(); }
    // The line selected with its step; nothing while the row of the animation as it is is.
    std::optional<sizing::FitLine> selectedLine() const;
    int selectedRow() const;

    QTableWidget* table() const { return table_; }
    QComboBox* limitBox() const { return limitBox_; }
    // The limit chosen is the 120 KB of older games.
    bool olderGamesLimit() const { return model_.olderGamesLimit(); }
    QSpinBox* stepBox(int row) const;
    QLabel* nothingFitsLabel() const { return nothingFits_; }
    info::AnimationPreview* preview() const { return preview_; }
    QPushButton* useButton() const { return useButton_; }
    QPushButton* asIsButton() const { return asIsButton_; }

private:
    QString text(const config::LanguageKey& key) const;
    void createControls();
    void layOutControls();
    void fillTable();
    void fillRow(int row);
    void onLimitChosen(int index);
    void onStepChanged(int row, int step);
    void onSelectionChanged();

    const config::IniFile& texts_;
    FitWindowModel model_;
    QLabel* intro_ = nullptr;
    QLabel* limitCaption_ = nullptr;
    QComboBox* limitBox_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* nothingFits_ = nullptr;
    info::AnimationPreview* preview_ = nullptr;
    QPushButton* useButton_ = nullptr;
    QPushButton* asIsButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// How the fit window that ended with `result` ended.
FitEnding fitEnding(int result);

} // namespace tavrix::app
