// Feeds arbitrary bytes, as a chosen GIF file, to the animated GIF import: the file is read by the
// import itself into a program directory without an import folder, so that it stops at the first
// frame file with a reported failure. Then every frame is played (walk, LZW decoding,
// compositing, colour reduction, encoding), and each frame file must be a GIF of one frame whose
// pixel data decodes in full.
#include "import/GifFramePlayer.h"
#include "import/GifLzw.h"
#include "import/ImportFlow.h"

#include "TempDir.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Made once and kept for the whole run (never destroyed, so that the exit handler can use it).
const std::string& scratch() {
    static const std::string* folder = [] {
        static tavrix::testing::TempDir* dir = new tavrix::testing::TempDir();
        std::atexit([] { delete dir; });
        return new std::string(dir->str());
    }();
    return *folder;
}

void checkImport(std::span<const std::uint8_t> data, int frames) {
    const std::string chosen = scratch() + "/fuzz.gif";
    std::ofstream(chosen, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    tavrix::import::ImportCounter counter;
    const auto result = tavrix::import::importAnimatedGif(chosen, scratch(), counter);
    // Nothing can be written, and that is said; a number is used only for two or more frames.
    if (!result.writtenPaths.empty() || !result.failure.failed() ||
        counter.value() != (frames >= 2 ? 1 : 0))
        std::abort();
}

// A frame file holds one frame. One that is not the source frame's own bytes was composited:
// its pixel data must decode to a pixel for every place of its screen.
void checkFrameFile(const std::vector<std::byte>& file, const std::vector<std::byte>& own) {
    tavrix::import::GifFrameSplitter walk;
    const auto counted = walk.load(file);
    if (!counted.ok() || counted.value() != 1)
        std::abort();
    if (file == own)
        return;
    const std::optional<tavrix::import::GifFrame> frame = walk.nextGraphicBlock();
    const tavrix::platform::ByteReader reader(file);
    if (!frame || frame->plainText || reader.u16(6) != reader.u16(frame->picture + 5) ||
        reader.u16(8) != reader.u16(frame->picture + 7))
        std::abort();
    const std::uint64_t pixelCount = std::uint64_t{*reader.u16(6)} * *reader.u16(8);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pixelCount));
    const std::uint64_t dataAt = frame->picture + 10;
    if (tavrix::import::decodeGifPixels(*reader.bytes(dataAt, frame->end - dataAt), pixels) !=
        pixelCount)
        std::abort();
}

} // namespace

// Screens of more than 16384 pixels (128 x 128) run the same code, only slower: every frame
// composites and encodes the whole screen, which under the sanitizers would stall the search.
constexpr std::uint64_t kMaxFuzzedScreen = std::uint64_t{1} << 14;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    const tavrix::platform::ByteReader header(std::as_bytes(input));
    if (std::uint64_t{header.u16(6).value_or(0)} * header.u16(8).value_or(0) > kMaxFuzzedScreen)
        return 0;
    tavrix::import::GifFramePlayer player;
    const auto counted = player.load(std::as_bytes(input));
    // Bytes that cannot be walked say why.
    if (!counted.ok() && counted.failure().reason.empty())
        std::abort();
    const int frames = counted.ok() ? counted.value() : 0;
    checkImport(input, frames);
    if (frames < 2)
        return 0;
    tavrix::import::GifFrameSplitter source;
    // The splitter reads the GIF the player counted: both agree that it holds frames.
    if (!source.load(std::as_bytes(input)).ok())
        std::abort();
    int played = 0;
    const auto failed = player.play([&](tavrix::import::PlayedFrame&& frame) {
        const auto own = source.nextGraphicBlock();
        if (!own || frame.number != played++ || frame.delay != own->delay)
            std::abort();
        checkFrameFile(frame.file, source.frameFile(*own));
        return tavrix::platform::Outcome();
    });
    // Every frame is played, or the play says why it stopped.
    if (failed.failed() ? failed->reason.empty() : played != frames)
        std::abort();
    return 0;
}
