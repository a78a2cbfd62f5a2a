#pragma once

#include "import/ImportFlow.h"
#include "platform/Prompt.h"

#include <string>

namespace tavrix::app {

// What a GIF import of `path` that did not write every frame says: why, and what it kept.
platform::Message gifImportMessage(const import::GifImport& result, const std::string& path);

} // namespace tavrix::app
