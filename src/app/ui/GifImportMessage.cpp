/*
 * Builds the message for a GIF import that did not write all its frames. A stopped import gets a
 * plain notice of the frames kept. Otherwise the failure's line comes first with a warning icon,
 * and the kept count follows only when some frame was written.
 */
#include "app/ui/GifImportMessage.h"

#include "platform/Paths.h"
#include "platform/ProgramName.h"

namespace tavrix::app {

namespace {

std::string framesKeptText(const import::GifImport& result) {
    const std::size_t written = result.writtenPaths.size();
    if (written == 0)
        return "no frame was imported";
    // With 3 frames written out of 10: "3 of 10 frames were imported and added to the list".
    return std::to_string(written) + " of " + std::to_string(result.frames) +
           " frames were imported and added to the list";
}

} // namespace

platform::Message gifImportMessage(const import::GifImport& result, const std::string& path) {
    const std::string name(platform::afterLastSeparator(path));
    if (result.stopped) {
        return {"The import of " + name + " was stopped: " + framesKeptText(result) + ".",
                platform::programName(), platform::MessageIcon::None, platform::Owner::MainWindow};
    }
    std::string text = result.failure->line();
    if (!result.writtenPaths.empty())
        text += "\n\n" + framesKeptText(result) + ".";
    return {text, platform::programName(), platform::MessageIcon::Exclamation,
            platform::Owner::MainWindow};
}

} // namespace tavrix::app
