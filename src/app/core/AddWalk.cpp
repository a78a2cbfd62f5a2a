/*
 * Carries out the first step of Add. Each chosen path's header is read in order, and pictures too
 * large for a spray are set aside as refusals. The mapped sizes of the rest feed a
 * DifferingSizeCheck. A cancel at any point yields an empty walk marked stopped. addWalkMessages
 * then turns a walk into at most two warning boxes, wording the refusals through
 * refusedPicturesText.
 */
#include "app/core/AddWalk.h"

#include "app/core/DifferingSizes.h"
#include "app/core/PictureSize.h"
#include "config/LanguageTexts.h"
#include "picture/PictureHeader.h"
#include "picture/PictureRefusal.h"
#include "platform/ProgramName.h"

namespace tavrix::app {

namespace {

// A fresh walk with only stopped set, so a cancelled Add keeps none of the paths it had already
// taken.
AddWalk stoppedWalk() {
    AddWalk stopped;
    stopped.stopped = true;
    return stopped;
}

} // namespace

AddWalk walkAddedPictures(const std::vector<std::string>& paths, const config::IniFile& texts,
                          const AddProgress& progress, const platform::CancelToken& cancel) {
    AddWalk walk;
    DifferingSizeCheck sizes;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (cancel.cancelled())
            return stoppedWalk();
        const std::string& path = paths[i];
        // Called before the header is read, so three paths give (0, 3, first), (1, 3, second), (2,
        // 3, third).
        if (progress)
            progress(i, paths.size(), path);
        const picture::PictureHeader header = picture::readPictureHeader(path);
        if (header.tooLarge) {
            walk.refused.push_back(picture::pictureRefusal(header, path, texts));
            continue;
        }
        // A file that cannot be read is added all the same; it fails when sprays are built.
        sizes.note(mappedSize(header));
        walk.added.push_back(path);
    }
    // Cancel while the last picture was measured adds nothing either.
    if (cancel.cancelled())
        return stoppedWalk();
    walk.sizesDiffer = sizes.differs();
    return walk;
}

std::string refusedPicturesText(const config::IniFile& languageReader,
                                const std::vector<platform::Failure>& refused) {
    // When the wrong-size text is empty, no blank line is left before the not-added text.
    std::string text = config::languageText(languageReader, config::lang::kAddWrongSize);
    if (!text.empty())
        text += '\n';
    text += config::languageText(languageReader, config::lang::kNotAdded);
    for (const platform::Failure& failure : refused)
        text += '\n' + config::failureLine(languageReader, failure);
    return text;
}

std::vector<platform::Message> addWalkMessages(const config::IniFile& languageReader,
                                               const AddWalk& walk) {
    std::vector<platform::Message> messages;
    // Each warning is titled with the program name and owned by the main window.
    const auto warn = [&](std::string text) {
        messages.push_back({std::move(text), platform::programName(),
                            platform::MessageIcon::Exclamation, platform::Owner::MainWindow});
    };
    if (!walk.refused.empty())
        warn(refusedPicturesText(languageReader, walk.refused));
    if (walk.sizesDiffer)
        warn(config::languageText(languageReader, config::lang::kAddDifSize));
    return messages;
}

} // namespace tavrix::app
