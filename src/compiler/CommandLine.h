#pragma once

#include "compiler/TextureFormat.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tavrix::compiler {

// "-fade FAR.tga -fadelevel N": a fading spray, whose mip levels from N on (1 the first below
// the full size) show FAR instead of the input, in every frame.
struct FadeRequest {
    std::string picture; // as given, either separator
    int level = 0; // 1 or more; whether the spray has that level is known only once it is read
};

// "vtex [-nopause] [-mkdir] [-shader NAME] [-format standard|sharp|opaque]
// [-fade FAR.tga -fadelevel N] INPUT": compile INPUT (.tga or .txt).
struct CompileRequest {
    std::string input; // as given, either separator
    bool makeFolders = false;
    std::string shader; // accepted; a texture carries no shader
    TextureFormat format = TextureFormat::Standard;
    std::optional<FadeRequest> fade;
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
    "usage: vtex [-nopause] [-mkdir] [-shader NAME] [-format standard|sharp|opaque] "
    "[-fade FAR.tga -fadelevel N] INPUT.tga|INPUT.txt (-format: DXT5, plain BGRA8888 or DXT1; "
    "-fade: mip level N, 1 being half size, and all smaller ones show FAR), "
    "vtex --info FILE.vtf, vtex --decode FILE.vtf OUT.png";

} // namespace tavrix::compiler
