#include "app/cli/ImportCommands.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "app/cli/NotingPrompt.h"
#include "app/cli/ProgressLine.h"
#include "app/core/AnimationImport.h"
#include "app/core/GifImportMessage.h"
#include "app/core/Session.h"
#include "app/presenters/ProgressModel.h"
#include "config/LanguageTexts.h"
#include "import/ImportFlow.h"
#include "import/ImportFolder.h"
#include "platform/TerminalPrompt.h"
#include "platform/TerminalText.h"

#include <charconv>
#include <cmath>
#include <functional>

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

using Import = std::function<Imported(const std::string& chosenPath, const ImportPlace& place)>;

// What import-gif was told besides its file.
struct AnimationOptions {
    std::optional<picture::ClipRange> range;
    bool all = false;
    bool byTime = false;
};

std::string seconds(std::uint32_t ms) {
    return std::to_string((ms + 999) / 1000);
}

// Frames written before a GIF import failed stay in the import folder, so they are listed too.
// Its failure is the box the dialog shows, with the frames kept. A clip too long to take without
// asking is refused, since a terminal may have nobody to ask.
Imported importGif(const std::string& chosenPath, const ImportPlace& place,
                   const AnimationOptions& options) {
    const config::IniFile& texts = place.session.languageReader();
    const import::ImportProgress progress = [&line = place.line, &texts](int written, int frames) {
        line.show(framesWrittenText(written, frames, texts));
    };
    std::optional<picture::ClipFacts> tooLong;
    AnimationImportChoice choice{
        options.range, options.byTime, [&](const picture::ClipFacts& facts) {
            if (options.all)
                return std::optional<picture::ClipRange>(picture::ClipRange{});
            tooLong = facts;
            return std::optional<picture::ClipRange>();
        }};
    import::GifImport result = importAnimation(chosenPath, place.session.programDirectory(),
                                               place.counter, choice, progress);
    if (tooLong) {
        const std::string reason =
            config::languageText(texts, config::lang::kCliClipTooLong,
                                 {seconds(tooLong->durationMs), seconds(kLongClipMs)});
        return {{}, platform::Failure{chosenPath, reason}, false};
    }
    if (result.failure.failed())
        place.prompt.show(gifImportMessage(texts, result, chosenPath));
    return {std::move(result.writtenPaths), std::move(result.failure), true};
}

// Seconds as the command line gives them ("2", "1.5"), in milliseconds.
std::optional<std::uint32_t> millisecondsOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0 || value > 4000000)
        return std::nullopt;
    return static_cast<std::uint32_t>(std::lround(value * 1000));
}

// Takes import-gif's options out of `arguments`; false when one is wrong.
bool takeAnimationOptions(std::vector<std::string>& arguments, AnimationOptions& options) {
    std::vector<std::string> rest;
    std::optional<std::uint32_t> from;
    std::optional<std::uint32_t> to;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--all") {
            options.all = true;
        } else if (argument == "--by-time") {
            options.byTime = true;
        } else if (argument == "--from" || argument == "--to") {
            const auto value =
                i + 1 < arguments.size() ? millisecondsOf(arguments[i + 1]) : std::nullopt;
            if (!value)
                return false;
            (argument == "--from" ? from : to) = value;
            ++i;
        } else {
            rest.push_back(argument);
        }
    }
    if (from || to) {
        options.range = picture::ClipRange{from.value_or(0), to.value_or(0xFFFFFFFFu)};
        if (options.range->toMs <= options.range->fromMs)
            return false;
    }
    arguments = std::move(rest);
    return true;
}

// The WAD import's failures are told by its own boxes where one says the reason.
Imported importWad(const std::string& chosenPath, const ImportPlace& place) {
    NotingPrompt noting(place.prompt);
    import::ImportResult result = import::importHalfLifeSpray(
        chosenPath, place.session.programDirectory(), place.counter, noting,
        platform::CancelToken::never(), &place.session.languageReader());
    if (!result.ok())
        return {{}, result.failure(), noting.said(result.failure().reason)};
    return {std::move(result.value()), {}};
}

constexpr const char* kImportGifSyntax =
    "tavrix import-gif [--from SECONDS] [--to SECONDS] [--all] [--by-time] FILE";

int runImport(const char* name, const Import& run, const std::vector<std::string>& arguments,
              std::FILE* out, platform::Prompt& prompt, std::FILE* progressTerminal) {
    if (arguments.size() != 1 || arguments[0].starts_with("--")) {
        const config::IniFile texts = Session::languageBeforeStart();
        reportUsageError(
            prompt, texts, name, config::languageText(texts, config::lang::kCliOneFile),
            std::string(name) == "import-gif" ? std::string(kImportGifSyntax)
                                              : "tavrix " + std::string(name) + " FILE");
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
    if (result.failure.failed()) {
        if (!result.told)
            reportFailure(prompt, session.languageReader(), result.failure.failure());
        return kExitFailed;
    }
    return importing.shown() > 0 ? kExitFailed : kExitOk;
}

} // namespace

int importGifCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt, std::FILE* progressTerminal) {
    std::vector<std::string> files = arguments;
    AnimationOptions options;
    if (!takeAnimationOptions(files, options)) {
        const config::IniFile texts = Session::languageBeforeStart();
        reportUsageError(prompt, texts, "import-gif",
                         config::languageText(texts, config::lang::kCliClipRange),
                         kImportGifSyntax);
        return kExitUsage;
    }
    const Import run = [&options](const std::string& chosenPath, const ImportPlace& place) {
        return importGif(chosenPath, place, options);
    };
    return runImport("import-gif", run, files, out, prompt, progressTerminal);
}

int importWadCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt) {
    return runImport("import-wad", importWad, arguments, out, prompt, nullptr);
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
