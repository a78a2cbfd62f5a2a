#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tavrix::compiler {

// "vtex [-nopause] [-mkdir] [-shader NAME] INPUT": compile INPUT (.tga or .txt).
struct CompileRequest {
    std::string input; // as given, either separator
    bool makeFolders = false;
    std::string shader; // accepted; a texture carries no shader
};

// "vtex --info FILE.vtf": print the header's fields.
struct InfoRequest {
    std::string file;
};

// "vtex --decode FILE.vtf OUT": write frame 0 of the largest mip level as a PNG or Targa picture.
struct DecodeRequest {
    std::string file;
    std::string picture;
};

// A command line that makes no sense, with the reason.
struct UsageError {
    std::string reason;
};

using Request = std::variant<CompileRequest, InfoRequest, DecodeRequest, UsageError>;

// The arguments after the program's name.
Request parseCommandLine(const std::vector<std::string>& arguments);

inline constexpr const char* kUsage =
    "usage: vtex [-nopause] [-mkdir] [-shader NAME] INPUT.tga|INPUT.txt, "
    "vtex --info FILE.vtf, vtex --decode FILE.vtf OUT.png";

} // namespace tavrix::compiler
