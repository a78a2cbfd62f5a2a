#pragma once

#include "config/IniFile.h"

#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tavrix::info {
class FrameListBox;
}

namespace tavrix::app {

// The controls of the main window: made, named, placed in their tab order and captioned here;
// what they do is the window's part.
struct SprayDialogControls {
    // Makes every control as a child of `window`, at its place.
    explicit SprayDialogControls(QDialog* window);

    // The captions from the language file; the controls keep their own texts without it. A
    // caption longer than its control widens the control, and the window, instead of being cut.
    void setCaptions(const config::IniFile& texts, QDialog* window);

    QGroupBox* frameGroup = nullptr;
    QPushButton* closeButton = nullptr;
    info::FrameListBox* frameListBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* createButton = nullptr;
    QComboBox* accountBox = nullptr;
    QLabel* accountLabel = nullptr;
    QPushButton* infoButton = nullptr;
    QPushButton* moveUpButton = nullptr;
    QPushButton* moveDownButton = nullptr;
    QComboBox* gameBox = nullptr;
    QLabel* gameLabel = nullptr;
    QCheckBox* animationBox = nullptr;
    QProgressBar* gaugeBar = nullptr;
    QLabel* overLimitMarker = nullptr;
    QPushButton* addMenuButton = nullptr;

private:
    void create(QDialog* window);
    void setUp();
    void name();
    void layOut(QDialog* window);
};

// Fills a combo box with `items` and selects `selected`, or the first where it is not among them.
void fillComboBox(QComboBox* box, const std::vector<std::string>& items,
                  std::string_view selected = {});

} // namespace tavrix::app
