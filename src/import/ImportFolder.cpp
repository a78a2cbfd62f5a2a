#include "import/ImportFolder.h"

#include "platform/Paths.h"

namespace tavrix::import {

std::string importFolderPath(std::string_view programDirectory, std::string_view name) {
    return platform::joinPath(
        platform::joinPath(platform::joinPath(programDirectory, "convt"), "imports"), name);
}

} // namespace tavrix::import
