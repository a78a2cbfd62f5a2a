// Fading sprays through the real vtex program: every mip level decoded with the compiler's own
// reader and compared with the picture it must show.
#include "PictureCompare.h"
#include "SyntheticPictures.h"
#include "VtexWork.h"
#include "compiler/FrameRange.h"
#include "compiler/LevelCodec.h"
#include "compiler/MipChain.h"
#include "compiler/TextureBuilder.h"
#include "compiler/VtfFormat.h"
#include "compiler/VtfReader.h"
#include "compiler/VtfSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tavrix::compiler {
namespace {

namespace fs = std::filesystem;
using testing::TargaOrigin;

// The far picture as it is named after -fade on the vtex command line, in the same folder as the
// spray frames the tests write.
constexpr const char* kFar = "hl2\\materialsrc\\animated\\far.tga";

// Each char becomes one std::byte, so the result is exactly as long as the text, and file contents
// read as a string can go to the readers that take bytes.
std::vector<std::byte> asBytes(const std::string& text) {
    std::vector<std::byte> bytes(text.size());
    std::transform(text.begin(), text.end(), bytes.begin(), [](char c) { return std::byte(c); });
    return bytes;
}

// A picture nothing like the photo at any size: bright, reddish and opaque where the photo fades
// out at the corners.
Image farPicture(int width, int height) {
    Image picture = testing::photoPicture(width, height, false);
    // The loop maps red into 192..255 (for example, 100 becomes 192 + 25 = 217) and quarters green
    // into 0..63. It keeps blue and forces alpha to 255, so the corners where the photo is
    // transparent become visible.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = std::uint8_t(192 + picture.rgba[i] / 4);
        picture.rgba[i + 1] = std::uint8_t(picture.rgba[i + 1] / 4);
        picture.rgba[i + 3] = 255;
    }
    return picture;
}

// Every level of every frame of a VTF file, [mip][frame].
std::vector<std::vector<Image>> decodeAll(const std::string& bytes) {
    const std::vector<std::byte> data = asBytes(bytes);
    const auto header = readVtfHeader(data);
    // A broken header is recorded as a test failure and gives an empty result rather than stopping
    // the caller.
    EXPECT_TRUE(header.ok()) << header.failure().reason;
    std::vector<std::vector<Image>> levels;
    if (!header.ok())
        return levels;
    for (int mip = 0; mip < header.value().mipCount; ++mip) {
        levels.emplace_back();
        for (int frame = 0; frame < header.value().frames; ++frame) {
            auto level = decodeVtfFrame(data, header.value(), mip, frame);
            EXPECT_TRUE(level.ok()) << level.failure().reason;
            // A frame that fails to decode still takes its slot as an empty Image, so the
            // [mip][frame] indices stay aligned with the header's counts.
            levels.back().push_back(level.ok() ? level.value() : Image());
        }
    }
    return levels;
}

// The low-res image the file carries right after its header.
Image decodeLowRes(const std::string& bytes) {
    const std::vector<std::byte> data = asBytes(bytes);
    const auto header = readVtfHeader(data);
    if (!header.ok())
        return Image();
    const VtfHeader& h = header.value();
    // The low-res image is always read as DXT1, and its byte count comes from its own width and
    // height in the header.
    const auto size = levelDataSize(h.lowResWidth, h.lowResHeight, vtf::kFormatDxt1);
    // The low-res data is taken to start exactly at headerSize, directly after the header.
    return decodeLevel(platform::Bytes(data).subspan(h.headerSize, *size), h.lowResWidth,
                       h.lowResHeight, vtf::kFormatDxt1);
}

