// Fading sprays through the real build path and the real compiler: every mip level read back with
// the compiler's reader and compared with the picture it must show.
#include "PictureFiles.h"
#include "SprayBuildFixture.h"
#include "compiler/MipChain.h"
#include "compiler/VtfReader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrix::spray {
namespace {

// Two halves side by side, left and right, as 0xAARRGGBB: two colours a DXT block holds exactly
// at every level, so that the levels read back as they were made.
struct Halves {
    std::uint32_t left;
    std::uint32_t right;
};
constexpr Halves kBlackWhite{0xff000000, 0xffffffff};
constexpr Halves kRedBlue{0xffff0000, 0xff0000ff};
// The far picture: the near one mirrored, differing from it in every pixel.
constexpr Halves kWhiteBlack{0xffffffff, 0xff000000};

// Column x takes the left colour when x < width / 2. A one-pixel-wide picture also takes the left
// colour, since width / 2 is 0 and would otherwise give it the right.
std::uint32_t halvesColour(const Halves& halves, int x, int width) {
    return x < width / 2 || width == 1 ? halves.left : halves.right;
}

// The same halves as a compiler::Image, whose pixel bytes run R, G, B, A, unpacked from the ARGB
// word.
compiler::Image halvesImage(int width, int height, const Halves& halves) {
    compiler::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = halvesColour(halves, x, width);
            std::uint8_t* pixel = image.pixel(x, y);
            pixel[0] = std::uint8_t(argb >> 16);
            pixel[1] = std::uint8_t(argb >> 8);
            pixel[2] = std::uint8_t(argb);
            pixel[3] = std::uint8_t(argb >> 24);
        }
    }
    return image;
}

// Peak signal-to-noise ratio of the colours, in dB; 99 for equal pictures.
double psnr(const compiler::Image& a, const compiler::Image& b) {
    // Pictures of different sides count as wholly unlike.
    if (a.width != b.width || a.height != b.height)
        return 0;
    double squares = 0;
    // Alpha is every fourth byte and is skipped, so only colour counts.
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        if (i % 4 == 3)
            continue;
        const double difference = double(a.rgba[i]) - double(b.rgba[i]);
        squares += difference * difference;
    }
    // The mean is taken over three colour channels per pixel, and the peak is 255². For example, a
    // mean of 650.25 is 255²/100 and gives 20 dB. Equal pictures would divide by zero, so they get
    // 99 instead.
    const double mean = squares / double(a.rgba.size() / 4 * 3);
    return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

