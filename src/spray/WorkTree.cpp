/*
 * Builds the fixed paths of the convt work tree below a program directory: sources in
 * hl2/materialsrc/animated, compiled files in hl2/materials/animated.
 */
#include "spray/WorkTree.h"

#include "platform/Paths.h"

#include <cstdio>

namespace tavrix::spray {

WorkTree::WorkTree(std::string_view programDirectory)
    : root_(platform::joinPath(programDirectory, "convt")),
      sourceFolder_(platform::joinPath(root_, "hl2/materialsrc/animated")),
      outputFolder_(platform::joinPath(root_, "hl2/materials/animated")) {}

std::string WorkTree::frame(int number) const {
    char name[16];
    // Zero-padded to three digits: frame 7 gives spray007.tga, 42 gives spray042.tga.
    std::snprintf(name, sizeof name, "spray%03d.tga", number);
    return source(name);
}

std::string WorkTree::source(std::string_view name) const {
    return platform::joinPath(sourceFolder_, name);
}

std::string WorkTree::output(std::string_view name) const {
    return platform::joinPath(outputFolder_, name);
}

} // namespace tavrix::spray
