#include "app/ui/FitWindow.h"
#include "app/ui/SingleFitWindow.h"

#include "info/AnimationPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace tavrix::app {
namespace {

enum Column { kSize, kStep, kFrames, kBytes, kSpeed };

// 30 frames of a GIF at 25 frames a second (1.2 s), as they stand: 512 x 512 each; measured
// against 120 KB, the limit of older games, as last chosen.
FitRequest thirtyGifFrames() {
    FitRequest request;
    request.olderGamesLimit = true;
    for (int i = 0; i < 30; ++i)
        request.entries.push_back("/gone/frame" + std::to_string(i) + ".gif");
    request.asIs = {request.entries, 512, 512};
    request.delays = std::vector<std::uint16_t>(30, 4);
    return request;
}

class FitWindowTest : public ::testing::Test {
protected:
    std::string cellText(int row, int column) {
        return window.table()->item(row, column)->text().toStdString();
    }
    static std::string bytes(std::int64_t count) {
        return QLocale().toString(static_cast<qlonglong>(count)).toStdString();
    }

    config::IniFile texts{std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini"};
    FitWindow window{texts, thirtyGifFrames()};
};

// One line for each frame size, then the animation as it is; the default line is selected and
// plays.
TEST_F(FitWindowTest, ListsTheLinesWithTheirSpeedsAndSelectsTheDefault) {
    QTableWidget* table = window.table();
    ASSERT_EQ(table->rowCount(), 6);
    const std::vector<std::vector<std::string>> expected{
        {"256 x 256", "1", bytes(87600), "plays at 6.0 x"},
        {"128 x 128", "5", bytes(109552), "plays at 1.2 x"},
        {"64 x 64", "15", bytes(82512), "plays at 0.4 x"},
        {"32 x 32", "30", bytes(41952), "plays at 0.2 x"},
        {"16 x 16", "30", bytes(11232), "plays at 0.2 x"},
        {"As it is: 512 x 512", "30", bytes(10486752), "plays at 0.2 x"}};
    for (int row = 0; row < 6; ++row) {
        const std::vector<std::string> shown{cellText(row, kSize), cellText(row, kFrames),
                                             cellText(row, kBytes), cellText(row, kSpeed)};
        EXPECT_EQ(shown, expected[static_cast<std::size_t>(row)]) << "row " << row;
    }
    EXPECT_EQ(window.stepBox(2)->value(), 2);
    EXPECT_EQ(window.table()->item(5, kBytes)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(window.selectedLine(), (sizing::FitLine{64, 2, 15, 82512}));
    EXPECT_TRUE(window.useButton()->isEnabled());
    EXPECT_FALSE(window.asIsButton()->isVisibleTo(&window));
    EXPECT_FALSE(window.nothingFitsLabel()->isVisibleTo(&window));

    window.table()->selectRow(5);
    EXPECT_EQ(window.selectedLine(), std::nullopt);
    EXPECT_FALSE(window.useButton()->isEnabled());
}

// A larger step always fits: the line's frames, bytes and speed follow it; a smaller one than
// the line's own is not offered.
TEST_F(FitWindowTest, RaisingAStepUpdatesItsLine) {
    QSpinBox* step = window.stepBox(2);
    EXPECT_EQ(step->minimum(), 2);
    EXPECT_EQ(step->maximum(), 30);
    step->setValue(3);
    EXPECT_EQ(cellText(2, kFrames), "10");
    EXPECT_EQ(cellText(2, kBytes), bytes(192 + 10 * 5488));
    EXPECT_EQ(cellText(2, kSpeed), "plays at 0.6 x");
    EXPECT_EQ(window.selectedLine(), (sizing::FitLine{64, 3, 10, 192 + 10 * 5488}));
    step->setValue(1);
    EXPECT_EQ(window.selectedLine()->step, 2);
}

TEST_F(FitWindowTest, TheLimitOfTheChosenGameGivesItsOwnTable) {
    EXPECT_EQ(window.limitBox()->currentText(), "120 KB, older games");
    window.limitBox()->setCurrentIndex(0);
    EXPECT_EQ(window.limitBox()->currentText(), "512 KB, the chosen game's limit");
    EXPECT_EQ(window.choices().limit(), sizing::kGameClientLimit);
    EXPECT_FALSE(window.olderGamesLimit());
    EXPECT_EQ(cellText(0, kSize), "512 x 512"); // one frame of 512 x 512 fits
    EXPECT_EQ(cellText(2, kFrames), "15");      // 128 x 128 every second frame
    EXPECT_EQ(window.selectedLine(), (sizing::FitLine{128, 2, 15, 192 + 15 * 21872}));
}

// Without a choice made before, the window opens at the chosen game's limit.
TEST(FitWindowLimit, OpensAtTheChosenGamesLimit) {
    config::IniFile texts{std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini"};
    FitRequest request = thirtyGifFrames();
    request.olderGamesLimit = false;
    request.gameLimit = 300000;
    const FitWindow window(texts, request);
    EXPECT_EQ(window.limitBox()->currentText(), "292 KB, the chosen game's limit");
    EXPECT_EQ(window.choices().limit(), 300000);
}

// The single sprays' page says a number of bytes as the language does, not with the column head
// "Bytes".
TEST(SingleFitWindow, SaysTheBytesInThePlayersLanguage) {
    const config::IniFile russian{std::string(TAVRIX_SOURCE_DIR) +
                                  "/resources/languages/russian.ini"};
    const SingleFitWindow window(
        SingleFitModel(russian, {{0, "/gone/wide.png", {1024, 512}}}, 524288, false));
    EXPECT_EQ(window.table()->item(0, 1)->text().toStdString(), "512 x 256, 174928 байт");
    EXPECT_EQ(window.asIsBox(0)->text().toStdString(), "1024 x 512, 699216 байт");
}

// The single sprays' page shows what its model says: the limit box fits the pictures anew, and
// the boxes ticked are the pictures built as they are.
TEST(SingleFitWindow, TheLimitChosenFitsThePicturesAnew) {
    const config::IniFile texts{std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini"};
    SingleFitWindow window(SingleFitModel(
        texts, {{0, "/gone/photo.jpg", {4032, 3024}}, {1, "/gone/square.png", {512, 512}}}, 524288,
        false));
    EXPECT_EQ(window.limitBox()->currentText(), "512 KB, the chosen game's limit");
    ASSERT_EQ(window.table()->rowCount(), 1);
    EXPECT_EQ(window.table()->item(0, 1)->text().toStdString(), "512 x 256, 174928 bytes");

    window.limitBox()->setCurrentIndex(1);
    EXPECT_TRUE(window.model().olderGamesLimit());
    EXPECT_TRUE(window.intro()->text().contains("122880 bytes"));
    ASSERT_EQ(window.table()->rowCount(), 2);
    EXPECT_EQ(window.table()->item(0, 1)->text().toStdString(), "256 x 128, 43856 bytes");
    EXPECT_EQ(window.table()->item(1, 0)->text().toStdString(), "square.png");
    window.asIsBox(1)->setChecked(true);
    EXPECT_EQ(window.asIs(QDialog::Accepted, 2), (std::vector<bool>{false, true}));
    EXPECT_EQ(window.asIs(QDialog::Rejected, 2), std::nullopt);
}

// What each way out of the window leaves in the settings; only a line changes the animation.
TEST_F(FitWindowTest, TheWindowEndsWithALineAsItIsOrCancelled) {
    const struct {
        const char* what;
        std::function<void(FitWindow&)> answer;
        FitOutcome outcome;
        int frameSize;
        int step;
        bool olderGames;
    } cases[] = {
        {"the default line", [](FitWindow& w) { w.useButton()->click(); }, FitOutcome::LineUsed, 64,
         2, true},
        {"a line at the game's limit",
         [](FitWindow& w) {
             w.limitBox()->setCurrentIndex(0);
             w.useButton()->click();
         },
         FitOutcome::LineUsed, 128, 2, false},
        {"as it is", [](FitWindow& w) { w.asIsButton()->click(); }, FitOutcome::BuildAsIs, 0, 1,
         true},
        {"cancelled", [](FitWindow& w) { w.reject(); }, FitOutcome::Cancelled, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnimationSettings settings{true, 0, 1, sizing::kGameClientLimit, true};
        FitRequest request = thirtyGifFrames();
        request.offerBuildAsIs = true;
        FitWindow window(texts, request);
        window.open();
        c.answer(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(
            fitOutcome(window.model(), fitEnding(window.result()), window.selectedRow(), settings),
            c.outcome);
        EXPECT_EQ(settings.chosenFrameSize, c.frameSize);
        EXPECT_EQ(settings.frameStep, c.step);
        EXPECT_EQ(settings.olderGamesLimit, c.olderGames);
    }
}

} // namespace
} // namespace tavrix::app
