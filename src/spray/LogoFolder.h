#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>

namespace tavrix::spray {

// Creates the missing folders from the game folder down to the logo folder (materials,
// materials/vgui, materials/vgui/logos, and any folder below it that the logo folder names).
// The game folder itself is not made. Fails with the folder that cannot be made, or that is
// something other than a folder.
platform::Outcome ensureLogoFolders(std::string_view gameFolder, std::string_view logoFolder);

// The texture's name as a material names it, below VGUI\logos: "<name>", or "custom\<name>" for
// a logo folder one deeper, as the Left 4 Dead games have it.
std::string logoTextureName(std::string_view gameFolder, std::string_view logoFolder,
                            std::string_view sprayName);

} // namespace tavrix::spray
