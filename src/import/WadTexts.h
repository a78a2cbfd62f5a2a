#pragma once

#include "config/IniFile.h"

#include <string>
#include <string_view>

namespace tavrix::import {

// The Half-Life 1 spray import's own texts (its boxes' captions and messages, and the PCX
// writer's refusals) in the player's language: the language file's text for one of them, or the
// text as written when there is no language file to ask.
std::string wadText(const config::IniFile* texts, std::string_view written);

} // namespace tavrix::import
