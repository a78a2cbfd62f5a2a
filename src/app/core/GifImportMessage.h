#pragma once

#include "config/IniFile.h"
#include "import/ImportFlow.h"
#include "platform/Prompt.h"

#include <string>

namespace tavrix::app {

// What a GIF import of `path` that did not write every frame says, in the dialog's box and on
// the command line alike: why, or that it was stopped, and which frames it kept.
platform::Message gifImportMessage(const config::IniFile& texts, const import::GifImport& result,
                                   const std::string& path);

} // namespace tavrix::app
