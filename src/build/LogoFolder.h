#pragma once

#include <string>
#include <string_view>

namespace tavrix::build {

// Where the sprays of a game go, below its game folder, in the lower case the games on Linux look
// for; Left 4 Dead's games keep theirs one folder deeper.
inline constexpr std::string_view kLogoPath = "materials/vgui/logos";
inline constexpr std::string_view kCustomLogoPath = "materials/vgui/logos/custom";

// The logo folder that a build writes into: the one given, in lower case, when it is one of the
// two above below the game folder; otherwise the game folder's materials/vgui/logos. A folder of
// another case (VGUI) is never used, since the games do not look into it.
std::string sprayLogoFolder(std::string_view gameFolder, std::string_view logoFolder);

// Creates the missing folders from the game folder down to the logo folder (materials,
// materials/vgui, materials/vgui/logos, and custom below it where the logo folder names it);
// failures are left for the writes into them to report. The game folder itself is not made.
void ensureLogoFolders(std::string_view gameFolder, std::string_view logoFolder);

// The texture's name as a material names it, below VGUI\logos: "<name>", or "custom\<name>" in
// a custom logo folder.
std::string logoTextureName(std::string_view logoFolder, std::string_view sprayName);

} // namespace tavrix::build
