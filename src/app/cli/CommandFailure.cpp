#include "app/cli/CommandFailure.h"

#include "platform/ProgramName.h"

namespace tavrix::app {

void reportFailure(platform::Prompt& prompt, const platform::Failure& failure) {
    prompt.show({failure.line(), platform::programName(), platform::MessageIcon::Error});
}

} // namespace tavrix::app
