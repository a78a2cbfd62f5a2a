#pragma once

#include "config/IniFile.h"
#include "platform/CancelToken.h"
#include "platform/Prompt.h"
#include "platform/Result.h"
#include "sizing/AnimationFit.h"
#include "spray/FadeChoice.h"
#include "spray/TextureCompiler.h"
#include "steam/SprayLimits.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::spray {

// What a build reads from the dialog (or the command line) when it starts.
struct BuildRequest {
    std::string programDirectory;
    std::string gameFolder;              // empty when the account and game choice maps to no game
    std::string logoFolder;              // where the sprays go; empty with the game folder
    std::vector<std::string> framePaths; // full paths, in list order
    int chosenFrameSize = 0;             // animated builds only; 0 = none chosen
    int frameStep = 1; // animated builds take every frameStep-th entry, starting with the first
    // The largest spray the chosen game takes: a spray above it is installed with a warning.
    std::int64_t sizeLimit = steam::kTodaysSprayLimit;
    // Single builds fit every picture whose spray would be over sizeLimit to the largest sides
    // under it, except those marked here (by their index in framePaths), which keep the size
    // rule's sides.
    std::vector<bool> asIs{};
    // Fading sprays, by their index in framePaths: a single build gives that picture's spray the
    // far picture from the level on; an animated build gives every frame the first one listed.
    std::vector<std::optional<FadeChoice>> fades{};
    // How the sprays' pictures are stored; the fit chooses the largest sides in that format.
    compiler::TextureFormat format = compiler::TextureFormat::Standard;
    // A compiler still running after this long is ended and its spray fails.
    std::chrono::milliseconds compilerTimeLimit = kCompilerTimeLimit;
    // How the build waits for other compilers after each compile.
    OtherCompilerWait otherCompilerWait = &waitWhileOtherCompilersRun;
    // The texture compiler's full path, from the program's installation; it runs in the work
    // tree of the program directory.
    std::string compiler = {};
};

// The steps of one spray: its picture (or an animation's frames) made into Targa files, the
// compiler run, the spray put into the game.
enum class BuildStep { Preparing, Compiling, Installing };

// Where a build is, for a window or a terminal line that shows how far it is.
struct BuildStage {
    BuildStep step = BuildStep::Preparing;
    std::size_t index = 0; // the picture (or frame) in work, from 0; `count` once all are prepared
    std::size_t count = 0; // the pictures (or frames) of the build
    std::string path; // the picture; an animation's spray (.vtf) while compiling and installing
};

// Told at the start of every step, on the thread that runs the build.
using BuildProgress = std::function<void(const BuildStage& stage)>;

struct BuildReport {
    std::vector<std::string> installed; // full paths of the .vtf files put into the game
    // The pictures (or the animated spray's .vtf) that did not become sprays, each with its
    // reason; a build refused as a whole has one entry. Empty when every picture was installed.
    std::vector<platform::Failure> failures;
    // Sprays installed although they are over the game's size limit.
    std::vector<platform::Failure> warnings;
    // Every picture built and installed with neither a failure nor a warning.
    bool complete = false;
    // Stopped at the caller's request before every picture was built: what was installed
    // stays, and no picture after the stop replaced an old spray.
    bool stopped = false;
    // The picture of each installed spray, in the order of `installed` (an animation: its .vtf).
    std::vector<std::string> pictures{};
};

// Every picture becomes a spray of its own in the logo folder, named after it; two pictures of
// one build never share a name (see uniqueSprayNames). Messages go through `prompt`;
// language texts come from `languageReader`. Every box a build shows is noted in its report.
// A build holds the work tree of its program directory until it ends: a second build with the
// same program directory, in this process or another, is refused at once with a message. The
// builds may run on any thread; the prompt is their only way out. `progress` is told of every
// step; once `cancel` is set the build stops at the next step (a running compiler is ended),
// installs nothing more, and cleans the work tree.
BuildReport
createSingleSprays(const BuildRequest& request, const config::IniFile& languageReader,
                   platform::Prompt& prompt, const BuildProgress& progress = {},
                   const platform::CancelToken& cancel = platform::CancelToken::never());

// The pictures, in order, become the frames of one animated spray named after the first: every
// one, or every frameStep-th from the first.
BuildReport
createAnimatedSpray(const BuildRequest& request, const config::IniFile& languageReader,
                    platform::Prompt& prompt, const BuildProgress& progress = {},
                    const platform::CancelToken& cancel = platform::CancelToken::never());

} // namespace tavrix::spray
