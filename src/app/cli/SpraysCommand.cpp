/*
 * Implements `tavrix sprays`. The command line is parsed into an account, a game and one action:
 * list, remove or use a named spray. A session is then started and the account and game selected.
 * Next, act lists the game's logo folder and carries out the action. Usage problems found while
 * parsing use languageBeforeStart's texts; later ones use the session's language reader. Failures
 * go through the prompt, results go to out with control characters escaped, and out is flushed
 * once after act.
 */
#include "app/cli/SpraysCommand.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "app/cli/NotingPrompt.h"
#include "app/core/GameSprays.h"
#include "app/core/LogoFileSetting.h"
#include "app/core/Session.h"
#include "config/CommandLineKeys.h"
#include "config/LanguageTexts.h"
#include "platform/Paths.h"
#include "platform/TerminalPrompt.h"
#include "platform/TerminalText.h"

#include <optional>

namespace tavrix::app {

namespace {

namespace lang = config::lang;

// Shown with every usage error, from parsing as well as from unknown names.
constexpr const char* kUsage =
    "tavrix sprays [--account NAME] [--game NAME] [--remove NAME | --use NAME]";

// List is the default; at most one of Remove or Use can be given.
enum class SprayAction { List, Remove, Use };

struct SpraysOptions {
    std::optional<std::string> account;
    std::optional<std::string> game;
    SprayAction action = SprayAction::List;
    // The spray named for Remove or Use; empty when listing.
    std::string spray;
};

// The options, or the problem with the command line.
std::optional<SpraysOptions> parseOptions(const std::vector<std::string>& arguments,
                                          const config::IniFile& texts, std::string& problem) {
    SpraysOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Every argument must be one of these four options, and each takes a value.
        const bool named = option == "--account" || option == "--game" || option == "--remove" ||
                           option == "--use";
        if (!named) {
            problem = config::languageText(texts, lang::kCliUnexpectedArgument, {option});
            return std::nullopt;
        }
        // An option given as the last argument has nothing after it, so `sprays --game` gets the
        // needs-a-name text.
        if (i + 1 == arguments.size()) {
            problem = config::languageText(texts, lang::kCliNeedsName, {option});
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (option == "--account") {
            options.account = value;
        } else if (option == "--game") {
            options.game = value;
        } else if (options.action != SprayAction::List) {
            problem = config::languageText(texts, lang::kCliUnexpectedArgument, {option});
            return std::nullopt;
        } else {
            options.action = option == "--remove" ? SprayAction::Remove : SprayAction::Use;
            options.spray = value;
        }
    }
    return options;
}

// Only readable sprays are printed; the byte count is cast to unsigned long long to match %llu.
void printSprays(std::FILE* out, const LogoFolderContents& contents) {
    for (const GameSpray& spray : contents.sprays) {
        const std::string name = platform::escapeControlCharacters(spray.name);
        std::fprintf(out, "%s: %d x %d, %d frames, %llu bytes\n", name.c_str(), spray.width,
                     spray.height, spray.frames, static_cast<unsigned long long>(spray.bytes));
    }
}

// Makes the spray the game's own, unless a game runs: it would write its settings over ours.
int useSpray(const Session& session, const GameSpray& spray, std::FILE* out,
             platform::Prompt& prompt) {
    const steam::TargetFolders folders = session.targetFolders();
    const std::string config =
        platform::joinPath(platform::joinPath(folders.gameFolder, "cfg"), "config.cfg");
    // The check comes before anything is written, so a running game leaves config.cfg untouched;
    // the failure names that file.
    if (aSourceGameRuns()) {
        reportFailure(prompt, session.languageReader(),
                      {config, "cannot be changed while a game runs", 0,
                       platform::ReasonKey{"REASONS", "GameRuns", {}}});
        return kExitFailed;
    }
    // Failures from useSprayInGame are reported unchanged with status 1.
    if (const platform::Outcome used =
            useSprayInGame(folders.gameFolder, folders.logoFolder, spray.name);
        used.failed()) {
        reportFailure(prompt, session.languageReader(), used.failure());
        return kExitFailed;
    }
    // The confirmation names the spray and the selected game.
    const std::string line = config::languageText(session.languageReader(), lang::kCliSprayUsed,
                                                  {spray.name, session.selectedGame()});
    std::fprintf(out, "%s\n", platform::escapeControlCharacters(line).c_str());
    return kExitOk;
}

int act(const SpraysOptions& options, const Session& session, std::FILE* out,
        platform::Prompt& prompt) {
    const config::IniFile& texts = session.languageReader();
    const steam::TargetFolders folders = session.targetFolders();
    // The folder is listed for every action, because remove and use look the spray up in this same
    // listing.
    const auto contents = listGameSprays(folders.logoFolder);
    // With an empty game folder the result is status 1 with no message from here; a listing
    // failure is also reported.
    if (folders.gameFolder.empty() || !contents.ok()) {
        if (!contents.ok())
            reportFailure(prompt, texts, contents.failure());
        return kExitFailed;
    }
    if (options.action == SprayAction::List) {
        // Each unreadable file is reported but does not change the status: listing still returns
        // 0.
        for (const platform::Failure& unreadable : contents.value().unreadable)
            reportFailure(prompt, texts, unreadable);
        printSprays(out, contents.value());
        return kExitOk;
    }
    // A name not among the listed sprays is a usage error (2), not a failure.
    const GameSpray* spray = findGameSpray(contents.value(), options.spray);
    if (!spray) {
        reportUsageError(prompt, texts, "sprays",
                         config::languageText(texts, lang::kCliUnknownSpray,
                                              {options.spray, session.selectedGame()}),
                         kUsage);
        return kExitUsage;
    }
    if (options.action == SprayAction::Use)
        return useSpray(session, *spray, out, prompt);
    // The remaining action is Remove.
    if (const platform::Outcome trashed = trashGameSpray(*spray); trashed.failed()) {
        reportFailure(prompt, texts, trashed.failure());
        return kExitFailed;
    }
    const std::string line = config::languageText(texts, lang::kCliSprayTrashed, {spray->name});
    std::fprintf(out, "%s\n", platform::escapeControlCharacters(line).c_str());
    return kExitOk;
}

} // namespace

int spraysCommand(const std::vector<std::string>& arguments, std::FILE* out,
                  platform::Prompt& prompt) {
    // Filled only when parsing fails.
    std::string problem;
    const std::optional<SpraysOptions> options =
        parseOptions(arguments, Session::languageBeforeStart(), problem);
    if (!options) {
        reportUsageError(prompt, Session::languageBeforeStart(), "sprays", problem, kUsage);
        return kExitUsage;
    }
    // Unlike list, noted warnings do not change the status here; noting only passes start-up's
    // messages on.
    NotingPrompt noting(prompt);
    std::optional<Session> started = Session::start(noting);
    if (!started)
        return kExitFailed;
    Session& session = *started;
    const config::IniFile& texts = session.languageReader();
    std::optional<std::string> unknown;
    // The account is tried first. If it is unknown the game is not tried, so only one unknown name
    // is reported.
    if (options->account && !session.selectAccount(*options->account))
        unknown = config::languageText(texts, lang::kCliUnknownAccount, {*options->account});
    else if (options->game && !session.selectGame(*options->game))
        unknown = config::languageText(texts, lang::kCliUnknownGame, {*options->game});
    if (unknown) {
        reportUsageError(prompt, texts, "sprays", *unknown, kUsage);
        return kExitUsage;
    }
    // act's status is kept while out is flushed, so all its lines are written before returning.
    const int status = act(*options, session, out, prompt);
    std::fflush(out);
    return status;
}

// Bound to stdout and a prompt on the standard streams.
int runSpraysCommand(const std::vector<std::string>& arguments) {
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    return spraysCommand(arguments, stdout, prompt);
}

} // namespace tavrix::app
