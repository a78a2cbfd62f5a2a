/*
 * Runs the create command: it parses the arguments into options, starts a session as the dialog
 * does, turns the options into a build request, and then either prints a dry run or builds the
 * sprays. Parsing happens before start-up with the pre-start language, so a wrong command line is
 * reported without starting a session; after start-up every message uses the session's texts. The
 * request is refined in a fixed order: the fit choice for an animation, the per-picture fit notes
 * for single sprays, and then the fade, whose level check reads the frame size and as-is marks the
 * earlier steps set.
 */
#include "app/cli/CreateCommand.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "app/cli/DryRun.h"
#include "app/cli/FadeOption.h"
#include "app/cli/NotingPrompt.h"
#include "app/cli/ProgressLine.h"
#include "app/core/Session.h"
#include "app/core/SingleFits.h"
#include "app/core/SprayDoneMessage.h"
#include "app/presenters/CreateRequest.h"
#include "app/presenters/ProgressModel.h"
#include "config/LanguageTexts.h"
#include "picture/PictureDecoder.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"
#include "platform/TerminalPrompt.h"
#include "platform/TerminalText.h"
#include "platform/Text.h"
#include "sizing/AnimationFit.h"
#include "sizing/FrameInfo.h"
#include "spray/SprayBuild.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tavrix::app {

