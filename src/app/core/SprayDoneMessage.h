#pragma once

#include "app/core/Session.h"
#include "platform/Prompt.h"
#include "spray/SprayBuild.h"

#include <string>

namespace tavrix::app {

// The confirmation after a build that installed sprays: the done text of the single or the
// animated build; the pictures whose spray name is not their file name, each with its name; for
// a game whose setting for showing sprays is known, that setting and where to choose the spray;
// and that a changed spray reaches a server only after `retry`.
std::string sprayDoneText(const Session& session, const spray::BuildReport& report, bool animated);

// It as the plain confirmation of the language file's STATUS texts, owned by the main window.
platform::Message sprayDoneMessage(const Session& session, const spray::BuildReport& report,
                                   bool animated);

// Shows that message.
void showSprayDone(platform::Prompt& prompt, const Session& session,
                   const spray::BuildReport& report, bool animated);

} // namespace tavrix::app
