#pragma once

#include "app/core/Session.h"
#include "spray/FadeChoice.h"
#include "spray/SprayBuild.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {

// What the player asked Create for, in the dialog or on the command line.
struct CreateChoice {
    std::vector<std::string> framePaths; // full paths, in list order
    std::vector<std::optional<spray::FadeChoice>> fades = {};
    int chosenFrameSize = 0; // animations only
    int frameStep = 1;       // animations only
    // The limit chosen: single sprays are fitted under it, and a spray over it is warned about.
    std::int64_t limit = 0;
    std::vector<bool> asIs = {}; // single sprays kept at the size rule's sides, by index
    compiler::TextureFormat format = compiler::TextureFormat::Standard;
};

// The one build request of Create, for the session's selected account and game: the dialog and
// `tavrix create` both build, and `--dry-run` measures, from this.
spray::BuildRequest createRequest(const Session& session, CreateChoice choice);

} // namespace tavrix::app