namespace {

// Shown with every usage error, both those from parsing and those from applyFade.
constexpr const char* kUsage =
    "tavrix create [--as-is | --fit-limit BYTES | --animated [--frame-size N | --fit "
    "[--fit-limit BYTES]]] [--fade FAR [--fade-level N]] [--format standard|sharp|opaque] "
    "[--dry-run] [--account NAME] [--game "
    "NAME] "
    "FILE...";

// What the command line asked for, gathered before any session exists; combinationProblem decides
// which fields may go together. A frameSize of 0 means none was given, and files keep the order
// and spelling of the command line.
struct CreateOptions {
    bool animated = false;
    int frameSize = 0;
    bool fit = false;
    bool asIs = false;
    bool dryRun = false;
    // Set only by --fit-limit, and already checked to be at least the smallest spray; without it
    // the game's limit is used.
    std::optional<std::int64_t> fitLimit;
    std::optional<std::string> account;
    std::optional<std::string> game;
    FadeOption fade;
    compiler::TextureFormat format = compiler::TextureFormat::Standard;
    std::vector<std::string> files;
};

// The sizes the information popup offers for animation frames.
std::optional<int> frameSize(const std::string& text) {
    // The text is compared with each edge written in decimal, so "064" or "+64" is refused even
    // where 64 is offered.
    for (const sizing::NewSizeChoice& choice : sizing::kNewSizeChoices) {
        if (text == std::to_string(choice.edge))
            return choice.edge;
    }
    return std::nullopt;
}

// A limit in bytes: a positive whole number.
std::optional<std::int64_t> byteCount(const std::string& text) {
    std::int64_t bytes = 0;
    // from_chars alone would accept a leading minus and stop at the first non-digit, so the digit
    // check, the error and the lower bound together leave only plain positive numbers that fit an
    // int64; "12k" parses 12 but fails the digit check, and "0" fails bytes < 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
    if (!platform::isAllDigits(text) || error != std::errc() || bytes < 1)
        return std::nullopt;
    return bytes;
}

// The option's value, or nothing when the command line ends before it.
const std::string* valueOf(const std::vector<std::string>& arguments, std::size_t& i) {
    // Moves i onto the value when there is one, so the caller's loop skips it; at the last
    // argument i is left alone and nullptr is returned.
    return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
}

// What is wrong when options combine that do not go together; empty when nothing is.
std::string combinationProblem(const CreateOptions& options, const config::IniFile& texts) {
    namespace lang = config::lang;
    const auto text = [&texts](config::LanguageKey key) {
        return config::languageText(texts, key);
    };
    // The checks run in this order and only the first problem is returned; --fit --frame-size 64
    // without --animated reports the frame-size rule, not the fit one.
    if (options.files.empty())
        return text(lang::kCliNoPicture);
    if (options.frameSize > 0 && !options.animated)
        return text(lang::kCliFrameSizeAnimatedOnly);
    if (options.fit && !options.animated)
        return text(lang::kCliFitAnimatedOnly);
    if (options.fit && options.frameSize > 0)
        return text(lang::kCliFitChoosesFrameSize);
    // With --animated, a limit means something only together with --fit; for single sprays it
    // replaces the game's limit.
    if (options.fitLimit && options.animated && !options.fit)
        return text(lang::kCliFitLimitNeedsFit);
    if (options.asIs && options.animated)
        return text(lang::kCliAsIsSingleOnly);
    if (options.asIs && options.fitLimit)
        return text(lang::kCliAsIsNoLimit);
    return {};
}

// The options, or the reason why the command line is wrong.
std::optional<CreateOptions> parseOptions(const std::vector<std::string>& arguments,
                                          const config::IniFile& texts, std::string& problem) {
    namespace lang = config::lang;
    CreateOptions options;
    bool filesOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Anything not starting with a dash is a file, as is every argument after "--"; a lone "-"
        // starts with a dash and so falls through to the unexpected-argument case.
        if (filesOnly || !argument.starts_with("-")) {
            options.files.push_back(argument);
        } else if (argument == "--") {
            filesOnly = true;
        } else if (readFadeOption(arguments, i, options.fade, texts, problem)) {
            if (!problem.empty())
                return std::nullopt;
        } else if (argument == "--animated") {
            options.animated = true;
        } else if (argument == "--frame-size") {
            const std::string* value = valueOf(arguments, i);
            // A missing value and a size that is not offered give the same message.
            const std::optional<int> size = value ? frameSize(*value) : std::nullopt;
            if (!size) {
                problem = config::languageText(texts, lang::kCliFrameSizeValues);
                return std::nullopt;
            }
            options.frameSize = *size;
        } else if (argument == "--fit") {
            options.fit = true;
        } else if (argument == "--as-is") {
            options.asIs = true;
        } else if (argument == "--dry-run") {
            options.dryRun = true;
        } else if (argument == "--format") {
            const std::string* value = valueOf(arguments, i);
            const auto format = value ? compiler::textureFormatNamed(*value) : std::nullopt;
            if (!format) {
                problem = config::languageText(texts, lang::kCliFormatValues,
                                               {value ? *value : std::string()});
                return std::nullopt;
            }
            options.format = *format;
        } else if (argument == "--fit-limit") {
            const std::string* value = valueOf(arguments, i);
            // A repeated --fit-limit keeps the last value, and a bad one ends parsing at once.
            options.fitLimit = value ? byteCount(*value) : std::nullopt;
            if (!options.fitLimit) {
                problem = config::languageText(texts, lang::kCliFitLimitBytes,
                                               {std::to_string(sizing::kSprayLimit)});
                return std::nullopt;
            }
            // Not even one pixel fits below it.
            if (*options.fitLimit < sizing::smallestSprayBytes()) {
                problem = config::languageText(texts, lang::kCliFitLimitSmallest,
                                               {std::to_string(sizing::smallestSprayBytes())});
                return std::nullopt;
            }
        } else if (argument == "--account" || argument == "--game") {
            const std::string* value = valueOf(arguments, i);
            if (!value) {
                problem = config::languageText(texts, lang::kCliNeedsName, {argument});
                return std::nullopt;
            }
            (argument == "--account" ? options.account : options.game) = *value;
        } else {
            problem = config::languageText(texts, lang::kCliUnexpectedArgument, {argument});
            return std::nullopt;
        }
    }
    // Combinations are checked only after every argument is read, so the order of the options does
    // not matter.
    problem = combinationProblem(options, texts);
    if (!problem.empty())
        return std::nullopt;
    return options;
}

