#include "build/BuildSummary.h"

namespace tavrix::build {

std::string buildSummary(const BuildReport& report) {
    if (report.failures.empty() || (report.installed.empty() && report.failures.size() == 1))
        return {};
    std::string text =
        report.installed.empty() ? "No spray was made." : "Not every spray was made.";
    if (!report.installed.empty()) {
        text += "\n\nMade:";
        for (const std::string& spray : report.installed)
            text += "\n" + spray;
    }
    text += "\n\nNot made:";
    for (const platform::Failure& failure : report.failures)
        text += "\n" + failure.line();
    return text;
}

} // namespace tavrix::build
