#pragma once

#include <QFileDialog>

#include <string>
#include <vector>

namespace tavrix::app {

// The open dialog for pictures. Qt hands back every chosen path however long the selection,
// so a selection of any length arrives whole.
class CFECFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // `filter` is "name|patterns|...||"; its first entry is preselected. Links are chosen as
    // they are, not as what they point to.
    CFECFileDialog(const std::string& filter, bool multipleSelection, QWidget* parent = nullptr);

    // Full paths of the chosen files, in the order the dialog gives them.
    std::vector<std::string> selectedPaths() const;
};

} // namespace tavrix::app
