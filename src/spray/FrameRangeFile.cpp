/*
 * Builds an animation's frame range text, its frames numbered from 1 to the count, and writes it
 * whole through the atomic text writer.
 */
#include "spray/FrameRangeFile.h"

#include "platform/FileWriting.h"

namespace tavrix::spray {

std::string frameRangeText(int count) {
    return "\"startframe\" \"1\"\r\n\"endframe\" \"" + std::to_string(count) + "\"";
}

platform::Outcome writeFrameRangeFile(const std::string& path, int count) {
    return platform::writeTextAtomically(path, frameRangeText(count),
                                         platform::ExistingFile::Replace);
}

} // namespace tavrix::spray
