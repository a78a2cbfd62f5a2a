/*
 * Builds the open-file filters for the two imports, and tells a Half-Life 1 spray file by its
 * extension.
 */
#include "app/presenters/ImportRequests.h"

#include "config/LanguageTexts.h"
#include "platform/Paths.h"

#include <string_view>

namespace tavrix::app {

namespace {

// One file type and all files, named in the player's language.
OpenFileRequest oneTypeRequest(const config::IniFile& texts, const config::LanguageKey& name,
                               std::string_view pattern) {
    // The filter alternates name and pattern separated by '|' and is closed by '||', with the
    // import's own type before all files.
    return {config::languageText(texts, name) + "|" + std::string(pattern) + "|" +
                config::languageText(texts, config::lang::kFilterAllFiles) + " (*.*)|*.*||",
            false};
}

} // namespace

OpenFileRequest animatedGifRequest(const config::IniFile& texts) {
    return oneTypeRequest(texts, config::lang::kFilterGif,
                          "*.gif;*.webp;*.png;*.apng;*.mp4;*.m4v;*.mov;*.webm;*.mkv");
}

OpenFileRequest halfLifeSprayRequest(const config::IniFile& texts) {
    return oneTypeRequest(texts, config::lang::kFilterWad, "*.wad");
}

bool isHalfLifeSprayFile(const std::string& path) {
    // Only the part after the last separator is looked at, so a folder ending in .wad does not
    // count.
    const std::string_view name = platform::afterLastSeparator(path);
    constexpr std::string_view kExtension = ".wad";
    // The name must be longer than the extension, so a file named just ".wad" is not taken.
    // "Spray.WAD" is, since case is ignored.
    return name.size() > kExtension.size() &&
           platform::equalsIgnoringCase(name.substr(name.size() - kExtension.size()), kExtension);
}

} // namespace tavrix::app
