#pragma once

#include "config/IniFile.h"
#include "picture/PictureHeader.h"
#include "platform/Result.h"

#include <string>

namespace tavrix::picture {

// Why a picture cannot be made into a spray, in the player's language where the reason is ours:
// a picture above the picture limit names its size and the limit; any other problem of its
// header keeps the reason its reader gave. The failure names the file.
platform::Failure pictureRefusal(const PictureHeader& header, const std::string& path,
                                 const config::IniFile& texts);

} // namespace tavrix::picture
