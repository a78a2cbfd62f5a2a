#include "app/cli/ImportCommands.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "app/cli/NotingPrompt.h"
#include "app/cli/ProgressLine.h"
#include "app/core/GifImportMessage.h"
#include "app/core/Session.h"
#include "app/presenters/ProgressModel.h"
#include "config/LanguageTexts.h"
#include "import/ImportFlow.h"
#include "import/ImportFolder.h"
#include "platform/TerminalPrompt.h"
#include "platform/TerminalText.h"

namespace tavrix::app {

namespace {

// What an import gave, whichever import it was: the files written, and why it failed.
struct Imported {
    std::vector<std::string> written;
    platform::Outcome failure;
    bool told = false; // the failure is said by a box the import showed
};

// Where an import works: its program directory, numbers, language, boxes and progress line.
struct ImportPlace {
    const Session& session;
    import::ImportCounter& counter;
    platform::Prompt& prompt;
    ProgressLine& line;
};

using Import = Imported (*)(const std::string& chosenPath, const ImportPlace& place);

// Frames written before a GIF import failed stay in the import folder, so they are listed too.
// Its failure is the box the dialog shows, with the frames kept.
Imported importGif(const std::string& chosenPath, const ImportPlace& place) {
    const import::ImportProgress progress =
        [&line = place.line, &texts = place.session.languageReader()](int written, int frames) {
            line.show(framesWrittenText(written, frames, texts));
        };
    import::GifImport result = import::importAnimatedGif(
        chosenPath, place.session.programDirectory(), place.counter, progress);
    if (result.failure)
        place.prompt.show(gifImportMessage(place.session.languageReader(), result, chosenPath));
    return {std::move(result.writtenPaths), std::move(result.failure), true};
}

// The WAD import's failures are told by its own boxes where one says the reason.
Imported importWad(const std::string& chosenPath, const ImportPlace& place) {
    NotingPrompt noting(place.prompt);
    import::ImportResult result = import::importHalfLifeSpray(
        chosenPath, place.session.programDirectory(), place.counter, noting,
        platform::CancelToken::never(), &place.session.languageReader());
    if (!result.ok())
        return {{}, result.failure(), noting.said(result.failure().reason)};
    return {std::move(result.value()), std::nullopt};
}

int runImport(const char* name, Import run, const std::vector<std::string>& arguments,
              std::FILE* out, platform::Prompt& prompt, std::FILE* progressTerminal) {
    if (arguments.size() != 1 || arguments[0].starts_with("--")) {
        const config::IniFile texts = Session::languageBeforeStart();
        reportUsageError(prompt, texts, name,
                         config::languageText(texts, config::lang::kCliOneFile),
                         "tavrix " + std::string(name) + " FILE");
        return kExitUsage;
    }
    // Start-up reports a missing Steam as the dialog does, but an import needs no Steam: its
    // messages do not make the command fail.
    const std::optional<Session> started = Session::start(prompt);
    if (!started)
        return kExitFailed;
    const Session& session = *started;
    // Files of earlier runs stay in the import folder, so this run's numbers go on after theirs
    // instead of colliding with them.
    import::ImportCounter counter(import::lastImportNumber(session.programDirectory()));
    ProgressLine line(progressTerminal);
    ProgressLinePrompt asking(prompt, line);
    NotingPrompt importing(asking); // the WAD boxes carry no icon: any box is a failure
    const Imported result = run(arguments[0], {session, counter, importing, line});
    line.clear();
    for (const std::string& path : result.written)
        std::fprintf(out, "%s\n", platform::escapeControlCharacters(path).c_str());
    std::fflush(out);
    if (result.failure) {
        if (!result.told)
            reportFailure(prompt, session.languageReader(), *result.failure);
        return kExitFailed;
    }
    return importing.shown() > 0 ? kExitFailed : kExitOk;
}

} // namespace

int importGifCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt, std::FILE* progressTerminal) {
    return runImport("import-gif", &importGif, arguments, out, prompt, progressTerminal);
}

int importWadCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt) {
    return runImport("import-wad", &importWad, arguments, out, prompt, nullptr);
}

int runImportGifCommand(const std::vector<std::string>& arguments) {
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    return importGifCommand(arguments, stdout, prompt, ProgressLine::standardErrorTerminal());
}

int runImportWadCommand(const std::vector<std::string>& arguments) {
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    return importWadCommand(arguments, stdout, prompt);
}

} // namespace tavrix::app
