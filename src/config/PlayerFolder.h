#pragma once

#include "platform/Result.h"

#include <string>

namespace tavrix::config {

// What a player's own program directory is made from at the first start.
struct PlayerFolderSources {
    std::string dataHome;       // $XDG_DATA_HOME or ~/.local/share
    std::string defaultsFolder; // settings.ini, language.ini and languages/ as installed
    std::string languageFile;   // the file that becomes language.ini (see firstLanguageFile)
};

// The player's program directory <dataHome>/tavrix. At the first start it is made from the
// defaults: settings.ini, the chosen language file as language.ini, every file of languages/ and
// the work tree, put together under a temporary name and renamed into place, so that a second
// start at the same moment finds it whole or not at all. Afterwards it is never written again,
// except that missing folders of the work tree are made.
platform::Result<std::string> preparePlayerFolder(const PlayerFolderSources& sources);

} // namespace tavrix::config
