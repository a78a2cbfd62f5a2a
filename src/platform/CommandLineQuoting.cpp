/*
 * Builds a Windows command line from a program and its arguments, quoting each one so the usual
 * parser splits it back into the same texts.
 */
#include "platform/CommandLineQuoting.h"

namespace tavrix::platform {

std::string quoteWindowsArgument(std::string_view argument) {
    // An empty argument is quoted too: "" keeps it as an argument rather than letting it vanish.
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos)
        return std::string(argument);
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        // Backslashes are only counted until the next character shows whether they must be
        // doubled: a\"b becomes "a\\\"b".
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    // Before the closing quote, too.
    quoted.append(backslashes * 2, '\\');
    quoted.push_back('"');
    return quoted;
}

std::string windowsCommandLine(std::string_view program,
                               const std::vector<std::string>& arguments) {
    std::string line = quoteWindowsArgument(program);
    for (const std::string& argument : arguments)
        line.append(" ").append(quoteWindowsArgument(argument));
    return line;
}

} // namespace tavrix::platform
