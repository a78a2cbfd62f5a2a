#pragma once

#include "import/ImportCounter.h"
#include "platform/CancelToken.h"
#include "platform/Prompt.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrix::import {

// The two imports of the add menu, without the menu and its file choice. Each gives the
// picture files it wrote into the import folder, in frame order: the entries to add to the
// frame list and to the imported frames. Only files that exist are given.

// What an animated GIF import gave: the frame files it wrote, in frame order, each frame's delay
// in hundredths of a second beside them, and why it stopped when it failed. Frames written
// before a failure stay and are listed.
struct GifImport {
    std::vector<std::string> writtenPaths;
    std::vector<std::uint16_t> frameDelays;
    platform::Outcome failure;
    int frames = 0;       // the frames the GIF holds; 0 when it is not an animated GIF
    bool stopped = false; // stopped at the caller's request (then also the failure)
};

// Told after each frame file is written, on whichever thread wrote it: the files written so far
// and the frames the GIF holds.
using ImportProgress = std::function<void(int written, int frames)>;

// Writes one GIF file per frame of the chosen animated GIF, each showing the whole frame, named
// "<name>_i<number>f<frame>.gif" after the chosen file. Every file is created new: when a name
// of the import's number is taken, the import takes the next free number. A file that is not a
// GIF or holds fewer than two frames gives nothing and uses no number. Once `cancel` is set no
// further frame is written; those written stay.
GifImport importAnimatedGif(const std::string& chosenPath, const std::string& programDirectory,
                            ImportCounter& counter, const ImportProgress& progress = {},
                            const platform::CancelToken& cancel = platform::CancelToken::never());

// The files an import wrote, or why it wrote none (the chosen file and a reason, for a line of
// its own on the command line; the dialog shows only its boxes).
using ImportResult = platform::Result<std::vector<std::string>>;

// Converts the chosen Half-Life 1 spray (a WAD3 file) to "<name>_i<number>.pcx", written
// complete under a temporary name and renamed into place without replacing anything: when a
// file of that number is there, the next free number is taken. The file is read from a copy
// made under a name that no file in the program directory holds yet, and only that copy is
// deleted afterwards: the chosen file is never moved or changed. Failures are shown through
// `prompt` as the dialog shows them; a file without a spray entry shows nothing. The chosen
// file's header is checked before it is copied. Once `cancel` is set the import ends at its next
// step with kImportStopped, shows nothing more and writes no picture.
ImportResult
importHalfLifeSpray(const std::string& chosenPath, const std::string& programDirectory,
                    ImportCounter& counter, platform::Prompt& prompt,
                    const platform::CancelToken& cancel = platform::CancelToken::never());

} // namespace tavrix::import
