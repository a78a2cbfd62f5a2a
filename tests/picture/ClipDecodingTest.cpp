// Clips decoded in the decoder program. The fixtures are grey frames whose level tells the
// frame's number n (5n mod 250), so each sampled frame shows whether it is the one shown at its
// time: the frame before or after it is 5 levels off.
#include "picture/ClipReply.h"
#include "picture/PictureDecoder.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tavrix::picture {
namespace {

namespace fs = std::filesystem;

// Fixture clips live under the source tree, so the tests read them in place rather than copying
// them.
fs::path clip(const std::string& name) {
    return fs::path(TAVRIX_SOURCE_DIR) / "tests/picture/clips" / name;
}

// Parallel vectors: the k-th entry of each belongs to the k-th frame the decoder handed over.
struct Decoded {
    std::vector<std::uint32_t> times;
    std::vector<int> levels; // the grey of each frame's centre
    std::vector<std::pair<int, int>> sides;
};

// The callback records each frame as it arrives; the Result carries decodeClipApart's own count,
// which the tests compare with the number of entries recorded.
platform::Result<std::uint32_t> decode(const fs::path& path, Decoded& decoded,
                                       ClipRange range = {}) {
    return decodeClipApart(path.string(), range, [&](ClipFrame&& frame) -> platform::Outcome {
        decoded.times.push_back(frame.timeMs);
        const auto& image = frame.image;
        // The frames are grey, so the first channel of the centre pixel is enough to read the
        // level.
        decoded.levels.push_back(image.pixel(image.width / 2, image.height / 2)[0]);
        decoded.sides.emplace_back(image.width, image.height);
        return {};
    });
}

struct ClipCase {
    const char* name;
    int framesPerSecond;
    int tolerance; // lossy codecs shift a level or two
};

class EveryContainer : public ::testing::TestWithParam<ClipCase> {};

TEST_P(EveryContainer, GivesTheFrameShownAtEachFifthOfASecond) {
    const ClipCase& tried = GetParam();
    // The facts must match for every container: about 3000 ms (±40), 32×24, and 15 frames.
    const platform::Result<ClipFacts> facts = describeClipApart(clip(tried.name).string());
    ASSERT_TRUE(facts.ok()) << facts.failure().line();
    EXPECT_NEAR(facts.value().durationMs, 3000, 40);
    EXPECT_EQ(facts.value().width, 32u);
    EXPECT_EQ(facts.value().height, 24u);
    EXPECT_EQ(facts.value().frames, 15u);

    Decoded decoded;
    const platform::Result<std::uint32_t> given = decode(clip(tried.name), decoded);
    ASSERT_TRUE(given.ok()) << given.failure().line();
    ASSERT_EQ(given.value(), 15u);
    ASSERT_EQ(decoded.times.size(), 15u);
    for (std::size_t k = 0; k < 15; ++k) {
        EXPECT_EQ(decoded.times[k], k * 200);
        // Integer division gives the source frame on screen at k·200 ms; for example, k = 3 at 30
        // fps gives frame 18, whose level is 18·5 mod 250 = 90, and k = 14 at 60 fps gives frame
        // 168, whose level is 840 mod 250 = 90.
        const int shown = static_cast<int>(k) * tried.framesPerSecond / 5;
        EXPECT_NEAR(decoded.levels[k], shown * 5 % 250, tried.tolerance) << "frame " << k;
        EXPECT_EQ(decoded.sides[k], std::make_pair(32, 24));
    }
}

// The name generator turns "grey30.mp4" into "grey30_mp4", because gtest parameter names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Clips, EveryContainer,
                         ::testing::Values(ClipCase{"grey30.mp4", 30, 2},
                                           ClipCase{"grey60.webm", 60, 2},
                                           ClipCase{"grey30.mkv", 30, 2}, // VP8, with audio
                                           ClipCase{"grey10.apng", 10, 1},
                                           ClipCase{"grey25.webp", 25, 1}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(ClipRanges, StartAndEndWhereAsked) {
    Decoded decoded;
    // With a range of {1000, 2000}, samples start at 1000 and step by 200 up to 1800; the end
    // itself is excluded.
    const auto given = decode(clip("grey30.mp4"), decoded, {1000, 2000});
    ASSERT_TRUE(given.ok()) << given.failure().line();
    EXPECT_EQ(decoded.times, (std::vector<std::uint32_t>{1000, 1200, 1400, 1600, 1800}));
    // At 1000 ms a 30 fps clip shows frame 30, whose level is 30·5 mod 250 = 150.
    EXPECT_NEAR(decoded.levels.front(), 30 * 5 % 250, 2);
}

// A frame shown longer than a fifth of a second is given at every sampled time it covers.
TEST(ClipRanges, SlowClipsRepeatTheirFrames) {
    Decoded decoded;
    const auto given = decode(clip("long21.mp4"), decoded, {0, 2000});
    ASSERT_TRUE(given.ok()) << given.failure().line();
    // Sampling from 0 to 2000 ms at 200 ms steps gives 10 times, 0 through 1800, even though this
    // clip has fewer frames of its own.
    EXPECT_EQ(given.value(), 10u);
    EXPECT_EQ(decoded.sides.front(), std::make_pair(8, 8));
}

// Broken clips fail with a reason naming the file, in the decoder, never in Tavrix.
TEST(BrokenClips, FailNamingTheFile) {
    const testing::TempDir dir;
    std::ifstream in(clip("grey30.mp4"), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cases are a file cut to a third, an empty file, plain text, and a bare 16-byte header.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"cut.mp4", whole.substr(0, whole.size() / 3)},
        {"empty.webm", ""},
        {"words.mkv", "not a clip at all"},
        {"riff.webp", std::string("RIFF\x10\0\0\0WEBPVP8X", 16)},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string path = dir.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        Decoded decoded;
        const auto given = decode(path, decoded);
        ASSERT_FALSE(given.ok()) << name;
        // Each failure must carry the exact path that was written, a non-empty reason, and the
        // decoder's text.
        EXPECT_EQ(given.failure().file, path);
        EXPECT_FALSE(given.failure().reason.empty());
        EXPECT_TRUE(given.failure().text.has_value()) << given.failure().line();
    }
}

// A reply that lies about its frame's size, or is of no known kind, is refused.
TEST(ClipReplies, AreReadBackAndBrokenOnesRefused) {
    compiler::Image image(3, 2);
    // One non-zero byte makes the pixel comparison after the round trip meaningful.
    image.rgba[5] = 77;
    std::vector<std::byte> frame = clipFrameReplyHeader(1400, image);
    const auto* pixels = reinterpret_cast<const std::byte*>(image.rgba.data());
    frame.insert(frame.end(), pixels, pixels + image.rgba.size());
    // The length reported for a complete reply must be the whole reply, header and pixels
    // together.
    EXPECT_EQ(clipReplyLength(frame).length, frame.size());
    const auto read = readClipReply(frame, "c");
    ASSERT_TRUE(read.ok());
    const auto& got = std::get<ClipFrame>(read.value());
    EXPECT_EQ(got.timeMs, 1400u);
    EXPECT_EQ(got.image.rgba, image.rgba);

    const ClipFacts facts{3000, 32, 24, 15};
    const auto readFacts = readClipReply(clipFactsReply(facts), "c");
    ASSERT_TRUE(readFacts.ok());
    EXPECT_EQ(std::get<ClipFacts>(readFacts.value()).frames, 15u);

    // The three broken replies are one byte short, a large value written at byte 12, and a changed
    // byte 4.
    std::vector<std::byte> cut(frame.begin(), frame.end() - 1);
    std::vector<std::byte> huge = frame;
    platform::storeU32(huge.data() + 12, 0x7FFFFFFF);
    std::vector<std::byte> unknown = clipEndReply(3);
    unknown[4] = std::byte{9};
    for (const auto& broken : {cut, huge, unknown})
        EXPECT_FALSE(readClipReply(broken, "c").ok());
    // An impossible value is judged Broken as soon as the header is seen, while a 12-byte prefix
    // of a good reply only asks for more bytes.
    EXPECT_EQ(clipReplyLength(huge).start, ReplyStart::Broken);
    EXPECT_EQ(clipReplyLength(std::vector<std::byte>(frame.begin(), frame.begin() + 12)).start,
              ReplyStart::NeedMore);
}

TEST(ClipRequests, AreReadBackAndBrokenOnesRefused) {
    const ClipRequest sent{ClipAction::Frames, 512, 1000, 4000, 200, 7, 123456789012ull};
    // ~0ull sets no effective limit, so the header must read back with its data length and end
    // time intact.
    const auto read = readClipRequestHeader(clipRequestHeader(sent), ~0ull);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->dataLength, sent.dataLength);
    EXPECT_EQ(read->toMs, 4000u);
    // The same header is refused when the limit is only 1000.
    EXPECT_FALSE(readClipRequestHeader(clipRequestHeader(sent), 1000));
    ClipRequest noStep = sent;
    noStep.stepMs = 0;
    // A zero stepMs is refused even with no limit.
    EXPECT_FALSE(readClipRequestHeader(clipRequestHeader(noStep), ~0ull));
}

} // namespace
} // namespace tavrix::picture
