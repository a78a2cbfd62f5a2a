#include "app/ui/CFECFileDialog.h"

#include "app/core/ImageFileFilter.h"
#include "app/ui/FileChooser.h"
#include "app/ui/ShownPath.h"

#include <QStringList>

namespace tavrix::app {

namespace {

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
    setOption(QFileDialog::DontResolveSymlinks);
    // The names already say which extensions they take; Qt would list the patterns again.
    setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = qtNameFilters(filter);
    setNameFilters(filters);
    if (!filters.isEmpty())
        selectNameFilter(filters.front());
}

bool CFECFileDialog::runModal() {
    return exec() == QDialog::Accepted;
}

std::vector<std::string> CFECFileDialog::selectedPaths() const {
    std::vector<std::string> paths;
    for (const QString& file : selectedFiles())
        paths.push_back(pathFromShownText(file));
    return paths;
}

std::optional<std::vector<std::string>>
OpenDialogChooser::chooseFiles(const OpenFileRequest& request) {
    CFECFileDialog dialog(request.filter, request.multipleSelection);
    if (!dialog.runModal())
        return std::nullopt;
    return dialog.selectedPaths();
}

} // namespace tavrix::app
