#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tavrix::config {

// The text with %1 to %9 replaced by the values in order, in one pass: a value that itself holds
// "%2" stays as it is. A placeholder without a value stays as written.
std::string fillPlaceholders(std::string_view text, std::span<const std::string_view> values);
std::string fillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace tavrix::config