// The whole file as bytes, one per char, for the VTF reader.
std::vector<std::byte> fileBytes(const std::string& path) {
    const std::string text = testing::readFile(path);
    std::vector<std::byte> bytes(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = std::byte(text[i]);
    return bytes;
}

class FadingSprayBuild : public SprayBuildFixture {
protected:
    // Writes a square PNG of the given halves into the pictures folder and returns its path. Each
    // row is a list of ARGB words as halvesColour gives them.
    std::string halvesPicture(const std::string& name, int side, const Halves& halves) {
        const std::string path = (pictures / name).string();
        fs::create_directories(pictures);
        std::vector<std::vector<std::uint32_t>> rows(static_cast<std::size_t>(side));
        for (auto& row : rows) {
            for (int x = 0; x < side; ++x)
                row.push_back(halvesColour(halves, x, side));
        }
        testing::savePicture(path, testing::PictureFormat::Png, rows);
        return path;
    }

    // Checks every level of every frame: below `level` the frame's own picture, from it on the
    // far one, each reduced as the compiler's mip filter reduces a picture, and each level
    // much nearer the picture it must show than the other one where the two differ.
    void expectLevels(const std::string& vtf, const std::vector<Halves>& frames, int level) {
        const std::vector<std::byte> data = fileBytes(vtf);
        const auto header = compiler::readVtfHeader(data);
        ASSERT_TRUE(header.ok()) << header.failure().reason;
        ASSERT_EQ(header.value().frames, static_cast<int>(frames.size()));
        const int width = header.value().width;
        const int height = header.value().height;
        // The far chain is built at the spray's own sides, so its length is the number of levels
        // the spray must have. The far picture's file size does not matter.
        const std::vector<compiler::Image> far =
            compiler::buildMipChain(halvesImage(width, height, kWhiteBlack));
        ASSERT_EQ(header.value().mipCount, static_cast<int>(far.size()));
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const std::vector<compiler::Image> near =
                compiler::buildMipChain(halvesImage(width, height, frames[frame]));
            for (int mip = 0; mip < header.value().mipCount; ++mip) {
                const auto decoded =
                    compiler::decodeVtfFrame(data, header.value(), mip, static_cast<int>(frame));
                ASSERT_TRUE(decoded.ok()) << decoded.failure().reason;
                // Levels from `level` on must show the far picture, and those below it the frame's
                // own.
                const bool showsFar = mip >= level;
                const double shown = psnr(decoded.value(), showsFar ? far[mip] : near[mip]);
                const double other = psnr(decoded.value(), showsFar ? near[mip] : far[mip]);
                // Every level must reach 18 dB against the picture it shows. The 8 dB lead over
                // the other picture is asked only while the two pictures differ, below 30 dB. At
                // the 1 × 1 level, black|white and white|black both average to the same grey,
                // their PSNR is 99, and no lead can be asked.
                EXPECT_GT(shown, 18) << "level " << mip << " frame " << frame;
                if (psnr(near[mip], far[mip]) < 30) {
                    EXPECT_GT(shown, other + 8) << "level " << mip << " frame " << frame;
                }
            }
        }
    }
};

// The same 64 × 64 near picture is built with fade levels 1, 2 and 4. Each build replaces
// near.vtf, must be complete with no box, and must leave the work tree empty.
TEST_F(FadingSprayBuild, EveryLevelShowsTheNearPictureBelowTheLevelAndTheFarOneFromIt) {
    const std::string near = halvesPicture("near.png", 64, kBlackWhite);
    const std::string far = halvesPicture("far.png", 64, kWhiteBlack);
    for (const int level : {1, 2, 4}) {
        BuildRequest fading = request({near});
        fading.fades = {FadeChoice{far, level}};
        const BuildReport report = createSingleSprays(fading, languageReader, prompt);
        ASSERT_EQ(report.installed, std::vector<std::string>{spray("near.vtf")});
        EXPECT_TRUE(report.complete) << prompt.texts().size();
        expectLevels(spray("near.vtf"), {kBlackWhite}, level);
        EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
    }
}

// Three frames of two colourings share one far picture at level 3.
TEST_F(FadingSprayBuild, EveryFrameOfAnAnimationShowsTheOneFarPictureFromTheLevel) {
    const std::vector<std::string> frames{halvesPicture("a.png", 32, kBlackWhite),
                                          halvesPicture("b.png", 32, kRedBlue),
                                          halvesPicture("c.png", 32, kBlackWhite)};
    // The far picture is 128 × 128 while the frames are 32 × 32. expectLevels compares it at the
    // spray's sides, so it must be brought to them.
    const std::string far = halvesPicture("far.png", 128, kWhiteBlack);
    BuildRequest fading = request(frames);
    // The entry that carries the fade need not be the first.
    fading.fades = {std::nullopt, FadeChoice{far, 3}};
    const BuildReport report = createAnimatedSpray(fading, languageReader, prompt);
    ASSERT_EQ(report.installed, std::vector<std::string>{spray("a_ani.vtf")});
    expectLevels(spray("a_ani.vtf"), {kBlackWhite, kRedBlue, kBlackWhite}, 3);
}

