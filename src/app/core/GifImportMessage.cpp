/*
 * Builds the import's closing message. A stop gets a plain message naming the file and the frames
 * kept. Any other outcome gets a warning with the failure line, which is replaced by a translated
 * reason when the import refused the file. A count of kept frames is added when some frames were
 * written.
 */
#include "app/core/GifImportMessage.h"

#include "config/LanguageTexts.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"

namespace tavrix::app {

namespace {

std::string framesKeptText(const config::IniFile& texts, const import::GifImport& result) {
    namespace lang = config::lang;
    const std::size_t written = result.writtenPaths.size();
    // With nothing written, the text says so instead of giving zero of N.
    if (written == 0)
        return config::languageText(texts, lang::kImportNoFrame);
    // Written out of total: 3 of 10 frames when the import broke after three.
    return config::languageText(texts, lang::kImportFramesKept,
                                {std::to_string(written), std::to_string(result.frames)});
}

} // namespace

platform::Message gifImportMessage(const config::IniFile& texts, const import::GifImport& result,
                                   const std::string& path) {
    const std::string name(platform::afterLastSeparator(path));
    if (result.stopped) {
        return {config::languageText(texts, config::lang::kImportStopped,
                                     {name, framesKeptText(texts, result)}),
                platform::programName(), platform::MessageIcon::None, platform::Owner::MainWindow};
    }
    std::string text = config::failureLine(texts, result.failure.failure());
    // The refusals are ours to say in the player's language; other reasons are the system's.
    if (result.refusal != import::GifRefusal::None) {
        // Keeps the failing file but swaps in the translated reason; any refusal other than NotGif
        // reads as not animated.
        text = platform::Failure{result.failure->file,
                                 config::languageText(texts,
                                                      result.refusal == import::GifRefusal::NotGif
                                                          ? config::lang::kImportNotGif
                                                          : config::lang::kImportNotAnimated)}
                   .line();
    }
    if (!result.writtenPaths.empty())
        text += "\n\n" + framesKeptText(texts, result);
    return {text, platform::programName(), platform::MessageIcon::Exclamation,
            platform::Owner::MainWindow};
}

} // namespace tavrix::app
