#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrix::platform {

// One argument as Windows programs read their command line back (CommandLineToArgvW and the C
// runtime alike): quoted when it is empty or holds a space, tab or quote; backslashes doubled
// only before a quote, so that every text, paths ending in "\" included, comes back unchanged.
std::string quoteWindowsArgument(std::string_view argument);

// The whole command line: the program, then each argument, quoted and separated by spaces.
std::string windowsCommandLine(std::string_view program, const std::vector<std::string>& arguments);

} // namespace tavrix::platform