// Pictures named relative to the current folder, made full paths as the dialog holds them.
std::vector<std::string> fullPaths(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& file : files) {
        std::error_code ec;
        // absolute joins a relative name to the current folder without checking that the file
        // exists.
        const std::filesystem::path full = std::filesystem::absolute(file, ec);
        // When absolute fails, the name is kept as given rather than dropped, so paths stays the
        // same length and order as files.
        paths.push_back(ec ? file : full.string());
    }
    return paths;
}

// Picks the account and game asked for; the message for an unknown one, or nothing.
std::optional<std::string> selectChoice(Session& session, const CreateOptions& options) {
    const config::IniFile& texts = session.languageReader();
    // The account is selected before the game, so an unknown account is reported even when the
    // game is unknown too.
    if (options.account && !session.selectAccount(*options.account))
        return config::languageText(texts, config::lang::kCliUnknownAccount, {*options.account});
    if (options.game && !session.selectGame(*options.game))
        return config::languageText(texts, config::lang::kCliUnknownGame, {*options.game});
    return std::nullopt;
}

// Applies the fit window's default line for the limit and says what it chose; false (after the
// command's failure line) when no frame size fits.
bool chooseFit(spray::BuildRequest& request, std::int64_t limit, const config::IniFile& texts,
               platform::Prompt& prompt) {
    const int frames = static_cast<int>(request.framePaths.size());
    const std::vector<sizing::FitLine> table = sizing::fitTable(frames, limit, request.format);
    // A chosen line is one that defaultFitLine picks from the table built for this frame count,
    // limit and format; when it picks nothing, no frame size fits.
    const std::optional<std::size_t> chosen = sizing::defaultFitLine(table, frames);
    if (!chosen) {
        // The failure is given an empty path because it belongs to no single picture.
        reportFailure(
            prompt, texts,
            {{}, config::languageText(texts, config::lang::kFitNoneFits, {std::to_string(limit)})});
        return false;
    }
    const sizing::FitLine& line = table[*chosen];
    // Replaces the chosenFrameSize of 0 that createCommand set, which is always 0 here because
    // --fit rules out --frame-size.
    request.chosenFrameSize = line.frameSize;
    request.frameStep = line.step;
    prompt.show({config::languageText(texts, config::lang::kFitChosen,
                                      {std::to_string(line.frameSize), std::to_string(line.step),
                                       std::to_string(line.framesKept), std::to_string(frames),
                                       std::to_string(line.bytes), std::to_string(limit)}),
                 platform::programName()});
    return true;
}

// Says which pictures the single build fits to the limit, and at what size, before it starts;
// marks those the player asked to keep as they are.
void chooseSingleFits(spray::BuildRequest& request, const std::vector<std::string>& given,
                      bool asIs, const config::IniFile& texts, platform::Prompt& prompt) {
    // One entry per picture, all alike, so applyFade can index the marks by picture.
    request.asIs.assign(request.framePaths.size(), asIs);
    if (asIs)
        return; // built as the size rule gives them, with the warning where over the limit
    // Each picture over the limit is reported by its index into framePaths, and that index matches
    // given because fullPaths keeps order; the message names the picture as the player typed it.
    for (const PictureOverLimit& over :
         picturesOverLimit(request.framePaths, request.sizeLimit, request.format)) {
        prompt.show({config::languageText(texts, config::lang::kCliSingleFit,
                                          {given[over.index], std::to_string(over.fit.fitted.width),
                                           std::to_string(over.fit.fitted.height),
                                           std::to_string(over.fit.fittedBytes),
                                           std::to_string(request.sizeLimit)}),
                     platform::programName()});
    }
}

} // namespace

