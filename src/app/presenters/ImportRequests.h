#pragma once

#include "app/presenters/FileChooser.h"
#include "config/IniFile.h"

#include <string>

namespace tavrix::app {

// The open dialogs of the two imports: one file, of the import's kind or any.
OpenFileRequest animatedGifRequest(const config::IniFile& texts);
OpenFileRequest halfLifeSprayRequest(const config::IniFile& texts);

// Half-Life 1 sprays, which no picture reader opens, go through their import when dropped.
bool isHalfLifeSprayFile(const std::string& path);

} // namespace tavrix::app
