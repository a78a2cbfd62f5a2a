/*
 * Implements `tavrix list`. It parses the single optional --account option, then starts a session
 * through a NotingPrompt, which passes messages on and records warnings. It switches account when
 * one was named, then prints each session value as a "key: value" line. Parsing runs before
 * start-up, so usage errors are worded from languageBeforeStart's texts rather than the session's.
 * The exit status comes from the parse, the start-up, the account lookup, or whether any warning
 * was noted.
 */
#include "app/cli/ListCommand.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "app/cli/NotingPrompt.h"
#include "app/core/Session.h"
#include "config/LanguageTexts.h"
#include "platform/TerminalPrompt.h"
#include "platform/TerminalText.h"

#include <optional>
#include <string_view>

namespace tavrix::app {

namespace {

// Account and game names come from folder names, which may hold control characters.
void printLine(std::FILE* out, std::string_view key, std::string_view value) {
    // Escaping keeps a control character in a folder name from acting on the terminal; the key is
    // a fixed literal.
    const std::string shown = platform::escapeControlCharacters(value);
    // %.*s takes the key's length explicitly, since a string_view need not end in a null
    // character.
    std::fprintf(out, "%.*s: %s\n", static_cast<int>(key.size()), key.data(), shown.c_str());
}

// With no account set, the account start-up selected is kept.
struct ListOptions {
    std::optional<std::string> account;
};

// The options, or nothing (after a message) when the command line is wrong.
std::optional<ListOptions> parseOptions(const std::vector<std::string>& arguments,
                                        platform::Prompt& prompt) {
    ListOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A trailing --account with no value falls through and is reported as unexpected. For
        // `--account A --account B` the later value wins, since each overwrites the field.
        if (arguments[i] == "--account" && i + 1 < arguments.size()) {
            options.account = arguments[++i];
            continue;
        }
        // No session exists yet, so the texts come from languageBeforeStart; the first wrong
        // argument ends parsing.
        const config::IniFile texts = Session::languageBeforeStart();
        reportUsageError(
            prompt, texts, "list",
            config::languageText(texts, config::lang::kCliUnexpectedArgument, {arguments[i]}),
            "tavrix list [--account NAME]");
        return std::nullopt;
    }
    return options;
}

} // namespace

void printListing(std::FILE* out, const Session& session) {
    printLine(out, "program directory", session.programDirectory());
    printLine(out, "steam path", session.steamPath());
    printLine(out, "steam language", session.steamLanguage());
    printLine(out, "steamapps folder", session.steamAppsFolder());
    for (const std::string& library : session.libraries())
        printLine(out, "library", library);
    for (const std::string& account : session.accounts())
        printLine(out, "account", account);
    printLine(out, "selected account", session.selectedAccount());
    for (const std::string& game : session.games())
        printLine(out, "game", game);
    printLine(out, "selected game", session.selectedGame());
    const steam::TargetFolders folders = session.targetFolders();
    printLine(out, "game folder", folders.gameFolder);
    printLine(out, "logo folder", folders.logoFolder);
}

int listCommand(const std::vector<std::string>& arguments, std::FILE* out,
                platform::Prompt& prompt) {
    const std::optional<ListOptions> options = parseOptions(arguments, prompt);
    if (!options)
        return kExitUsage;
    // Start-up's messages pass through noting, so a warning shown there turns an otherwise good
    // listing into status 1.
    NotingPrompt noting(prompt);
    std::optional<Session> started = Session::start(noting);
    if (!started)
        return kExitFailed;
    Session& session = *started;
    // An unknown account is a usage error (2), worded with the session's own texts; the failure
    // carries no path, only the text.
    if (options->account && !session.selectAccount(*options->account)) {
        reportFailure(
            prompt, session.languageReader(),
            {{},
             config::languageText(session.languageReader(), config::lang::kCliUnknownAccount,
                                  {*options->account})});
        return kExitUsage;
    }
    printListing(out, session);
    std::fflush(out);
    return noting.warned() ? kExitFailed : kExitOk;
}

// Bound to stdout and a prompt on the standard streams.
int runListCommand(const std::vector<std::string>& arguments) {
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    return listCommand(arguments, stdout, prompt);
}

} // namespace tavrix::app