int createCommand(const std::vector<std::string>& arguments, std::FILE* out,
                  platform::Prompt& prompt, std::FILE* progressTerminal) {
    std::string problem;
    // No session exists yet, so parsing and its usage errors use the language read before
    // start-up, and a wrong command line never starts one.
    const config::IniFile usageTexts = Session::languageBeforeStart();
    const std::optional<CreateOptions> options = parseOptions(arguments, usageTexts, problem);
    if (!options) {
        reportUsageError(prompt, usageTexts, "create", problem, kUsage);
        return kExitUsage;
    }
    picture::startDecoderAhead();
    // Records whether start-up showed a warning; such a warning later turns an otherwise good run
    // or dry run into status 1.
    NotingPrompt startUp(prompt);
    std::optional<Session> started = Session::start(startUp);
    if (!started)
        return kExitFailed;
    Session& session = *started;
    // An unknown account or game is a usage error with status 2, but it is told in the session's
    // language.
    if (const auto unknown = selectChoice(session, *options)) {
        reportFailure(prompt, session.languageReader(), {{}, *unknown});
        return kExitUsage;
    }
    // The game's limit, unless the player named one to fit to.
    spray::BuildRequest request =
        createRequest(session, {.framePaths = fullPaths(options->files),
                                .chosenFrameSize = options->animated ? options->frameSize : 0,
                                .limit = options->fitLimit.value_or(session.selectedGameLimit()),
                                .format = options->format});
    // The fit uses request.sizeLimit, so it works to the same limit the request holds.
    if (options->fit && !chooseFit(request, request.sizeLimit, session.languageReader(), prompt))
        return kExitFailed;
    // This has to come before applyFade, which reads request.asIs to find each spray's sides.
    if (!options->animated)
        chooseSingleFits(request, options->files, options->asIs, session.languageReader(), prompt);
    // A fade level that is too large can be found only once the sizes are known, so this usage
    // error comes after start-up.
    if (const auto wrong =
            applyFade(request, options->fade, options->animated, session.languageReader())) {
        reportUsageError(prompt, session.languageReader(), "create", *wrong, kUsage);
        return kExitUsage;
    }
    // The dry run stops before anything is built, and its status is raised to 1 if start-up
    // warned.
    if (options->dryRun) {
        const int status =
            printDryRun(request, options->animated, out, prompt, session.languageReader());
        return startUp.warned() ? kExitFailed : status;
    }
    ProgressLine line(progressTerminal);
    // Every box of the build is a line of its own, as the dialog would show it; the report
    // holds nothing that a box has not said.
    ProgressLinePrompt building(prompt, line);
    const bool animated = options->animated;
    // The callback holds line and the texts by reference; both are locals of this function and
    // outlive the build.
    const spray::BuildProgress progress =
        [&line, animated, &texts = session.languageReader()](const spray::BuildStage& stage) {
            line.show(buildProgressLine(stage, animated, texts));
        };
    const spray::BuildReport report =
        options->animated
            ? spray::createAnimatedSpray(request, session.languageReader(), building, progress)
            : spray::createSingleSprays(request, session.languageReader(), building, progress);
    // Cleared before anything else is printed, so no progress text remains among the paths.
    line.clear();
    // Each installed path is printed on one line with its control characters escaped, so a file
    // name cannot change the terminal.
    for (const std::string& path : report.installed)
        std::fprintf(out, "%s\n", platform::escapeControlCharacters(path).c_str());
    std::fflush(out);
    // The done message is shown only when nothing failed and at least one spray was installed.
    if (report.failures.empty() && !report.installed.empty())
        showSprayDone(prompt, session, report, options->animated);
    // Status 0 needs a complete report and no start-up warning.
    return report.complete && !startUp.warned() ? kExitOk : kExitFailed;
}

int runCreateCommand(const std::vector<std::string>& arguments) {
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    return createCommand(arguments, stdout, prompt, ProgressLine::standardErrorTerminal());
}

} // namespace tavrix::app
