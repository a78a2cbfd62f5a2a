#pragma once

#include "app/core/Session.h"
#include "platform/Prompt.h"

#include <string>

namespace tavrix::app {

// The confirmation after a build that installed sprays: the done text of the single or the
// animated build, and for a game that shows sprays only once they are turned on, how to turn
// them on and where to choose the spray.
std::string sprayDoneText(const Session& session, bool animated);

// Shows it as the plain confirmation of the language file's STATUS texts.
void showSprayDone(platform::Prompt& prompt, const Session& session, bool animated);

} // namespace tavrix::app
