/*
 * Wraps Qt's file dialog for opening pictures and lets OpenDialogChooser pick files without
 * blocking. The chooser opens a CFECFileDialog, keeps it in open_, and when it finishes hands the
 * paths to the callback, or nothing when it was cancelled. The first chosen file's folder becomes
 * the next start folder.
 */
#include "app/ui/CFECFileDialog.h"

#include "app/core/ImageFileFilter.h"
#include "app/ui/OpenDialogChooser.h"
#include "app/ui/ShownPath.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace tavrix::app {

namespace {

// Splits the filter string into entries and turns each into one Qt name-filter line.
QStringList qtNameFilters(const std::string& filter) {
    QStringList filters;
    for (const FilterEntry& entry : splitFilter(filter))
        filters << QString::fromStdString(fileDialogFilter(entry));
    return filters;
}

} // namespace

CFECFileDialog::CFECFileDialog(const std::string& filter, bool multipleSelection, QWidget* parent)
    : QFileDialog(parent) {
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // The selected paths stay as the user picked them, with links not replaced by their targets.
    setOption(QFileDialog::DontResolveSymlinks);
    // The names already say which extensions they take; Qt would list the patterns again.
    setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = qtNameFilters(filter);
    setNameFilters(filters);
    // The first filter is preselected; an empty filter string leaves none.
    if (!filters.isEmpty())
        selectNameFilter(filters.front());
}

std::vector<std::string> CFECFileDialog::selectedPaths() const {
    std::vector<std::string> paths;
    for (const QString& file : selectedFiles())
        paths.push_back(pathFromShownText(file));
    return paths;
}

OpenDialogChooser::~OpenDialogChooser() {
    if (open_) {
        // Disconnecting first means no signal from the dialog can reach its handler, which
        // captures this.
        QObject::disconnect(open_, nullptr, nullptr, nullptr);
        delete open_.data();
    }
}

void OpenDialogChooser::chooseFiles(const OpenFileRequest& request, Chosen chosen) {
    // Owned by no window, so modal to the whole program while it is open.
    auto* dialog = new CFECFileDialog(request.filter, request.multipleSelection);
    dialog->setDirectory(QFile::decodeName(startFolder().c_str()));
    open_ = dialog;
    // The dialog is the context of the connection, so the handler goes away with it.
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [this, dialog, chosen = std::move(chosen)](int result) {
                         // deleteLater is used rather than delete because the dialog is still
                         // inside its own signal.
                         dialog->deleteLater();
                         std::optional<std::vector<std::string>> paths;
                         if (result == QDialog::Accepted) {
                             paths = dialog->selectedPaths();
                             // Only an accepted choice with at least one file moves lastFolder_; a
                             // cancel leaves it unchanged.
                             if (!paths->empty())
                                 lastFolder_ = platform::folderOf(paths->front());
                         }
                         // Nothing means the dialog was cancelled; an empty list means it was
                         // accepted without files.
                         chosen(std::move(paths));
                     });
    // open() returns at once, and the result arrives through finished.
    dialog->open();
}

std::string OpenDialogChooser::startFolder() const {
    if (!lastFolder_.empty())
        return lastFolder_;
    // The desktop's own pictures folder: ~/Pictures unless the user's settings name another.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the pictures folder does not exist.
    const QString folder = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    return QFile::encodeName(folder).toStdString();
}

} // namespace tavrix::app