// The plain spray is built alone and its bytes are kept. It is then built again after a fading
// spray in the same request and must match byte for byte.
TEST_F(FadingSprayBuild, APlainSprayBesideAFadingOneIsByteForByteAsWithoutIt) {
    const std::string plain = halvesPicture("plain.png", 64, kBlackWhite);
    ASSERT_EQ(single({plain}).installed.size(), 1u);
    const std::string alone = testing::readFile(spray("plain.vtf"));
    // The fading spray comes first: nothing of it may reach the plain one after it.
    BuildRequest both = request({halvesPicture("a.png", 64, kRedBlue), plain});
    // fades lines up with the pictures: the first gets the far picture at level 1, the second
    // none.
    both.fades = {FadeChoice{halvesPicture("far.png", 64, kWhiteBlack), 1}, std::nullopt};
    ASSERT_EQ(createSingleSprays(both, languageReader, prompt).installed.size(), 2u);
    EXPECT_EQ(testing::readFile(spray("plain.vtf")), alone);
}

TEST_F(FadingSprayBuild, TheCompilerGetsTheFarPictureOnceAndAPlainSprayNoFade) {
    const fs::path arguments = root.path() / "arguments";
    testing::useStandInCompiler(program, "printf '%s\\n' \"$*\" >> '" + arguments.string() +
                                             "'\nhead -c 1000 /dev/zero > "
                                             "hl2/materials/animated/spray.vtf");
    const std::string near = picture("near.png", 64, 64);
    const std::string far = picture("far.png", 300, 300);
    BuildRequest single = request({near, near});
    single.fades = {std::nullopt, FadeChoice{far, 2}};
    createSingleSprays(single, languageReader, prompt);
    BuildRequest animation = request({near, near});
    animation.fades = {FadeChoice{far, 1}};
    createAnimatedSpray(animation, languageReader, prompt);
    EXPECT_EQ(testing::readFile(arguments),
              "-nopause -mkdir -shader LightmappedGeneric hl2\\materialsrc\\animated\\spray.tga\n"
              "-nopause -mkdir -shader LightmappedGeneric -fade "
              "hl2\\materialsrc\\animated\\far.tga -fadelevel 2 "
              "hl2\\materialsrc\\animated\\spray.tga\n"
              "-nopause -mkdir -shader LightmappedGeneric -fade "
              "hl2\\materialsrc\\animated\\far.tga -fadelevel 1 "
              "hl2\\materialsrc\\animated\\spray.txt\n");
}

// Two ways a fade fails its spray. An unreadable far picture is reported against the far picture
// itself, with any reason. A level past the spray's last is reported against the near picture,
// with "level 4" in the reason. Either way nothing is installed, the old near.vtf stays and the
// work tree is emptied.
TEST_F(FadingSprayBuild, ABadFarPictureOrLevelFailsThatSprayAndKeepsTheOldOne) {
    const std::string near = picture("near.png", 8, 4);
    const std::string broken = (pictures / "broken.png").string();
    testing::writeFile(broken, "not a picture");
    const std::string far = picture("far.png", 8, 4);
    testing::writeFile(spray("near.vtf"), "old spray");
    const struct {
        FadeChoice fade;
        std::string failedFile;
        std::string reasonHas;
    } cases[] = {
        {{broken, 2}, broken, ""},
        // An 8 x 4 spray's smallest level (1 x 1) is level 3.
        {{far, 4}, near, "level 4"},
    };
    for (const auto& c : cases) {
        BuildRequest fading = request({near});
        fading.fades = {c.fade};
        const BuildReport report = createSingleSprays(fading, languageReader, prompt);
        EXPECT_TRUE(report.installed.empty());
        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_EQ(report.failures[0].file, c.failedFile);
        EXPECT_NE(report.failures[0].reason.find(c.reasonHas), std::string::npos)
            << report.failures[0].reason;
        EXPECT_EQ(testing::readFile(spray("near.vtf")), "old spray");
        EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
    }
}

} // namespace
} // namespace tavrix::spray
