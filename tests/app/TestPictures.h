#pragma once

#include <filesystem>

namespace tavrix::testing {

// Writes a PNG of width x height (grey, 24 bits) at `path`, creating its folders.
void writePng(const std::filesystem::path& path, int width, int height);

} // namespace tavrix::testing
