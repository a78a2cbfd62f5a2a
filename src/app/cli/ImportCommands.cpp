#include "app/cli/ImportCommands.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "app/cli/NotingPrompt.h"
#include "app/cli/ProgressLine.h"
#include "app/core/Session.h"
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
};

using Import = Imported (*)(const std::string& chosenPath, const std::string& programDirectory,
                            import::ImportCounter& counter, platform::Prompt& prompt,
                            ProgressLine& line);

// Frames written before a GIF import failed stay in the import folder, so they are listed too.
Imported importGif(const std::string& chosenPath, const std::string& programDirectory,
                   import::ImportCounter& counter, platform::Prompt&, ProgressLine& line) {
    const import::ImportProgress progress = [&line](int written, int frames) {
        line.show(std::to_string(written) + "/" + std::to_string(frames) + " frames written");
    };
    import::GifImport result =
        import::importAnimatedGif(chosenPath, programDirectory, counter, progress);
    return {std::move(result.writtenPaths), std::move(result.failure)};
}

Imported importWad(const std::string& chosenPath, const std::string& programDirectory,
                   import::ImportCounter& counter, platform::Prompt& prompt, ProgressLine&) {
    import::ImportResult result =
        import::importHalfLifeSpray(chosenPath, programDirectory, counter, prompt);
    if (!result.ok())
        return {{}, result.failure()};
    return {std::move(result.value()), std::nullopt};
}

int runImport(const char* name, Import run, const std::vector<std::string>& arguments,
              std::FILE* out, platform::Prompt& prompt, std::FILE* progressTerminal) {
    if (arguments.size() != 1 || arguments[0].starts_with("--")) {
        reportFailure(prompt, {{}, std::string(name) + ": usage: tavrix " + name + " FILE"});
        return kExitUsage;
    }
    // Start-up reports a missing Steam as the dialog does, but an import needs no Steam: its
    // messages do not make the command fail.
    const Session session = Session::start(prompt);
    // Files of earlier runs stay in the import folder, so this run's numbers go on after theirs
    // instead of colliding with them.
    import::ImportCounter counter(import::lastImportNumber(session.programDirectory()));
    ProgressLine line(progressTerminal);
    ProgressLinePrompt asking(prompt, line);
    NotingPrompt importing(asking); // the WAD boxes carry no icon: any box is a failure
    const Imported result = run(arguments[0], session.programDirectory(), counter, importing, line);
    line.clear();
    for (const std::string& path : result.written)
        std::fprintf(out, "%s\n", platform::escapeControlCharacters(path).c_str());
    std::fflush(out);
    if (result.failure) {
        reportFailure(prompt, *result.failure);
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
