#pragma once

#include "app/core/Session.h"
#include "platform/Prompt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tavrix::app {

// `tavrix list [--account NAME]`: starts up as the dialog does and prints what it would show, one
// "key: value" line each, to out; messages go through prompt. Exit status 2 for a wrong command
// line or an unknown account, 1 when start-up showed a warning, 0 otherwise.
int listCommand(const std::vector<std::string>& arguments, std::FILE* out,
                platform::Prompt& prompt);

// The lines of the listing for a session as it stands.
void printListing(std::FILE* out, const Session& session);

// The entry of the command table: standard output and the terminal's prompt.
int runListCommand(const std::vector<std::string>& arguments);

} // namespace tavrix::app
