/*
 * Turns a finished build's report into the dialog's closing text: a headline chosen by whether the
 * build stopped and whether anything was installed, then the installed sprays and the failures,
 * one per line. madeAndNotMade builds both lists, and buildSummary picks the headline or decides
 * that nothing needs saying.
 */
#include "spray/BuildSummary.h"

#include "config/LanguageTexts.h"

namespace tavrix::spray {

namespace {

std::string madeAndNotMade(const BuildReport& report, const config::IniFile& texts) {
    std::string text;
    if (!report.installed.empty()) {
        text += "\n\n" + config::languageText(texts, config::lang::kMade);
        for (const std::string& spray : report.installed)
            text += "\n" + spray;
    }
    if (!report.failures.empty()) {
        text += "\n\n" + config::languageText(texts, config::lang::kNotMade);
        for (const platform::Failure& failure : report.failures)
            text += "\n" + config::failureLine(texts, failure);
    }
    return text;
}

} // namespace

std::string buildSummary(const BuildReport& report, const config::IniFile& texts) {
    namespace lang = config::lang;
    // A stop is always told: the user wants to know what is in the game now.
    if (report.stopped) {
        return config::languageText(texts, report.installed.empty() ? lang::kBuildStoppedNothingMade
                                                                    : lang::kBuildStopped) +
               madeAndNotMade(report, texts);
    }
    // No failures, or one failure with nothing made, gives no summary, since that one failure
    // already had its box; nothing made with two failures gets the "nothing made" headline.
    if (report.failures.empty() || (report.installed.empty() && report.failures.size() == 1))
        return {};
    return config::languageText(texts, report.installed.empty() ? lang::kNothingMade
                                                                : lang::kNotEverythingMade) +
           madeAndNotMade(report, texts);
}

} // namespace tavrix::spray
