/*
 * Resolves which logo folder a build writes into, creates the folders down to it, and names the
 * texture as a material refers to it. The first two functions act on a logo folder only when it
 * starts with the game folder followed by the separator.
 */
#include "build/LogoFolder.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace tavrix::build {

std::string sprayLogoFolder(std::string_view gameFolder, std::string_view logoFolder) {
    const std::string prefix = std::string(gameFolder) + platform::kSeparator;
    if (logoFolder.starts_with(prefix)) {
        // Lower-casing before the comparison accepts a path such as MATERIALS/VGUI/LOGOS and hands
        // it back in lower case.
        const std::string below = platform::toLowerAscii(logoFolder.substr(prefix.size()));
        if (below == kLogoPath || below == kCustomLogoPath)
            return prefix + below;
    }
    return platform::joinPath(gameFolder, kLogoPath);
}

void ensureLogoFolders(std::string_view gameFolder, std::string_view logoFolder) {
    const std::string prefix = std::string(gameFolder) + platform::kSeparator;
    if (!logoFolder.starts_with(prefix))
        return;
    std::string folder(gameFolder);
    std::string_view below = logoFolder.substr(prefix.size());
    while (!below.empty()) {
        // find returns npos for the last component, and min turns that into its length. The end +
        // 1 below then empties the view and ends the loop.
        const std::size_t end = std::min(below.find(platform::kSeparator), below.size());
        folder = platform::joinPath(folder, below.substr(0, end));
        platform::makeFolder(folder);
        below.remove_prefix(std::min(end + 1, below.size()));
    }
}

std::string logoTextureName(std::string_view logoFolder, std::string_view sprayName) {
    if (logoFolder.ends_with(kCustomLogoPath))
        return "custom\\" + std::string(sprayName);
    return std::string(sprayName);
}

} // namespace tavrix::build
