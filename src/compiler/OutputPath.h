#pragma once

#include <string>
#include <string_view>

namespace tavrix::compiler {

// The path with every backslash turned into the platform separator: the builders pass
// Windows-style paths such as hl2\materialsrc\animated\spray.tga.
std::string withPlatformSeparators(std::string_view path);

// Where the texture of an input goes: its last folder named materialsrc (any case) becomes
// materials and its extension becomes .vtf; an input outside any materialsrc folder gets its
// texture beside it. Takes and gives paths with platform separators.
std::string outputPathFor(std::string_view input);

// The extension of the path's file name, lower case and without the dot; empty when none.
std::string lowerExtension(std::string_view path);

} // namespace tavrix::compiler
