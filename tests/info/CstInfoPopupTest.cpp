#include "info/CstInfoPopup.h"
#include "config/IniFile.h"

#include "PictureFiles.h"
#include "PictureMaking.h"
#include "TempDir.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace tavrix::info {
namespace {

using testing::PictureFormat;

class InfoPopup : public ::testing::Test {
protected:
    InfoPopup() {
        // Some captions only, the lines' units and the English names of formats.
        const std::string english =
            testing::readFile(std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini");
        const std::size_t formats = english.find("[FORMATS]");
        testing::writeFile(program.file("language.ini"),
                           "[INFOPOPUP]\nStatic_Type=Type:\n"
                           "Static_Width=Width:\n"
                           "Static_NewSize=New Size:\n"
                           "PixelLine=%1 px (%2 px)\nSizeLine=%1 KB (%2 KB)\n" +
                               english.substr(formats, english.find("\n[", formats) - formats));
        testing::saveBlankPicture(pictures.file("wide.png"), PictureFormat::Png, 300, 200);
    }

    // A popup for the picture, as the frame list opens it.
    QPointer<CstInfoPopup> open(const std::string& path, bool animationMode, int chosenFrameSize,
                                std::int64_t limit = 524288) {
        auto* popup = new CstInfoPopup(captions(), &owner);
        popup->showFrame(path, settings(animationMode, chosenFrameSize, limit), {1, {300, 200}});
        popup->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return popup->filled(); }));
        return popup;
    }

    static app::AnimationSettings settings(bool animationMode, int chosenFrameSize,
                                           std::int64_t limit = 524288) {
        app::AnimationSettings settings;
        settings.animationMode = animationMode;
        settings.chosenFrameSize = chosenFrameSize;
        settings.gameLimit = limit;
        return settings;
    }

    InfoPopupCaptions captions() const {
        return InfoPopupCaptions::read(config::IniFile(program.file("language.ini")));
    }

    static QStringList labelTexts(const CstInfoPopup& popup) {
        QStringList texts;
        for (const QLabel* label : popup.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    testing::TempDir program;
    testing::TempDir pictures;
    QWidget owner;
};

TEST_F(InfoPopup, ShowsTheSpraySidesAndThePredictionOutsideAnimationMode) {
    const QPointer<CstInfoPopup> popup = open(pictures.file("wide.png"), false, 64);
    EXPECT_EQ(popup->pathText().toStdString(), pictures.file("wide.png"));
    EXPECT_EQ(popup->formatText(), "PNG");
    EXPECT_EQ(popup->widthText(), "300 px (256 px)");
    EXPECT_EQ(popup->heightText(), "200 px (256 px)");
    EXPECT_TRUE(popup->sizeText().endsWith(" KB (86 KB)")) << popup->sizeText().toStdString();
    EXPECT_TRUE(popup->hasPreview());
    // The chosen size cannot be changed outside animation mode.
    EXPECT_TRUE(popup->newSizeBox()->isHidden());
    EXPECT_TRUE(popup->newSizeCaption()->isHidden());
    // Captions from the program's language file; a missing key leaves its caption empty.
    const QStringList texts = labelTexts(*popup);
    EXPECT_TRUE(texts.contains("Type:"));
    EXPECT_TRUE(texts.contains("Width:"));
    EXPECT_FALSE(texts.contains("Höhe:"));
    EXPECT_FALSE(texts.contains("Größe:"));
    delete popup;
}

TEST_F(InfoPopup, ChoosingANewSizeReplacesBothDimensionLinesAndUpdatesTheSize) {
    const QPointer<CstInfoPopup> popup = open(pictures.file("wide.png"), true, 64);
    EXPECT_EQ(popup->widthText(), "300 px (64 px)");
    EXPECT_EQ(popup->heightText(), "200 px (64 px)");
    const QString sizeLine = popup->sizeText();
    EXPECT_TRUE(sizeLine.endsWith(" KB (6 KB)")) << sizeLine.toStdString();
    QComboBox* box = popup->newSizeBox();
    ASSERT_FALSE(box->isHidden());
    EXPECT_EQ(box->currentIndex(), -1);
    ASSERT_EQ(box->count(), 10);
    EXPECT_EQ(box->itemText(0), " 1x1");
    EXPECT_EQ(box->itemText(9), " 512x512"); // one frame of it fits 512 KiB

    QSignalSpy chosen(popup.data(), &CstInfoPopup::frameSizeChosen);
    box->setCurrentIndex(box->findText(" 256x256"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toInt(), 256);
    EXPECT_EQ(popup->widthText(), "--> 256");
    EXPECT_EQ(popup->heightText(), "--> 256");
    EXPECT_TRUE(popup->sizeText().endsWith(" KB (86 KB)")) << popup->sizeText().toStdString();
    delete popup;
}

// The size line turns red only when the spray, as Create builds it, is over the chosen limit (a
// single spray is fitted under it), and the box offers only sizes of which one frame fits.
TEST_F(InfoPopup, ThePredictionAndTheSizesFollowTheChosenLimit) {
    const struct {
        bool animationMode;
        int chosen;
        std::int64_t limit;
        bool over;
        int sizes;
    } cases[] = {
        {false, 0, 524288, false, 10}, // 256 x 256: 87,600 bytes
        {false, 0, 80000, false, 8},   // fitted to 128 x 128
        {true, 0, 524288, false, 10},  // one frame of 256 x 256
        {true, 256, 80000, true, 8},   {true, 64, 80000, false, 8},
        {true, 0, 122880, false, 9}, // the 512 x 512 frame (349,744 bytes) is not offered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const QPointer<CstInfoPopup> popup =
            open(pictures.file("wide.png"), c.animationMode, c.chosen, c.limit);
        EXPECT_EQ(popup->predictionOverLimit(), c.over);
        EXPECT_EQ(popup->newSizeBox()->count(), c.sizes);
        delete popup;
    }
}

// The picture is read on another thread: the popup is up with its path at once, its lines come
// when the reading is done, and a size picked before that stays in the two dimension lines.
TEST_F(InfoPopup, ReadsThePictureWithoutHoldingTheWindow) {
    auto* popup = new CstInfoPopup(captions(), &owner);
    popup->showFrame(pictures.file("wide.png"), settings(true, 0), {1, {300, 200}});
    popup->show();
    EXPECT_FALSE(popup->filled());
    EXPECT_EQ(popup->pathText().toStdString(), pictures.file("wide.png"));
    EXPECT_TRUE(popup->widthText().isEmpty());
    popup->newSizeBox()->setCurrentIndex(popup->newSizeBox()->findText(" 64x64"));
    QSignalSpy filled(popup, &CstInfoPopup::frameFilled);
    ASSERT_TRUE(filled.wait());
    EXPECT_EQ(popup->formatText(), "PNG");
    EXPECT_EQ(popup->widthText(), "--> 64");
    EXPECT_EQ(popup->heightText(), "--> 64");
    EXPECT_TRUE(popup->hasPreview());
    delete popup;
}

TEST_F(InfoPopup, NamesTheFormatAndLeavesTheRestEmptyForPicturesItCannotLoad) {
    testing::savePicture(pictures.file("frame.gif"), PictureFormat::Gif, {{testing::kRed}});
    testing::savePicture(pictures.file("frame.tga"), PictureFormat::Targa, {{testing::kRed}});
    testing::writeFile(pictures.file("notes.xyz"), "no picture here");
    testing::writeFile(pictures.file("broken.png"), "no PNG either");
    const struct {
        std::string name;
        QString format;
        bool loaded;
    } cases[] = {
        {"frame.gif", "GIF", true},
        {"frame.tga", "TARGA", true},
        {"notes.xyz", "UNKNOWN", false},
        {"broken.png", "UNKNOWN", false}, // the content decides, not the name
    };
    for (const auto& c : cases) {
        const QPointer<CstInfoPopup> popup = open(pictures.file(c.name), true, 0);
        EXPECT_EQ(popup->formatText(), c.format) << c.name;
        EXPECT_EQ(popup->hasPreview(), c.loaded) << c.name;
        EXPECT_EQ(popup->widthText().isEmpty(), !c.loaded) << c.name;
        EXPECT_EQ(popup->heightText().isEmpty(), !c.loaded) << c.name;
        EXPECT_EQ(popup->sizeText().isEmpty(), !c.loaded) << c.name;
        delete popup;
    }
}

TEST_F(InfoPopup, AClickOnItsSurfaceClosesAndDeletesIt) {
    const QPointer<CstInfoPopup> popup = open(pictures.file("wide.png"), true, 0);
    // A click on a line passes through to the popup; the combo box keeps its own.
    QTest::mouseClick(popup->newSizeBox(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(popup);
    QLabel* formatLine = nullptr;
    for (QLabel* label : popup->findChildren<QLabel*>()) {
        if (label->text() == "PNG")
            formatLine = label;
    }
    ASSERT_NE(formatLine, nullptr);
    QTest::mouseClick(formatLine, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popup);
}

// A phone's photo stored turned, with the EXIF orientation that turns it upright: the lines and
// the preview show it as a viewer does.
TEST_F(InfoPopup, ShowsATurnedPhotoUpright) {
    const std::string quarters = pictures.file("quarters.png");
    testing::writeQuarters(quarters, 64, 32);
    const std::string photo = pictures.file("photo.jpg");
    ASSERT_TRUE(testing::imageMagick({quarters, "-rotate", "90", "-quality", "95", photo}));
    testing::writeFile(photo, testing::withExifOrientation(testing::readFile(photo), 8));
    const QPointer<CstInfoPopup> popup = open(photo, false, 0);
    EXPECT_EQ(popup->widthText(), "64 px (64 px)");
    EXPECT_EQ(popup->heightText(), "32 px (32 px)");
    ASSERT_TRUE(popup->hasPreview());
    const QImage preview = popup->previewPixmap().toImage();
    const QColor topLeft =
        preview.pixelColor(CstInfoPopup::kPreviewWidth / 4, CstInfoPopup::kPreviewHeight / 4);
    EXPECT_GT(topLeft.red(), 200);
    EXPECT_LT(topLeft.blue(), 60);
    delete popup;
}

// A picture above the limit shows its size, sides of 0 px that no spray can have, and why.
TEST_F(InfoPopup, APictureAboveTheLimitShowsItsSizeAndWhyItCannotBeBuilt) {
    const std::string huge = pictures.file("huge.png");
    testing::saveBlankPicture(huge, PictureFormat::Png, 4, 4);
    testing::claimSize(huge, 20000, 300);
    const QPointer<CstInfoPopup> popup = open(huge, false, 0);
    EXPECT_EQ(popup->formatText(), "PNG");
    EXPECT_EQ(popup->widthText(), "20000 px (0 px)");
    EXPECT_EQ(popup->heightText(), "300 px (0 px)");
    EXPECT_TRUE(popup->sizeText().endsWith(" KB (0 KB)")) << popup->sizeText().toStdString();
    EXPECT_FALSE(popup->hasPreview());
    EXPECT_EQ(popup->toolTip().toStdString(),
              huge + ": the picture is 20000 x 300 pixels, more than 16384 pixels a side or 128 "
                     "megapixels");
    delete popup;
}

} // namespace
} // namespace tavrix::info
