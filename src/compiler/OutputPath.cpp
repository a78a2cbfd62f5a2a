/*
 * Derives paths from input paths: backslashes become platform separators, and the file name's
 * lower-case extension is read. The .vtf output path swaps the extension and renames the last
 * materialsrc folder to materials. extensionDot finds the extension's dot, looking only inside the
 * file name.
 */
#include "compiler/OutputPath.h"

#include "platform/Paths.h"
#include "platform/Text.h"

#include <algorithm>

namespace tavrix::compiler {

namespace {

constexpr std::string_view kSourceFolder = "materialsrc";
constexpr std::string_view kTextureFolder = "materials";

std::size_t extensionDot(std::string_view path) {
    const std::size_t nameStart = path.size() - platform::afterLastSeparator(path).size();
    const auto dot = path.rfind('.');
    // A dot in a folder name, or one that starts the file name (.hidden), counts as no extension,
    // so the path's end is returned.
    return dot == std::string_view::npos || dot <= nameStart ? path.size() : dot;
}

} // namespace

std::string withPlatformSeparators(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', platform::kSeparator);
    return result;
}

std::string outputPathFor(std::string_view input) {
    std::string output(input.substr(0, extensionDot(input)));
    output += ".vtf";

    // Folder components only: the file name itself is never renamed.
    const std::size_t nameStart = output.size() - platform::afterLastSeparator(output).size();
    // end starts at the separator before the file name, and components are checked right to left,
    // so the last materialsrc wins. For example, a/materialsrc/b/spray.vtf checks b, then
    // materialsrc, giving a/materials/b/spray.vtf.
    std::size_t end = nameStart == 0 ? 0 : nameStart - 1;
    while (end > 0) {
        const auto previous = output.rfind(platform::kSeparator, end - 1);
        const std::size_t start = previous == std::string::npos ? 0 : previous + 1;
        if (platform::equalsIgnoringCase(std::string_view(output).substr(start, end - start),
                                         kSourceFolder)) {
            return output.replace(start, end - start, kTextureFolder);
        }
        // The first component, with no separator before it, has just been checked, so the walk
        // ends.
        if (previous == std::string::npos)
            break;
        end = previous;
    }
    return output;
}

std::string lowerExtension(std::string_view path) {
    const std::size_t dot = extensionDot(path);
    // min keeps the start within the path when there is no extension (dot at the end), giving an
    // empty result.
    return platform::toLowerAscii(path.substr(std::min(dot + 1, path.size())));
}

} // namespace tavrix::compiler
