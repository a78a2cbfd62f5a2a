#pragma once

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
    virtual ~FileChooser() = default;

    // The chosen full paths in the order the dialog gives them, or nothing when cancelled.
    virtual std::optional<std::vector<std::string>> chooseFiles(const OpenFileRequest& request) = 0;
};

// Runs a CFECFileDialog in the folder where the user last chose files, for this run of the
// program; at first in the pictures folder when there is one, else in the home folder.
class OpenDialogChooser : public FileChooser {
public:
    std::optional<std::vector<std::string>> chooseFiles(const OpenFileRequest& request) override;

    // Where the next dialog opens.
    std::string startFolder() const;

private:
    std::string lastFolder_;
};

} // namespace tavrix::app
