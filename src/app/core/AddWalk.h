#pragma once

#include "config/IniFile.h"
#include "platform/Result.h"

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
};
// Reasons are told in the language of `texts`.
AddWalk walkAddedPictures(const std::vector<std::string>& paths, const config::IniFile& texts);

// The warning about refused pictures: the language's text for sizes that cannot be made into a
// spray, then one line for each picture naming it and its size.
std::string refusedPicturesText(const config::IniFile& languageReader,
                                const std::vector<platform::Failure>& refused);

} // namespace tavrix::app
