#include "app/cli/Command.h"
#include "app/presenters/AnimationSize.h"
#include "app/presenters/FitWindowModel.h"
#include "app/presenters/GaugePresenter.h"
#include "app/presenters/InfoPopupPresenter.h"
#include "app/presenters/SingleFitModel.h"
#include "picture/PictureHeader.h"
#include "sizing/FileSize.h"

#include "CreateCommandFixture.h"
#include "PictureMaking.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Every place that shows a spray's size says what the build then makes, to the byte: the popup,
// the gauge, the fit pages, `create --dry-run` and the texture file itself.
namespace tavrix::app {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kGame = 524288;
constexpr std::int64_t kOlder = 122880;

struct Picture {
    std::string name;
    int width;
    int height;
};

struct Case {
    const char* what;
    std::vector<Picture> pictures;
    bool animated;
    bool olderGames;    // 120 KB chosen (--fit-limit 122880)
    int frameSize = 0;  // --frame-size
    bool fit = false;   // --fit
    std::string spray;  // the .vtf made
    int width, height;  // its sides
    std::int64_t bytes; // its size
};

const Case kCases[] = {
    {"a phone photo under the game's limit",
     {{"photo.jpg", 4032, 3024}},
     false,
     false,
     0,
     false,
     "photo.vtf",
     512,
     256,
     174928},
    {"the photo under 120 KB",
     {{"photo.jpg", 4032, 3024}},
     false,
     true,
     0,
     false,
     "photo.vtf",
     256,
     128,
     43856},
    {"a 512 x 512 picture fits the game as it is",
     {{"square.png", 512, 512}},
     false,
     false,
     0,
     false,
     "square.vtf",
     512,
     512,
     349744},
    {"and is fitted under 120 KB",
     {{"square.png", 512, 512}},
     false,
     true,
     0,
     false,
     "square.vtf",
     256,
     256,
     87600},
    {"three 512 x 256 frames pass the game's limit",
     {{"a.png", 512, 256}, {"b.png", 512, 256}, {"c.png", 512, 256}},
     true,
     false,
     0,
     false,
     "a_ani.vtf",
     512,
     256,
     524528},
    {"at a chosen frame size they fit",
     {{"a.png", 512, 256}, {"b.png", 512, 256}, {"c.png", 512, 256}},
     true,
     false,
     128,
     false,
     "a_ani.vtf",
     128,
     128,
     65808},
    {"fitted to 120 KB",
     {{"a.png", 512, 256}, {"b.png", 512, 256}, {"c.png", 512, 256}},
     true,
     true,
     0,
     true,
     "a_ani.vtf",
     128,
     128,
     65808},
};

class SizeAgreement : public testing::CreateCommandFixture {
protected:
    int create(const Case& c, const std::vector<std::string>& paths, bool dryRun) {
        std::vector<std::string> arguments;
        if (dryRun)
            arguments.push_back("--dry-run");
        if (c.animated)
            arguments.push_back("--animated");
        if (c.frameSize > 0)
            arguments.insert(arguments.end(), {"--frame-size", std::to_string(c.frameSize)});
        if (c.fit)
            arguments.push_back("--fit");
        if (c.olderGames)
            arguments.insert(arguments.end(), {"--fit-limit", std::to_string(kOlder)});
        arguments.insert(arguments.end(), paths.begin(), paths.end());
        return run(arguments);
    }
};

const config::IniFile& english() {
    static const config::IniFile file(std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini");
    return file;
}

// What the popup knows of a picture once it has been read; the sides come from the header.
picture::FrameInspection inspected(const std::string& path) {
    const picture::PictureHeader header = picture::readPictureHeader(path);
    picture::FrameInspection picture;
    picture.format = header.format;
    picture.loaded = !header.problem || header.tooLarge;
    picture.tooLarge = header.tooLarge;
    picture.width = header.width;
    picture.height = header.height;
    return picture;
}

// The dialog's settings after the same choices: the frame size, the limit, and a fit line.
AnimationSettings dialogSettings(const Case& c, const FitWindowModel& fit) {
    AnimationSettings settings;
    settings.animationMode = c.animated;
    settings.chosenFrameSize = c.frameSize;
    settings.gameLimit = kGame;
    settings.olderGamesLimit = c.olderGames;
    if (c.fit) {
        EXPECT_EQ(fitOutcome(fit, FitEnding::LineChosen, fit.defaultRow(), settings),
                  FitOutcome::LineUsed);
    }
    return settings;
}

TEST_F(SizeAgreement, PopupGaugeFitPagesDryRunAndBuildAgreeToTheByte) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> paths;
        for (const Picture& p : c.pictures)
            paths.push_back(picture(p.name, p.width, p.height));
        const int entries = static_cast<int>(paths.size());
        const sizing::PictureSides first{c.pictures[0].width, c.pictures[0].height};

        const sizing::SpraySides rule = sizing::ruleSides(first);
        FitRequest request;
        request.entries = paths;
        request.asIs = {paths, rule.width, rule.height};
        request.gameLimit = kGame;
        request.olderGamesLimit = c.olderGames;
        FitWindowModel fit(english(), request);
        const AnimationSettings settings = dialogSettings(c, fit);
        const bool over = c.bytes > (c.olderGames ? kOlder : kGame);

        InfoPopupPresenter popup(english(), settings, {entries, first});
        popup.pictureRead(inspected(paths[0]), sizing::fileSizeOf(paths[0]));
        EXPECT_EQ(popup.spray().bytes, c.bytes);
        EXPECT_EQ(popup.spray().sides, (sizing::SpraySides{c.width, c.height}));
        EXPECT_EQ(popup.state().sizeOverLimit, over);

        if (c.animated) {
            const GaugeState gauge = gaugeState(animationSize(settings, entries, first), true);
            EXPECT_EQ(gauge.bytes, c.bytes);
            EXPECT_EQ(gauge.markerShown, over);
            if (c.fit) {
                EXPECT_EQ(fit.line(fit.defaultRow())->bytes, c.bytes);
            } else if (c.frameSize == 0) {
                EXPECT_EQ(fit.rows().back().bytes, c.bytes);
            }
        } else {
            SingleFitModel page(english(), sizedPictures(paths), kGame, c.olderGames);
            const std::string sides = std::to_string(c.width) + " x " + std::to_string(c.height);
            if (!page.rows().empty()) {
                EXPECT_EQ(page.rows()[0].fitted, sides + ", " + std::to_string(c.bytes) + " bytes");
            }
        }

        const std::string line = c.spray + ": " + std::to_string(c.width) + " x " +
                                 std::to_string(c.height) + ", " + std::to_string(c.bytes) +
                                 " bytes (limit " + std::to_string(c.olderGames ? kOlder : kGame) +
                                 ")\n";
        EXPECT_EQ(create(c, paths, true), over ? kExitFailed : kExitOk);
        EXPECT_EQ(output, line);
        EXPECT_FALSE(fs::exists(spray(c.spray)));

        EXPECT_EQ(create(c, paths, false), over ? kExitFailed : kExitOk);
        ASSERT_TRUE(fs::exists(spray(c.spray)));
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(spray(c.spray))), c.bytes);
        fs::remove(spray(c.spray));
    }
}

