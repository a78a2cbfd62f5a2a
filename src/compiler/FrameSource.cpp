/*
 * Turns an input path into the ordered list of frame file paths to read. A .tga path stands alone
 * as one frame. A .txt path is read as a frame range and expanded to numbered .tga names beside
 * it. The extension test is case-insensitive through lowerExtension.
 */
#include "compiler/FrameSource.h"

#include "compiler/FrameRange.h"
#include "compiler/OutputPath.h"
#include "platform/FileReading.h"

namespace tavrix::compiler {

namespace {

// A range file is two short lines; anything this large is not one.
constexpr std::uint64_t kLargestRangeFile = 64 * 1024;

platform::Result<std::vector<std::string>> rangeFramePaths(const std::string& rangeFile) {
    auto bytes = platform::readWholeFile(rangeFile, kLargestRangeFile);
    if (!bytes.ok())
        return bytes.failure();
    const std::string_view text(reinterpret_cast<const char*>(bytes.value().data()),
                                bytes.value().size());
    const auto range = parseFrameRange(text);
    if (!range.ok())
        return platform::Failure{rangeFile, range.failure().reason};

    // Only a path whose lowered extension is "txt" gets here, so the last four characters are the
    // dot and extension in any case: anim/spray.TXT gives anim/spray.
    const std::string base = rangeFile.substr(0, rangeFile.size() - 4); // without ".txt"
    std::vector<std::string> paths;
    // Both ends are included: first 1 and last 3 give spray001.tga, spray002.tga and spray003.tga.
    for (int number = range.value().first; number <= range.value().last; ++number)
        paths.push_back(base + frameNumberText(number) + ".tga");
    return paths;
}

} // namespace

platform::Result<std::vector<std::string>> framePathsFor(const std::string& input) {
    const std::string extension = lowerExtension(input);
    if (extension == "tga")
        return std::vector<std::string>{input};
    if (extension == "txt")
        return rangeFramePaths(input);
    return platform::Failure{input, "is neither a .tga picture nor a .txt frame range file"};
}

} // namespace tavrix::compiler
