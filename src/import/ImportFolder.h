#pragma once

#include <string>
#include <string_view>

namespace tavrix::import {

// The path of `name` in the import folder "convt/imports" below the program directory; with an
// empty name, the folder's path with a separator at the end, ready for a name to follow.
std::string importFolderPath(std::string_view programDirectory, std::string_view name);

} // namespace tavrix::import
