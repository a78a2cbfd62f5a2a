/*
 * Turns a build's report into its closing message: nothing when there is nothing to add, otherwise
 * a heading followed by the lists of sprays made and not made.
 */
#include "build/BuildSummary.h"

namespace tavrix::build {

namespace {

// Each list appears only when it has entries, after a blank line and its heading, one spray or
// failure line to a row.
std::string madeAndNotMade(const BuildReport& report) {
    std::string text;
    if (!report.installed.empty()) {
        text += "\n\nMade:";
        for (const std::string& spray : report.installed)
            text += "\n" + spray;
    }
    if (!report.failures.empty()) {
        text += "\n\nNot made:";
        for (const platform::Failure& failure : report.failures)
            text += "\n" + failure.line();
    }
    return text;
}

} // namespace

std::string buildSummary(const BuildReport& report) {
    // A stop is always told: the user wants to know what is in the game now.
    if (report.stopped) {
        return (report.installed.empty() ? "The build was stopped. No spray was made."
                                         : "The build was stopped.") +
               madeAndNotMade(report);
    }
    // Example: no spray installed and one failure gives an empty text; two failures, or one
    // failure beside an installed spray, gives a summary.
    if (report.failures.empty() || (report.installed.empty() && report.failures.size() == 1))
        return {};
    return (report.installed.empty() ? "No spray was made." : "Not every spray was made.") +
           madeAndNotMade(report);
}

} // namespace tavrix::build
