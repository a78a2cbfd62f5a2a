#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrix::config {

// A language text with its placeholders filled: %1 by the first argument, %2 by the second, up
// to %9. A placeholder without an argument stays as it is; an argument is never searched again,
// so a "%1" inside one stays too.
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace tavrix::config
