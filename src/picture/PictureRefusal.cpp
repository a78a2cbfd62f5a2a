/*
 * Turns a header's problem into the failure shown to the player, writing the picture-limit text
 * from the given language file.
 */
#include "picture/PictureRefusal.h"

#include "compiler/PictureLimit.h"
#include "config/LanguageTexts.h"

namespace tavrix::picture {

platform::Failure pictureRefusal(const PictureHeader& header, const std::string& path,
                                 const config::IniFile& texts) {
    // Without tooLarge the header's own failure is returned, or a failure naming only the path if
    // the header has none.
    if (!header.tooLarge)
        return header.problem.value_or(platform::Failure{path, {}});
    const compiler::PictureLimit& limit = compiler::kPictureLimit;
    return {path,
            config::languageText(texts, config::lang::kPictureTooLarge,
                                 {std::to_string(header.width), std::to_string(header.height),
                                  std::to_string(limit.side), std::to_string(limit.pixels >> 20)})};
}

} // namespace tavrix::picture
