/*
 * Reads the --fade and --fade-level options of create and applies them to a build request.
 * readFadeOption runs during parsing, before any session exists, and only records FAR and the
 * level. applyFade runs once the request is built: it makes FAR a full path and checks the level
 * against the sides each spray will have, worked out from picture headers, the chosen frame size
 * and the as-is marks. The request then gets one fade per picture, or a single fade for an
 * animation.
 */
#include "app/cli/FadeOption.h"

#include "config/LanguageTexts.h"
#include "picture/PictureHeader.h"
#include "platform/Text.h"
#include "sizing/SingleFit.h"
#include "sizing/SpraySizeRules.h"

#include <filesystem>
#include <system_error>

namespace tavrix::app {

namespace {

// The sides the single build gives the picture at `index`; nothing when its header cannot be
// read, which the build reports itself.
std::optional<sizing::SpraySides> singleSides(const spray::BuildRequest& request,
                                              std::size_t index) {
    // The fit uses the request's limit, the same one the build fits to, and gives nothing when the
    // header cannot be read.
    const auto fit = sizing::singleFitOf(picture::readPictureHeader(request.framePaths[index]),
                                         request.sizeLimit);
    if (!fit)
        return std::nullopt;
    // A picture with no entry in asIs counts as fitted.
    const bool asIs = index < request.asIs.size() && request.asIs[index];
    return asIs ? fit->asIs : fit->fitted;
}

// The sides of the animation's frames: the chosen frame size, or the first picture's that the
// size rule makes a spray of.
std::optional<sizing::SpraySides> frameSides(const spray::BuildRequest& request) {
    // A chosen size, from --frame-size or --fit, gives square frames.
    if (request.chosenFrameSize > 0)
        return sizing::SpraySides{request.chosenFrameSize, request.chosenFrameSize};
    for (const std::string& path : request.framePaths) {
        const picture::PictureHeader header = picture::readPictureHeader(path);
        // Pictures whose header cannot be read, or whose sides the size rule makes 0, are skipped,
        // so the first usable picture decides.
        if (header.problem)
            continue;
        const sizing::SpraySides sides{sizing::spraySize(static_cast<std::int32_t>(header.width)),
                                       sizing::spraySize(static_cast<std::int32_t>(header.height))};
        if (sides.width > 0 && sides.height > 0)
            return sides;
    }
    return std::nullopt;
}

std::optional<std::string> levelProblem(const std::optional<sizing::SpraySides>& sides, int level,
                                        const std::string& picture, const config::IniFile& texts) {
    // Unknown sides raise no problem and leave that picture to the build; known sides allow levels
    // up to largestFadeLevel, and a refusal is prefixed with the picture's path.
    if (!sides)
        return std::nullopt;
    const int largest = spray::largestFadeLevel(sides->width, sides->height);
    if (level <= largest)
        return std::nullopt;
    return picture + ": " +
           config::languageText(texts, config::lang::kFadeLevelBeyond,
                                {std::to_string(level), std::to_string(sides->width),
                                 std::to_string(sides->height), std::to_string(largest)});
}

} // namespace

bool readFadeOption(const std::vector<std::string>& arguments, std::size_t& i, FadeOption& fade,
                    const config::IniFile& texts, std::string& problem) {
    namespace lang = config::lang;
    const std::string& argument = arguments[i];
    if (argument != "--fade" && argument != "--fade-level")
        return false;
    // Both options need a value; a missing one sets the problem yet still returns true, so the
    // caller stops rather than calling it an unexpected argument.
    if (i + 1 >= arguments.size()) {
        problem = config::languageText(texts, argument == "--fade" ? lang::kCliFadeNeedsPicture
                                                                   : lang::kCliFadeLevelNeedsLevel);
        return true;
    }
    // i moves onto the value, so the caller's loop passes over it.
    const std::string& value = arguments[++i];
    if (argument == "--fade") {
        fade.far = value;
        return true;
    }
    // Nine digits at most keep it an int; no spray has that many levels anyway.
    if (!platform::isAllDigits(value) || value.empty() || value.size() > 9 ||
        std::stoi(value) < 1) {
        problem = config::languageText(texts, lang::kCliFadeLevelNumber);
        return true;
    }
    // The digit, length and lower-bound checks above mean stoi cannot throw here; "3" gives level
    // 3, while "0" and "12a" were refused.
    fade.level = std::stoi(value);
    return true;
}

std::optional<std::string> applyFade(spray::BuildRequest& request, const FadeOption& fade,
                                     bool animated, const config::IniFile& texts) {
    // Without --fade, a given level is a mistake rather than being ignored.
    if (!fade.far)
        return fade.level ? std::optional<std::string>(
                                config::languageText(texts, config::lang::kCliFadeLevelWithoutFade))
                          : std::nullopt;
    std::error_code error;
    // As with the pictures, FAR stays as given when absolute fails.
    const std::filesystem::path full = std::filesystem::absolute(*fade.far, error);
    const spray::FadeChoice choice{error ? *fade.far : full.string(),
                                   fade.level.value_or(spray::kDefaultFadeLevel)};
    if (animated) {
        // An animation is checked once against its frame sides and the problem is put on its first
        // picture; framePaths cannot be empty here because parsing requires a file.
        if (auto problem =
                levelProblem(frameSides(request), choice.level, request.framePaths.front(), texts))
            return problem;
        request.fades = {choice};
        return std::nullopt;
    }
    // Every picture is checked before any fade is stored, so on a problem request.fades is left
    // unchanged.
    for (std::size_t i = 0; i < request.framePaths.size(); ++i) {
        if (auto problem =
                levelProblem(singleSides(request, i), choice.level, request.framePaths[i], texts))
            return problem;
    }
    // One copy of the fade for each picture, matching framePaths index by index.
    request.fades.assign(request.framePaths.size(), choice);
    return std::nullopt;
}

} // namespace tavrix::app
