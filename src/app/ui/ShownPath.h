#pragma once

#include <QString>

#include <string>

namespace tavrix::app {

// The file system's bytes of a path that Qt gives as text. Qt shows bytes that are not valid
// UTF-8 (a name written on a Latin-1 system) as replacement characters and cannot turn them back,
// so a component that does not exist as encoded is looked up among its folder's entries by the
// text Qt shows for them. A path that cannot be resolved so is given as encoded.
std::string pathFromShownText(const QString& path);

} // namespace tavrix::app