// The dry run reads headers, not pixels: a PNG whose header claims 4032 x 3024 over a few pixels
// is planned from the header alone. A picture that cannot be read gets its failure line, the
// other sprays their lines, and the status says not everything would be made; nothing is built.
TEST_F(SizeAgreement, TheDryRunReadsHeadersAndNamesWhatTheBuildWouldRefuse) {
    const std::string claimed = picture("claimed.png", 8, 8);
    testing::claimSize(claimed, 4032, 3024);
    const std::string broken = (root.path() / "pictures" / "broken.png").string();
    testing::writeFile(broken, "no PNG here");
    const std::string small = picture("small.png", 100, 100);

    EXPECT_EQ(run({"--dry-run", claimed, small}), kExitOk);
    EXPECT_EQ(output, "claimed.vtf: 512 x 256, 174928 bytes (limit 524288)\n"
                      "small.vtf: 128 x 128, 22064 bytes (limit 524288)\n");
    EXPECT_EQ(prompt.texts().front(),
              "fit: " + claimed + ": 512 x 256, 174928 bytes (limit 524288)");

    EXPECT_EQ(run({"--dry-run", broken, small}), kExitFailed);
    EXPECT_EQ(output, "small.vtf: 128 x 128, 22064 bytes (limit 524288)\n");
    EXPECT_EQ(prompt.texts().back().rfind(broken + ": ", 0), 0u) << prompt.texts().back();

    // As it is, the claimed photo would be over the limit; a far picture changes no size.
    EXPECT_EQ(run({"--dry-run", "--as-is", "--fade", small, claimed}), kExitFailed);
    EXPECT_EQ(output, "claimed.vtf: 4096 x 2048, 11184976 bytes (limit 524288)\n");
    EXPECT_FALSE(fs::exists(spray("claimed.vtf")));
    EXPECT_FALSE(fs::exists(spray("small.vtf")));
}

// Each storage is fitted to the largest sides it allows, and the dry run and the build agree on
// its bytes; a storage the command does not know is a usage error.
TEST_F(SizeAgreement, EachFormatIsFittedByItsOwnBytesInTheDryRunAndTheBuild) {
    const std::string photo = picture("photo.png", 400, 300);
    const struct {
        const char* format;
        const char* line;
    } cases[] = {
        {"standard", "photo.vtf: 256 x 128, 43856 bytes (limit 122880)\n"},
        {"sharp", "photo.vtf: 128 x 64, 43820 bytes (limit 122880)\n"},
        {"opaque", "photo.vtf: 512 x 256, 87528 bytes (limit 122880)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(run({"--dry-run", "--format", c.format, "--fit-limit", "122880", photo}),
                  kExitOk);
        EXPECT_EQ(output, c.line);
        ASSERT_EQ(run({"--format", c.format, "--fit-limit", "122880", photo}), kExitOk);
        const std::string line = c.line;
        const std::size_t bytes = std::stoul(line.substr(line.find(", ") + 2));
        EXPECT_EQ(fs::file_size(spray("photo.vtf")), bytes);
    }
    EXPECT_EQ(run({"--format", "dxt5", photo}), kExitUsage);
}

} // namespace
} // namespace tavrix::app
