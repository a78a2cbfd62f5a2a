#include "compiler/CommandLine.h"

namespace tavrix::compiler {

namespace {

Request parseTool(const std::vector<std::string>& arguments) {
    const std::string& tool = arguments[0];
    if (tool == "--info" && arguments.size() == 2)
        return InfoRequest{arguments[1]};
    if (tool == "--decode" && arguments.size() == 3)
        return DecodeRequest{arguments[1], arguments[2]};
    return UsageError{tool + " takes " + (tool == "--info" ? "one file" : "two files")};
}

} // namespace

Request parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return UsageError{"no input given"};
    if (arguments[0] == "--info" || arguments[0] == "--decode")
        return parseTool(arguments);

    CompileRequest request;
    bool haveInput = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-nopause")
            continue; // nothing ever waits for a key
        if (argument == "-mkdir") {
            request.makeFolders = true;
        } else if (argument == "-shader") {
            if (i + 1 == arguments.size())
                return UsageError{"-shader needs a name"};
            request.shader = arguments[++i];
        } else if (argument.size() > 1 && argument[0] == '-') {
            return UsageError{"unknown option " + argument};
        } else if (haveInput) {
            return UsageError{"more than one input: " + request.input + " and " + argument};
        } else {
            request.input = argument;
            haveInput = true;
        }
    }
    if (!haveInput)
        return UsageError{"no input given"};
    return request;
}

} // namespace tavrix::compiler
