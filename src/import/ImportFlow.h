#pragma once

#include "import/ImportCounter.h"
#include "platform/Prompt.h"

#include <string>
#include <vector>

namespace tavrix::import {

// The two imports of the add menu, without the menu and its file choice. Each gives the
// picture files it wrote into the import folder, in frame order: the entries to add to the
// frame list and to the imported frames. Only files that exist are given.

// Splits the chosen animated GIF into one GIF file per frame, named after the chosen file. A
// file that is not a GIF or holds fewer than two frames gives nothing and uses no number.
std::vector<std::string> importAnimatedGif(const std::string& chosenPath,
                                           const std::string& programDirectory,
                                           ImportCounter& counter);

// Converts the chosen Half-Life 1 spray (a WAD3 file) to "<name>_i<number>.pcx". The file is
// read from a copy made under a name that no file in the program directory holds yet, and only
// that copy is deleted afterwards: the chosen file is never moved or changed. Failures are
// shown through `prompt`.
std::vector<std::string> importHalfLifeSpray(const std::string& chosenPath,
                                             const std::string& programDirectory,
                                             ImportCounter& counter, platform::Prompt& prompt);

} // namespace tavrix::import
