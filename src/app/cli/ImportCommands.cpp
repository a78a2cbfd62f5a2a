#include "app/cli/ImportCommands.h"

#include "app/cli/Command.h"
#include "app/cli/NotingPrompt.h"
#include "app/core/Session.h"
#include "import/ImportFlow.h"
#include "import/ImportFolder.h"
#include "platform/ProgramName.h"
#include "platform/TerminalPrompt.h"

namespace tavrix::app {

namespace {

using Import = std::vector<std::string> (*)(const std::string& chosenPath,
                                            const std::string& programDirectory,
                                            import::ImportCounter& counter,
                                            platform::Prompt& prompt);

// The dialog's GIF import is silent; here every failure gets its line "tavrix: FILE: REASON",
// which also makes the exit status 1.
std::vector<std::string> importGif(const std::string& chosenPath,
                                   const std::string& programDirectory,
                                   import::ImportCounter& counter, platform::Prompt& prompt) {
    import::GifImport result = import::importAnimatedGif(chosenPath, programDirectory, counter);
    if (result.failure)
        prompt.show(
            {result.failure->line(), platform::programName(), platform::MessageIcon::Error});
    return std::move(result.writtenPaths);
}

int runImport(const char* name, Import run, const std::vector<std::string>& arguments,
              std::FILE* out, platform::Prompt& prompt) {
    if (arguments.size() != 1 || arguments[0].starts_with("--")) {
        prompt.show({std::string(name) + ": usage: tavrix " + name + " FILE",
                     platform::programName(), platform::MessageIcon::Error});
        return kExitUsage;
    }
    NotingPrompt startUp(prompt);
    const Session session = Session::start(startUp);
    // Files of earlier runs stay in the import folder, so this run's numbers go on after theirs
    // instead of colliding with them.
    import::ImportCounter counter(import::lastImportNumber(session.programDirectory()));
    NotingPrompt importing(prompt); // the WAD boxes carry no icon: any box is a failure
    const std::vector<std::string> written =
        run(arguments[0], session.programDirectory(), counter, importing);
    for (const std::string& path : written)
        std::fprintf(out, "%s\n", path.c_str());
    std::fflush(out);
    return written.empty() || startUp.warned() || importing.shown() > 0 ? kExitFailed : kExitOk;
}

} // namespace

int importGifCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt) {
    return runImport("import-gif", &importGif, arguments, out, prompt);
}

int importWadCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt) {
    return runImport("import-wad", &import::importHalfLifeSpray, arguments, out, prompt);
}

int runImportGifCommand(const std::vector<std::string>& arguments) {
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    return importGifCommand(arguments, stdout, prompt);
}

int runImportWadCommand(const std::vector<std::string>& arguments) {
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    return importWadCommand(arguments, stdout, prompt);
}

} // namespace tavrix::app
