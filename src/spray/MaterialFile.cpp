/*
 * Produces a spray's decal material text, pointing its base texture at the given name below
 * VGUI\logos, and writes it atomically, replacing any file of that name.
 */
#include "spray/MaterialFile.h"

#include "platform/FileWriting.h"

namespace tavrix::spray {

std::string materialText(std::string_view textureName) {
    return "\"LightmappedGeneric\"\r\n"
           "{\r\n"
           "   \"$basetexture\" \"VGUI\\logos\\" +
           std::string(textureName) +
           "\"\r\n"
           "   \"$decal\" 1\r\n"
           "   \"$decalscale\" 1\r\n"
           "}";
}

platform::Outcome writeMaterialFile(const std::string& path, std::string_view textureName) {
    return platform::writeTextAtomically(path, materialText(textureName),
                                         platform::ExistingFile::Replace);
}

} // namespace tavrix::spray
