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

// A fade level: plain decimal digits, 1 or more. Nine digits at most keep it an int; a level that
// large is refused later as beyond the spray's smallest.
std::optional<int> fadeLevel(const std::string& text) {
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1)
        return std::nullopt;
    return value;
}

// The fade options as given: both or neither.
struct FadeOptions {
    std::optional<std::string> picture;
    std::optional<int> level;

    std::optional<UsageError> into(CompileRequest& request) const {
        if (picture && !level)
            return UsageError{"-fade needs -fadelevel"};
        if (level && !picture)
            return UsageError{"-fadelevel needs -fade"};
        if (picture)
            request.fade = FadeRequest{*picture, *level};
        return std::nullopt;
    }
};

// Reads the option at arguments[i] that takes a value, moving i onto the value; a usage error
// when the option is not one of these or its value is missing or wrong.
std::optional<UsageError> readValueOption(const std::vector<std::string>& arguments, std::size_t& i,
                                          CompileRequest& request, FadeOptions& fade) {
    const std::string& option = arguments[i];
    if (i + 1 == arguments.size()) {
        return UsageError{option + (option == "-shader"   ? " needs a name"
                                    : option == "-fade"   ? " needs a picture"
                                    : option == "-format" ? " needs standard, sharp or opaque"
                                                          : " needs a level number")};
    }
    const std::string& value = arguments[++i];
    if (option == "-shader") {
        request.shader = value;
    } else if (option == "-format") {
        const std::optional<TextureFormat> format = textureFormatNamed(value);
        if (!format)
            return UsageError{"-format " + value + " is not standard, sharp or opaque"};
        request.format = *format;
    } else if (option == "-fade") {
        fade.picture = value;
    } else {
        fade.level = fadeLevel(value);
        if (!fade.level)
            return UsageError{"-fadelevel " + value + " is not a level number from 1 on"};
    }
    return std::nullopt;
}

bool takesValue(const std::string& option) {
    return option == "-shader" || option == "-format" || option == "-fade" ||
           option == "-fadelevel";
}

} // namespace

Request parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return UsageError{"no input given"};
    if (arguments[0] == "--info" || arguments[0] == "--decode")
        return parseTool(arguments);

    CompileRequest request;
    FadeOptions fade;
    bool haveInput = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-nopause")
            continue; // nothing ever waits for a key
        if (argument == "-mkdir") {
            request.makeFolders = true;
        } else if (takesValue(argument)) {
            if (auto wrong = readValueOption(arguments, i, request, fade))
                return *wrong;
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
    if (auto wrong = fade.into(request))
        return *wrong;
    return request;
}

} // namespace tavrix::compiler
