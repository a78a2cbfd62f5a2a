#pragma once

#include <string>
#include <string_view>

namespace tavrix::import {

// The path of `name` in the import folder "convt/imports" below the program directory; with an
// empty name, the folder's path with a separator at the end, ready for a name to follow.
std::string importFolderPath(std::string_view programDirectory, std::string_view name);

// The highest import number that a file of the import folder carries in its name
// ("<title>_i<N>f<F>.gif", "<title>_i<N>.pcx" or "<N>.pcx"); 0 when there is none.
int lastImportNumber(std::string_view programDirectory);

} // namespace tavrix::import
