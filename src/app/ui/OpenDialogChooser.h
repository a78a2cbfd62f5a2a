#pragma once

#include "app/presenters/FileChooser.h"
#include "app/ui/CFECFileDialog.h"

#include <QPointer>

#include <string>

namespace tavrix::app {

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
