#pragma once

#include <string>

namespace tavrix::fileops {

// The name a copy takes when `path` is taken: "logo.tga" gives "Copy of logo.tga", then
// "Copy (1) of logo.tga", "Copy (2) of logo.tga" and so on. The folder part stays as it is.
std::string MakeCopyName(const std::string& path);

} // namespace tavrix::fileops
