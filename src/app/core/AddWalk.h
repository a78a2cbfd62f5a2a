#pragma once

#include "config/IniFile.h"
#include "platform/CancelToken.h"
#include "platform/Prompt.h"
#include "platform/Result.h"

#include <cstddef>
#include <functional>

#include <string>
#include <vector>

namespace tavrix::app {

// What one Add makes of the chosen paths, read from their headers in the order given.
struct AddWalk {
    std::vector<std::string> added; // every path but those refused, in order
    // Pictures above the picture limit: not added, since no spray can be made of them.
    std::vector<platform::Failure> refused;
    // Neighbours of this walk with known sizes differ in their spray size.
    bool sizesDiffer = false;
    // Cancelled before the walk ended: nothing is to be added.
    bool stopped = false;
};

// Told before each picture is read: its place among `count` and its path.
using AddProgress =
    std::function<void(std::size_t index, std::size_t count, const std::string& path)>;

// Reasons are told in the language of `texts`.
AddWalk walkAddedPictures(const std::vector<std::string>& paths, const config::IniFile& texts,
                          const AddProgress& progress = {},
                          const platform::CancelToken& cancel = platform::CancelToken::never());

// The warning about refused pictures: the language's text for sizes that cannot be made into a
// spray, then one line for each picture naming it and its size.
std::string refusedPicturesText(const config::IniFile& languageReader,
                                const std::vector<platform::Failure>& refused);

} // namespace tavrix::app

namespace tavrix::app {

// The boxes that follow an Add's walk, in order: the refused pictures, then the differing sizes.
// Made where the walk ran, since the texts are read from the language file.
std::vector<platform::Message> addWalkMessages(const config::IniFile& languageReader,
                                               const AddWalk& walk);

} // namespace tavrix::app
