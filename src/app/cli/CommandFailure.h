#pragma once

#include "platform/Prompt.h"
#include "platform/Result.h"

namespace tavrix::app {

// A failure of a command, told as its one line on standard error: "tavrix: FILE: REASON", or
// "tavrix: REASON" when no file is concerned.
void reportFailure(platform::Prompt& prompt, const platform::Failure& failure);

} // namespace tavrix::app
