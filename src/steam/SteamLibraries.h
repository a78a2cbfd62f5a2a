#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrix::steam {

// Steam's libraries by their real paths, in the order found: Steam's own folder, then those of
// libraryfolders.vdf in steamapps/ and in config/ (either of its formats), then the
// BaseInstallFolder_N values of config/config.vdf. A library named twice counts once, a missing
// one (or one the files give as a relative path) not at all; a broken file counts as absent. No
// libraries without a Steam path.
std::vector<std::string> findLibraries(std::string_view steamPath);

} // namespace tavrix::steam
