/*
 * Prints the dry run of create: planSprays works out the sprays and refusals from the request,
 * each refusal goes through the prompt as a failure line, and each planned spray goes to out as
 * one escaped line.
 */
#include "app/cli/DryRun.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "app/presenters/PlannedSprays.h"
#include "platform/TerminalText.h"

namespace tavrix::app {

int printDryRun(const spray::BuildRequest& request, bool animated, std::FILE* out,
                platform::Prompt& prompt, const config::IniFile& texts) {
    const SprayPlan plan = planSprays(request, animated);
    for (const platform::Failure& failure : plan.failures)
        reportFailure(prompt, texts, failure);
    for (const PlannedSpray& spray : plan.sprays)
        std::fprintf(out, "%s\n",
                     platform::escapeControlCharacters(plannedSprayLine(spray)).c_str());
    std::fflush(out);
    return plan.withinLimits() ? kExitOk : kExitFailed;
}

} // namespace tavrix::app
