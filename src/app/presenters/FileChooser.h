#pragma once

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

// Lets the user pick files to open. The window runs its real open dialog; tests answer from a
// script.
class FileChooser {
public:
    // The chosen full paths in the order the dialog gives them, or nothing when cancelled.
    using Chosen = std::function<void(std::optional<std::vector<std::string>>)>;

    virtual ~FileChooser() = default;

    // Opens the dialog and returns without waiting for it; `chosen` runs once it is closed.
    virtual void chooseFiles(const OpenFileRequest& request, Chosen chosen) = 0;
};

} // namespace tavrix::app
