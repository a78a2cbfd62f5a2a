/*
 * Resolves a path given as Qt text to its file system bytes, one component at a time. A path that
 * exists as encoded, or that is not absolute, is returned encoded.
 */
#include "app/ui/ShownPath.h"

#include <QFile>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <system_error>

namespace tavrix::app {

namespace {

namespace fs = std::filesystem;

bool exists(const std::string& path) {
    std::error_code error;
    // symlink_status, so a dangling link still counts as existing; an error counts as not
    // existing.
    return fs::exists(fs::symlink_status(path, error));
}

// The one entry of `folder` that Qt shows as `name`; nothing when none or several are.
std::optional<std::string> entryShownAs(const std::string& folder, const QString& name) {
    std::optional<std::string> found;
    std::error_code error;
    // An empty folder is the root, before any component is resolved; a read error ends the walk
    // with what was found so far.
    for (fs::directory_iterator entry(folder.empty() ? "/" : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string bytes = entry->path().filename().native();
        if (QFile::decodeName(QByteArray::fromStdString(bytes)) != name)
            continue;
        // A second match makes the name ambiguous.
        if (found)
            return std::nullopt;
        found = bytes;
    }
    return found;
}

} // namespace

std::string pathFromShownText(const QString& path) {
    const std::string encoded = QFile::encodeName(path).toStdString();
    if (exists(encoded) || !path.startsWith(u'/'))
        return encoded;
    std::string resolved;
    for (const QString& component : path.split(u'/', Qt::SkipEmptyParts)) {
        std::string next = resolved + '/' + QFile::encodeName(component).toStdString();
        if (!exists(next)) {
            const std::optional<std::string> entry = entryShownAs(resolved, component);
            // One component that cannot be matched gives up on the whole path.
            if (!entry)
                return encoded;
            next = resolved + '/' + *entry;
        }
        resolved = std::move(next);
    }
    return resolved;
}

} // namespace tavrix::app
