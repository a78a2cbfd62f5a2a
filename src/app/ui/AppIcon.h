#pragma once

#include <QIcon>

namespace tavrix::app {

// The program's own icon, for its windows.
QIcon appIcon();

} // namespace tavrix::app
