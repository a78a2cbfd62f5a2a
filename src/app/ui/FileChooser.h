#pragma once

#include "app/ui/CFECFileDialog.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {

// What an open dialog is asked for.
struct OpenFileRequest {
    std::string filter; // "name|patterns|...||", the first entry preselected
    bool multipleSelection = false;
};

// Lets the user pick files to open. The dialog runs the real open dialog; tests answer from a
// script.
class FileChooser {
public:
    // The chosen full paths in the order the dialog gives them, or nothing when cancelled.
    using Chosen = std::function<void(std::optional<std::vector<std::string>>)>;

    virtual ~FileChooser() = default;

    // Opens the dialog and returns without waiting for it; `chosen` runs once it is closed.
    virtual void chooseFiles(const OpenFileRequest& request, Chosen chosen) = 0;
};

// Opens a CFECFileDialog in the folder where the user last chose files, for this run of the
// program; at first in the pictures folder when there is one, else in the home folder.
class OpenDialogChooser : public FileChooser {
public:
    OpenDialogChooser() = default;
    // A dialog still open goes without an answer.
    ~OpenDialogChooser() override;
    OpenDialogChooser(const OpenDialogChooser&) = delete;
    OpenDialogChooser& operator=(const OpenDialogChooser&) = delete;

    void chooseFiles(const OpenFileRequest& request, Chosen chosen) override;

    // Where the next dialog opens.
    std::string startFolder() const;
    // The dialog open now, if any.
    CFECFileDialog* openDialog() const { return open_; }

private:
    std::string lastFolder_;
    QPointer<CFECFileDialog> open_;
};

} // namespace tavrix::app