class FadingSpray : public VtexWork {
protected:
    testing::ProgramRun vtex(std::vector<std::string> options, const std::string& input) {
        // The fixed switches come first, the caller's options follow, and the input name is always
        // last, prefixed with the animated source folder.
        std::vector<std::string> arguments = {"-nopause", "-mkdir", "-shader",
                                              "LightmappedGeneric"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(std::string("hl2\\materialsrc\\animated\\") + input);
        return VtexWork::vtex(arguments);
    }
    // The frames as spray.tga, or several as spray001.tga onward with spray.txt; the input name.
    std::string writeFrames(const std::vector<Image>& frames) {
        // A single frame is written as a plain Targa. With more frames, the names count from 001.
        // For example, three frames give spray001.tga to spray003.tga and an endframe of "3".
        if (frames.size() == 1) {
            writeFrame("spray.tga", frames[0]);
            return "spray.tga";
        }
        for (std::size_t i = 0; i < frames.size(); ++i)
            writeFrame("spray" + frameNumberText(int(i) + 1) + ".tga", frames[i]);
        writeSource("spray.txt",
                    "\"startframe\" \"1\"\n\"endframe\" \"" + std::to_string(frames.size()) + "\"");
        return "spray.txt";
    }
    // The texture vtex writes with these options, or "" when it fails.
    std::string build(const std::vector<std::string>& options, const std::string& input) {
        const auto run = vtex(options, input);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The output is read only after a zero exit code. Otherwise the failure is recorded and ""
        // is returned, and the size assertion in the caller then fails.
        return run.exitCode == 0 ? testing::readFile(work.path() / kOutput) : "";
    }
};

// Levels above the fade level are the plain spray's; from it on every frame shows the far
// picture reduced from its own size with the mip filter, exactly as the encoder stores it.
TEST_F(FadingSpray, ShowsTheNearPictureAboveTheFadeLevelAndTheFarPictureFromIt) {
    struct Case {
        const char* what;
        std::vector<Image> frames;
        Image far;
        // The fade level passed with -fadelevel: the first mip index that must show the far
        // picture.
        int level;
    };
    // In the third case, 64 x 16 has seven levels (64x16, 32x8, 16x4, 8x2, 4x1, 2x1, 1x1), so
    // level 6 fades only the last 1 x 1.
    const Case cases[] = {
        {"same size, low-res image from the far picture",
         {testing::photoPicture(64, 64, true)},
         farPicture(64, 64),
         2},
        {"far picture twice as large",
         {testing::photoPicture(64, 64, true)},
         farPicture(128, 128),
         1},
        {"wide spray, only the 1 x 1 level far",
         {testing::photoPicture(64, 16, true)},
         farPicture(64, 16),
         6},
        {"animation",
         {testing::animationFrame(32, 0), testing::animationFrame(32, 1),
          testing::animationFrame(32, 2)},
         farPicture(32, 32),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int width = c.frames[0].width;
        const int height = c.frames[0].height;
        const std::string input = writeFrames(c.frames);
        writeFrame("far.tga", c.far);
        const std::string plain = build({}, input);
        const std::string fading =
            build({"-fade", kFar, "-fadelevel", std::to_string(c.level)}, input);
        // The fade option replaces level contents only, so the file layout and length must match
        // the plain build.
        ASSERT_EQ(fading.size(), plain.size()) << "a fading spray is as big as a plain one";
        const auto plainLevels = decodeAll(plain);
        const auto fadingLevels = decodeAll(fading);
        ASSERT_EQ(fadingLevels.size(), plainLevels.size());

        const std::vector<Image> farChain = buildMipChain(c.far);
        // This skips the far chain's levels that are larger than the spray's top level. For
        // example, a 128 x 128 far picture has 8 levels against the spray's 7, so the offset is 1,
        // and spray level m is compared with far level m + 1 of equal size.
        const std::size_t farOffset = std::size_t(mipLevelCount(c.far.width, c.far.height)) -
                                      plainLevels.size(); // far levels larger than the spray
        for (std::size_t mip = 0; mip < fadingLevels.size(); ++mip) {
            SCOPED_TRACE("level " + std::to_string(mip));
            ASSERT_EQ(fadingLevels[mip].size(), c.frames.size());
            for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
                const Image& shown = fadingLevels[mip][frame];
                // Levels above the fade level must be byte-identical to the plain spray's.
                if (mip < std::size_t(c.level)) {
                    EXPECT_EQ(shown.rgba, plainLevels[mip][frame].rgba) << "frame " << frame;
                    continue;
                }
                const Image& reduced = farChain[farOffset + mip];
                ASSERT_EQ(shown.width, reduced.width);
                ASSERT_EQ(shown.height, reduced.height);
                // The far level goes through the same encoder and decoder with the format chosen
                // for the spray's size, so lossy compression is reproduced exactly and the bytes
                // can be compared for equality.
                const std::uint32_t format =
                    highResFormatFor(c.frames[0].width, c.frames[0].height);
                const Image stored = decodeLevel(encodeLevel(reduced, format), reduced.width,
                                                 reduced.height, format);
                EXPECT_EQ(shown.rgba, stored.rgba) << "frame " << frame;
                // The comparison can tell the pictures apart at this size.
                EXPECT_LT(testing::colourPsnr(plainLevels[mip][frame], shown), 20.0)
                    << "frame " << frame;
            }
        }
        // The low-res image is the level of its size, whichever picture that level shows.
        const int lowResLevel = lowResLevelIndex(width, height);
        const Image lowRes = decodeLowRes(fading);
        // The low-res image follows the level of its own size: it matches the plain spray above
        // the fade level and the re-encoded far level from it on.
        if (lowResLevel < c.level) {
            EXPECT_EQ(lowRes.rgba, decodeLowRes(plain).rgba);
        } else {
            const Image& reduced = farChain[farOffset + std::size_t(lowResLevel)];
            ASSERT_EQ(lowRes.width, reduced.width);
            EXPECT_EQ(lowRes.rgba, decodeLevel(encodeLevel(reduced, vtf::kFormatDxt1),
                                               reduced.width, reduced.height, vtf::kFormatDxt1)
                                       .rgba);
        }
    }
}

TEST_F(FadingSpray, WithoutTheOptionOrWithTheNearPictureAsFarItIsThePlainSpray) {
    const Image near = testing::photoPicture(64, 32, true);
    const std::string input = writeFrames({near});
    const std::string plain = build({}, input);
    // The program's plain output must equal, byte for byte, what compileTexture makes in process
    // from the same picture.
    const auto inProcess = compileTexture({near});
    ASSERT_TRUE(inProcess.ok());
    EXPECT_TRUE(asBytes(plain) == inProcess.value());

    writeFrame("far.tga", near);
    // A 64 x 32 spray has levels 0 to 6, so every fade level it allows is tried. With the near
    // picture as far, each must give the plain bytes.
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(build({"-fade", kFar, "-fadelevel", std::to_string(level)}, input) == plain);
    }
}

