#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tavrix::platform {

// The one way from the program's UTF-8 text to a std::filesystem::path and back: a std::string
// given to path directly is read in the system's code page on Windows, which garbles every name
// outside ASCII.
std::filesystem::path utf8Path(std::string_view text);
std::string utf8Text(const std::filesystem::path& path);

// The errno value of a std::filesystem failure: on Windows its code is the system's own.
int errnoOf(const std::error_code& error);

} // namespace tavrix::platform
