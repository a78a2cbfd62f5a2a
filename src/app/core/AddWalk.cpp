#include "app/core/AddWalk.h"

#include "app/core/PictureSize.h"
#include "app/core/SizeGauge.h"
#include "build/PictureHeader.h"
#include "build/PictureRefusal.h"
#include "config/LanguageTexts.h"

namespace tavrix::app {

AddWalk walkAddedPictures(const std::vector<std::string>& paths, const config::IniFile& texts) {
    AddWalk walk;
    DifferingSizeCheck sizes;
    for (const std::string& path : paths) {
        const build::PictureHeader header = build::readPictureHeader(path);
        if (header.tooLarge) {
            walk.refused.push_back(build::pictureRefusal(header, path, texts));
            continue;
        }
        // A file that cannot be read is added all the same; it fails when sprays are built.
        sizes.note(mappedSize(header));
        walk.added.push_back(path);
    }
    walk.sizesDiffer = sizes.differs();
    return walk;
}

std::string refusedPicturesText(const config::IniFile& languageReader,
                                const std::vector<platform::Failure>& refused) {
    std::string text = config::languageText(languageReader, config::lang::kAddWrongSize);
    if (!text.empty())
        text += '\n';
    text += config::languageText(languageReader, config::lang::kNotAdded);
    for (const platform::Failure& failure : refused)
        text += '\n' + failure.line();
    return text;
}

} // namespace tavrix::app