TEST_F(FadingSpray, ABadFarPictureOrLevelLeavesTheOldSprayAlone) {
    const auto targa = [](int width, int height) {
        // A blank Targa stored bottom row first. Only its size matters to these cases.
        return testing::targaBytes(Image(width, height), TargaOrigin::BottomLeft);
    };
    struct Case {
        const char* what;
        std::string near;
        std::string far; // none when empty
        const char* level;
        int exitCode;
        const char* named;
        const char* reason;
    };
    // File problems exit with 1 and a bad -fadelevel exits with 2. A 16 x 8 spray has levels 0 to
    // 4, so 5 is refused. A 1 x 1 spray has only level 0, and the huge value must still give a
    // clean message.
    const Case cases[] = {
        {"missing far picture", targa(16, 16), "", "1", 1, "far.tga", "cannot be opened"},
        {"far picture not a Targa", targa(16, 16), "some text", "1", 1, "far.tga", "not a Targa"},
        {"far picture not in the spray's proportions", targa(16, 16), targa(32, 16), "1", 1,
         "far.tga", "must reduce to the 8 x 8 pixels of level 1"},
        {"far picture smaller than the level", targa(16, 16), targa(4, 4), "1", 1, "far.tga",
         "must reduce to the 8 x 8 pixels"},
        {"far picture side not a power of two", targa(16, 16), targa(24, 24), "1", 1, "far.tga",
         "powers of two"},
        {"near side not a power of two", targa(12, 16), targa(16, 16), "1", 1, "spray.tga",
         "powers of two"},
        {"level beyond the smallest", targa(16, 8), targa(16, 8), "5", 2, "-fadelevel 5",
         "the largest allowed is 4"},
        {"level far beyond the smallest", targa(1, 1), targa(1, 1), "999999999", 2,
         "-fadelevel 999999999", "the largest allowed is 0"},
    };
    const std::string old = "the spray of an earlier build";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the whole tree keeps a far.tga written by one case from reaching the next,
        // which the missing-picture case depends on.
        fs::remove_all(work.path() / "hl2");
        testing::writeFile(work.path() / kSource / "spray.tga", c.near);
        if (!c.far.empty())
            testing::writeFile(work.path() / kSource / "far.tga", c.far);
        // A stale output is put in place first, so the test can show that a refused build leaves
        // it untouched.
        testing::writeFile(work.path() / kOutput, old);
        const auto run = vtex({"-fade", kFar, "-fadelevel", c.level}, "spray.tga");
        EXPECT_EQ(run.exitCode, c.exitCode);
        // rfind with position 0 is a starts-with test: the message must begin with the program
        // prefix.
        EXPECT_EQ(run.err.rfind("vtex: ", 0), 0u) << run.err;
        // Exactly one newline means the error is a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(testing::readFile(work.path() / kOutput), old);
    }
}

} // namespace
} // namespace tavrix::compiler
