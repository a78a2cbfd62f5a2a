#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::app {

// A spray in a game's logo folder, as its texture's header describes it.
struct GameSpray {
    std::string name;     // the texture's file name without ".vtf"
    std::string texture;  // its path
    std::string material; // the path of its material beside it (which may be missing)
    int width = 0;
    int height = 0;
    int frames = 0;
    std::uint64_t bytes = 0;
};

// What is in a logo folder: the sprays whose textures read, by name, and a failure for each
// texture that does not (a broken or foreign file stays listed there, not here). A missing folder
// holds no sprays.
struct LogoFolderContents {
    std::vector<GameSpray> sprays;
    std::vector<platform::Failure> unreadable;
};

platform::Result<LogoFolderContents> listGameSprays(const std::string& logoFolder);

// The spray of that name in the folder's listing, or nothing.
const GameSpray* findGameSpray(const LogoFolderContents& contents, const std::string& name);

// Moves the spray's texture and material to the desktop's trash; the material first, so that a
// texture whose move fails is still a whole spray.
platform::Outcome trashGameSpray(const GameSpray& spray);

} // namespace tavrix::app
