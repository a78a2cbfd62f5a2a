/*
 * Composes the message shown after sprays are installed, from the session's language texts and the
 * build report. It holds the done text and, for single builds, the pictures whose spray name is
 * not their lowercased file name. It adds the game's setting for showing sprays when known, then
 * the retry note. Paragraphs are joined by a blank line, and empty ones are dropped.
 */
#include "app/core/SprayDoneMessage.h"

#include "config/LanguageTexts.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"
#include "platform/Text.h"

namespace tavrix::app {

namespace {

std::string_view withoutExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    // With no dot, or with a dot only in front as in ".png", the whole name is kept.
    return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// "Ärger(1).png: arger1" for every picture whose spray is not simply called as the picture in
// lower case.
std::string renamedPictures(const spray::BuildReport& report) {
    std::string lines;
    // Pictures and installed files are paired by index; pairing stops at the shorter list.
    for (std::size_t i = 0; i < report.installed.size() && i < report.pictures.size(); ++i) {
        const std::string_view picture = platform::afterLastSeparator(report.pictures[i]);
        const std::string_view spray =
            withoutExtension(platform::afterLastSeparator(report.installed[i]));
        // Only ASCII letters are lowered: "Logo.PNG" installed as "logo.vtf" gives no line.
        if (platform::toLowerAscii(withoutExtension(picture)) != spray)
            lines += "\n" + std::string(picture) + ": " + std::string(spray);
    }
    return lines;
}

// The two texts on lines of their own; an empty one takes no line.
std::string lines(const std::string& first, const std::string& second) {
    // Example: "a" and "" give "a", while "a" and "b" give "a\nb".
    return first.empty() || second.empty() ? first + second : first + "\n" + second;
}

} // namespace

std::string sprayDoneText(const Session& session, const spray::BuildReport& report, bool animated) {
    namespace lang = config::lang;
    const config::IniFile& texts = session.languageReader();
    std::string text =
        config::languageText(texts, animated ? lang::kAniSprayDone : lang::kSpraysDone);
    const auto addParagraph = [&text](const std::string& paragraph) {
        if (!paragraph.empty())
            text += "\n\n" + paragraph;
    };
    // The renamed list is added only for single builds, and only when at least one name differs.
    if (const std::string renamed = renamedPictures(report); !animated && !renamed.empty())
        addParagraph(config::languageText(texts, lang::kSprayNames) + renamed);
    if (const std::string_view setting = session.selectedSpraySetting(); !setting.empty()) {
        addParagraph(lines(config::languageText(texts, lang::kSpraysTurnedOff, {setting}),
                           config::languageText(texts, lang::kSprayChoice)));
    }
    addParagraph(config::languageText(texts, lang::kSprayRetry));
    return text;
}

platform::Message sprayDoneMessage(const Session& session, const spray::BuildReport& report,
                                   bool animated) {
    // No icon, and the main window owns it, unlike the ownerless error boxes of start-up.
    return {sprayDoneText(session, report, animated), platform::programName(),
            platform::MessageIcon::None, platform::Owner::MainWindow};
}

void showSprayDone(platform::Prompt& prompt, const Session& session,
                   const spray::BuildReport& report, bool animated) {
    prompt.show(sprayDoneMessage(session, report, animated));
}

} // namespace tavrix::app
