/*
 * Converts between UTF-8 std::string and std::filesystem::path through char8_t strings, copying
 * the bytes unchanged.
 */
#include "platform/Utf8Path.h"

namespace tavrix::platform {

std::filesystem::path utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace tavrix::platform

namespace tavrix::platform {

int errnoOf(const std::error_code& error) {
    // The default condition belongs to the generic category, whose values are errno numbers.
    return error.default_error_condition().value();
}

} // namespace tavrix::platform
