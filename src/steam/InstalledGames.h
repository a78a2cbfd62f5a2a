#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tavrix::steam {

// A spray game that Steam installed in one of its libraries.
struct InstalledGame {
    std::string name;        // Steam's name of the game, as the game box shows it
    std::string gameFolder;  // <library>/steamapps/common/<installdir>/<mod folder>
    std::string logoFolder;  // the game's logo folder below gameFolder
    std::uint32_t appId = 0; // Steam's number of the game
};

// The known spray games installed in the libraries: each with a manifest
// steamapps/appmanifest_<app id>.acf that says it is fully installed, names it and its install
// folder, and whose game folder exists. A game found in two libraries counts from the first. A
// broken manifest, or one whose install folder would lead out of its library, counts as absent.
std::vector<InstalledGame> findInstalledGames(std::span<const std::string> libraries);

} // namespace tavrix::steam
