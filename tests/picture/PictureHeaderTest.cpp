/*
 * Checks how picture files are measured and refused before decoding. readPictureHeader and
 * loadFrameImage must agree on the upright size, on the size limit and on the format, which is
 * told by content. Hand-built headers test each format's own size reader, sizeFromOwnHeader and
 * gifPictureSize, field by field. Refusals carry a reason that the Russian language file must
 * translate, keeping the file name and the numbers. The fuzz files are also run through the BMP
 * and GIF readers, and a TIFF read is checked to leave stderr empty.
 */
#include "picture/PictureHeader.h"
#include "config/LanguageTexts.h"
#include "decoder/FallbackDecoder.h"
#include "picture/BmpHeader.h"
#include "picture/FramePicture.h"
#include "picture/HeaderSizes.h"

#include "PictureMaking.h"
#include "SprayTree.h"
#include "TempDir.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace tavrix::picture {
namespace {

namespace fs = std::filesystem;

// Gives the string's characters as bytes to the readers that take platform::Bytes.
platform::Bytes bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

// A photo stored at 64 x 32 reads at the size a viewer shows for each EXIF orientation, from its
// header as from its pixels.
TEST(PictureHeader, EveryOrientationGivesTheUprightSizeFromHeaderAndPixels) {
    const testing::TempDir dir;
    const std::string stored = dir.file("stored.jpg");
    testing::writePicture(stored, 64, 32);
    // EXIF orientations 5 to 8 swap the sides, so those photos show 32 x 64; orientations 1 to 4
    // only mirror the picture or turn it a half, so they keep 64 x 32.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const std::string photo = dir.file("photo" + std::to_string(orientation) + ".jpg");
        // The eight files differ only in their EXIF orientation; the stored pixels are the same 64
        // x 32 in each.
        testing::writeFile(photo,
                           testing::withExifOrientation(testing::readFile(stored), orientation));
        const bool turned = orientation >= 5;
        const PictureHeader header = readPictureHeader(photo);
        ASSERT_FALSE(header.problem);
        EXPECT_EQ(header.width, turned ? 32 : 64);
        EXPECT_EQ(header.height, turned ? 64 : 32);
        // Decoding must turn the pixels the same way, or the image's size would differ from the
        // header's.
        const auto image = loadFrameImage(photo);
        ASSERT_TRUE(image.ok());
        EXPECT_EQ(image.value().width, header.width);
        EXPECT_EQ(image.value().height, header.height);
    }
}

// A small file that claims a huge picture is refused from its header, at once, naming the file
// and the size; the largest pictures within the limit are not.
TEST(PictureHeader, PicturesAboveTheLimitAreRefusedFromTheirHeader) {
    const testing::TempDir dir;
    // The limit is 16384 a side and 128 megapixels counted as 128 x 2^20. So 16384 x 8192, exactly
    // 134,217,728 pixels, passes, and 300 x 16384 has a side exactly at the limit and passes.
    // 16385 x 1 is one over a side, and 12000 x 12000 (144,000,000 pixels) is over the area.
    const struct {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        bool refused;
    } cases[] = {
        {"square.png", 20000, 20000, true},  {"side.png", 16385, 1, true},
        {"pixels.png", 12000, 12000, true}, // 144 megapixels
        {"largest.png", 16384, 8192, false}, {"panorama.jpg", 20000, 300, true},
        {"tall.jpg", 300, 16384, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.file(c.name);
        // A real 4 x 4 file whose header is then rewritten to claim the size, so any refusal must
        // come from the header and not from decoding.
        testing::writePicture(file, 4, 4);
        testing::claimSize(file, c.width, c.height);
        const PictureHeader header = readPictureHeader(file);
        // The claimed size is still reported when refused, since the message names it.
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
        EXPECT_EQ(header.tooLarge, c.refused);
        EXPECT_EQ(header.problem.has_value(), c.refused);
        if (!c.refused)
            continue;
        const std::string why = file + ": the picture is " + std::to_string(c.width) + " x " +
                                std::to_string(c.height) +
                                " pixels, more than 16384 pixels a side or 128 megapixels";
        EXPECT_EQ(header.problem->line(), why);
        // The build refuses it the same way, before decoding anything.
        const auto image = loadFrameImage(file);
        ASSERT_FALSE(image.ok());
        EXPECT_EQ(image.failure().line(), why);
    }
}

// Our own readers measure every format, within the same limit.
TEST(PictureHeader, OurOwnReadersMeasureGifTargaAndNewerBmp) {
    const testing::TempDir dir;
    const std::string tga = dir.file("wide.tga");
    // An 18-byte Targa header with every other field zero; byte 16 is the bits per pixel.
    std::string targa(18, '\0');
    targa[2] = 2;                         // true colour
    targa[12] = '\x01', targa[13] = 0x40; // 16385 wide
    targa[14] = 1;                        // 1 high
    targa[16] = 24;
    testing::writeFile(tga, targa);
    const std::string bmp = dir.file("wide.bmp");
    // A real BMP with a 124-byte header and 16385 columns, one over the side limit.
    testing::writeQuartersBmp(bmp, 124, 24, 16385, 2);
    const std::string gif = dir.file("wide.gif");
    // A GIF whose first image is 16385 wide; the explicit length of 29 keeps the zero bytes that a
    // C string would end at.
    testing::writeFile(gif, std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00"
                                        "\x2C\x00\x00\x00\x00\x01\x40\x01\x00\x00\x02\x02\x4C\x01"
                                        "\x00\x3B",
                                        29));
    // Each format is measured by the project's own reader, and each must report the size and the
    // too-large flag.
    for (const auto& [file, format] : {std::pair{tga, FIF_TARGA}, {bmp, FIF_BMP}, {gif, FIF_GIF}}) {
        SCOPED_TRACE(file);
        const PictureHeader header = readPictureHeader(file);
        EXPECT_EQ(header.format, format);
        EXPECT_EQ(header.width, 16385);
        EXPECT_TRUE(header.tooLarge);
    }
}

TEST(GifHeader, TheFirstImageGivesTheSizeWhateverComesBeforeIt) {
    // Logical screen of 10 x 10 with a table of two colours.
    const std::string screen("GIF89a\x0A\x00\x0A\x00\x80\x00\x00"
                             "\0\0\0\xFF\xFF\xFF",
                             19);
    // An image of 5 x 7, unlike the 10 x 10 screen, so the test can tell whose size was read.
    const std::string image("\x2C\x01\x00\x01\x00\x05\x00\x07\x00\x00\x02\x02\x4C\x01\x00\x3B", 16);
    const std::string control("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
    // The comment is held in two sub-blocks, "abc" and "de", then a zero block, so a reader must
    // step over it by the lengths given.
    const std::string comment("\x21\xFE\x03"
                              "abc"
                              "\x02"
                              "de"
                              "\x00",
                              10);
    // A cut file ends inside a block, so the reader must notice running out instead of reading
    // past the end. A screen followed at once by the trailer has no image. A different version in
    // the signature is not a GIF.
    const struct {
        const char* name;
        std::string file;
        std::string failure; // empty when the size is read
    } cases[] = {
        {"image only", screen + image, ""},
        {"extensions first", screen + control + comment + image, ""},
        {"cut in a comment", screen + comment.substr(0, 6), "ends before its first image"},
        {"cut in the image", screen + image.substr(0, 6), "ends before its first image"},
        {"trailer only", screen + "\x3B", "holds no image"},
        {"not a GIF", "GIF90a" + screen.substr(6), "not a GIF picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = gifPictureSize(bytesOf(c.file));
        if (c.failure.empty()) {
            ASSERT_TRUE(size.ok()) << size.failure().reason;
            EXPECT_EQ(size.value().width, 5); // the image's, not the screen's
            EXPECT_EQ(size.value().height, 7);
        } else {
            ASSERT_FALSE(size.ok());
            // Only a phrase of the reason is checked, so the wording around it may change.
            EXPECT_NE(size.failure().reason.find(c.failure), std::string::npos)
                << size.failure().reason;
        }
    }
}

// Big-endian numbers for the hand-made headers below.
std::string be16(unsigned value) {
    // Only the low 16 bits of value are written; every call here passes at most 0xFFFF.
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}
std::string be32(std::uint32_t value) {
    return be16(value >> 16) + be16(value & 0xFFFF);
}

std::string le16(unsigned value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}
std::string le32(std::uint32_t value) {
    return le16(value & 0xFFFF) + le16(value >> 16);
}

// An ISO base media box, and a full box with version and flags.
std::string box(const std::string& name, const std::string& contents) {
    // The box size counts its own 4-byte size and 4-byte name, so an empty box is 8 bytes.
    return be32(static_cast<std::uint32_t>(8 + contents.size())) + name + contents;
}
std::string fullBox(const std::string& name, const std::string& contents) {
    // The four zero bytes are version 0 and no flags.
    return box(name, std::string(4, '\0') + contents);
}

// A HEIF file's boxes: the primary item 1 has the properties given by number in ipma.
std::string heif(const std::string& properties, const std::string& numbers) {
    // One entry for item 1, followed by the count of association bytes and the bytes themselves.
    // In each byte the low seven bits pick a property in ipco, counted from 1, and the high bit
    // marks it essential, so 0x82 is the second property, marked essential.
    const std::string ipma =
        fullBox("ipma", be32(1) + be16(1) + static_cast<char>(numbers.size()) + numbers);
    // pitm makes item 1 the primary item, the same item that ipma describes.
    return box("ftyp", "heic" + be32(0) + "mif1heic") +
           fullBox("meta", fullBox("hdlr", std::string(20, '\0')) + fullBox("pitm", be16(1)) +
                               box("iprp", box("ipco", properties) + ipma));
}

TEST(OwnHeaders, EachFormatsSizeIsFoundWhereItKeepsIt) {
    // IHDR holds the width and then the height, 300 x 200. Cut to 22 bytes, the file ends two
    // bytes into the height.
    const std::string png = "\x89PNG\r\n\x1A\n" + be32(13) + "IHDR" + be32(300) + be32(200);
    // Inside an ICO the BMP's height counts the colour image and its mask together, so 400 reads
    // as 200.
    const std::string bmpInfo = le32(40) + le32(300) + le32(400) + std::string(28, '\0');
    const std::string ispe = fullBox("ispe", be32(300) + be32(200));
    const std::string irot = box("irot", std::string(1, '\x01'));
    // A big-endian TIFF block with one entry: tag 274 (orientation), type SHORT, count 1, value 6.
    // This turns the 300 x 200 frame to 200 x 300.
    const std::string exif6 = std::string("Exif\0\0", 6) + "MM" + be16(42) + be32(8) + be16(1) +
                              be16(274) + be16(3) + be32(1) + be16(6) + be16(0) + be32(0);
    // SOF0 holds the height before the width, so 200 then 300 is a 300 x 200 picture.
    const std::string sof = "\xFF\xC0" + be16(11) + "\x08" + be16(200) + be16(300) + "\x01";
    // PCX stores inclusive corners: 309 - 10 + 1 = 300 and 219 - 20 + 1 = 200, and a right corner
    // left of the left one is refused. The ICO's icon starts at offset 22, right after the 6-byte
    // header and one 16-byte entry; offset 9999 lies past the end.
    const struct {
        const char* name;
        int format;
        std::string file;
        int width; // 0: refused
        int height;
    } cases[] = {
        {"PNG", FIF_PNG, png, 300, 200},
        {"PNG cut", FIF_PNG, png.substr(0, 22), 0, 0},
        {"PSD", FIF_PSD, "8BPS" + be16(1) + std::string(6, '\0') + be16(3) + be32(200) + be32(300),
         300, 200},
        {"PCX", FIF_PCX, "\x0A\x05\x01\x08" + le16(10) + le16(20) + le16(309) + le16(219), 300,
         200},
        {"PCX with its corners swapped", FIF_PCX,
         "\x0A\x05\x01\x08" + le16(10) + le16(20) + le16(9) + le16(219), 0, 0},
        {"ICO of a bitmap", FIF_ICO,
         std::string("\0\0\1\0", 4) + le16(1) + std::string(8, '\0') +
             le32(static_cast<std::uint32_t>(bmpInfo.size())) + le32(22) + bmpInfo,
         300, 200},
        {"ICO of a PNG", FIF_ICO,
         std::string("\0\0\1\0", 4) + le16(1) + std::string(8, '\0') + le32(24) + le32(22) + png,
         300, 200},
        {"ICO whose icon lies outside", FIF_ICO,
         std::string("\0\0\1\0", 4) + le16(1) + std::string(8, '\0') + le32(24) + le32(9999) + png,
         0, 0},
        {"WebP lossy", FIF_WEBP,
         "RIFF" + le32(0) + "WEBPVP8 " + le32(0) + std::string("\0\0\0\x9D\x01\x2A", 6) +
             le16(300) + le16(200),
         300, 200},
        {"WebP lossless", FIF_WEBP,
         "RIFF" + le32(0) + "WEBPVP8L" + le32(0) + "\x2F" + le32(299 | 199u << 14), 300, 200},
        {"WebP extended", FIF_WEBP,
         "RIFF" + le32(0) + "WEBPVP8X" + le32(10) + le32(0) + std::string("\x2B\x01\0\xC7\0\0", 6),
         300, 200},
        {"WebP of an unknown chunk", FIF_WEBP, "RIFF" + le32(0) + "WEBPVP9 " + le32(0), 0, 0},
        {"TIFF little-endian, SHORT sides", FIF_TIFF,
         "II" + le16(42) + le32(8) + le16(2) + le16(256) + le16(3) + le32(1) + le32(300) +
             le16(257) + le16(3) + le32(1) + le32(200),
         300, 200},
        {"TIFF big-endian, LONG sides", FIF_TIFF,
         "MM" + be16(42) + be32(8) + be16(2) + be16(256) + be16(4) + be32(1) + be32(300) +
             be16(257) + be16(4) + be32(1) + be32(200),
         300, 200},
        {"TIFF without a height", FIF_TIFF,
         "II" + le16(42) + le32(8) + le16(1) + le16(256) + le16(3) + le32(1) + le32(300), 0, 0},
        {"JPEG", FIF_JPEG, "\xFF\xD8" + sof, 300, 200},
        {"JPEG turned by EXIF", FIF_JPEG,
         "\xFF\xD8\xFF\xE1" + be16(static_cast<unsigned>(exif6.size() + 2)) + exif6 + sof, 200,
         300},
        {"JPEG scan before a frame", FIF_JPEG, "\xFF\xD8\xFF\xDA" + be16(2) + sof, 0, 0},
        {"HEIF", kHeicFormat, heif(ispe, "\x01"), 300, 200},
        {"HEIF turned a quarter", kHeicFormat, heif(ispe + irot, "\x01\x82"), 200, 300},
        {"HEIF of another item's size", kHeicFormat, heif(ispe + irot, "\x02"), 0, 0},
        {"HEIF cut", kHeicFormat, heif(ispe, "\x01").substr(0, 60), 0, 0},
    };
    // WebP lossless packs width - 1 and height - 1 in 14 bits each, so 299 | 199 << 14 is 300 x
    // 200. A HEIF item associated only with property 2 has a rotation but no ispe. TIFF without
    // tag 257 has no height, and a JPEG scan before any SOF is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The format is told from the bytes alone; the name "picture" has no extension to hint at
        // one.
        EXPECT_EQ(pictureFormat(bytesOf(c.file), "picture"), c.format);
        const auto size = sizeFromOwnHeader(c.format, bytesOf(c.file));
        // A case expects refusal exactly when its width is 0, and every refusal must give a
        // non-empty reason.
        ASSERT_EQ(size.ok(), c.width != 0) << (size.ok() ? "" : size.failure().reason);
        if (!size.ok()) {
            EXPECT_NE(size.failure().reason, "");
            continue;
        }
        EXPECT_EQ(size.value().width, c.width);
        EXPECT_EQ(size.value().height, c.height);
    }
}

// Only the formats players use are read, told by their content; anything else is refused before
// a decoder sees it, whatever its name says.
TEST(PictureFormat, FormatsOutsideTheListAreRefusedByTheirContent) {
    const testing::TempDir dir;
    const std::string base = dir.file("base.png");
    testing::writeQuarters(base, 64, 32);
    // The Russian language file from the source tree checks that the reason is translated with the
    // file name kept in front.
    const config::IniFile russian(std::string(TAVRIX_SOURCE_DIR) +
                                  "/resources/languages/russian.ini");
    // ImageMagick picks each written format from the extension; none of these formats is on the
    // list.
    for (const char* extension : {"dds", "sgi", "ras", "xbm", "jp2", "pict", "xpm", "ppm"}) {
        SCOPED_TRACE(extension);
        const std::string file = dir.file(std::string("picture.") + extension);
        ASSERT_TRUE(testing::imageMagick({base, file}));
        const PictureHeader header = readPictureHeader(file);
        ASSERT_TRUE(header.problem);
        EXPECT_EQ(header.problem->line(), file + ": the picture's format is not known");
        // Loading gives the same refusal as the header read.
        EXPECT_EQ(loadFrameImage(file).failure().line(), header.problem->line());
        EXPECT_EQ(config::failureLine(russian, *header.problem),
                  file + ": формат изображения неизвестен");
    }
    // A name says nothing against the content, and a Targa name makes no Targa of other bytes.
    const std::string png = dir.file("really-a-png.tga");
    std::filesystem::copy_file(base, png);
    EXPECT_EQ(readPictureHeader(png).format, FIF_PNG);
    const std::string text = dir.file("notes.tga");
    testing::writeFile(text, "just some text, long enough for a Targa header");
    EXPECT_EQ(readPictureHeader(text).format, kUnknownFormat);
    // Targa bytes are recognised under a .tga name, and the same bytes under a .png name are
    // unknown.
    const std::string targa = dir.file("targa.png");
    ASSERT_TRUE(testing::imageMagick({base, dir.file("targa.tga")}));
    std::filesystem::copy_file(dir.file("targa.tga"), targa);
    EXPECT_EQ(readPictureHeader(dir.file("targa.tga")).format, FIF_TARGA);
    EXPECT_EQ(readPictureHeader(targa).format, kUnknownFormat);
}

// The readers' reasons reach the popup and Add's list in the player's language, with the numbers
// filled in after the look-up.
TEST(PictureHeader, ReasonsAreShownInThePlayersLanguage) {
    const testing::TempDir dir;
    const config::IniFile russian(std::string(TAVRIX_SOURCE_DIR) +
                                  "/resources/languages/russian.ini");
    // A GIF screen followed at once by the trailer: well formed, but without a frame.
    const std::string screen("GIF89a\x0A\x00\x0A\x00\x80\x00\x00"
                             "\0\0\0\xFF\xFF\xFF\x3B",
                             20);
    // A BMP with a 40-byte header whose bit count is 7, which the expected reason names as
    // unknown.
    std::string bmp("BM" + std::string(12, '\0') + std::string("\x28\0\0\0", 4) +
                    std::string("\x10\0\0\0\x10\0\0\0\x01\0\x07\0", 12) + std::string(24, '\0'));
    // A folder named like a picture must be refused as a folder, not opened as a file.
    fs::create_directories(dir.file("folder.png"));
    testing::writeFile(dir.file("still.gif"), screen);
    testing::writeFile(dir.file("deep.bmp"), bmp);
    const struct {
        const char* name;
        std::string reason;
    } cases[] = {
        {"still.gif", "в изображении GIF нет ни одного кадра"},
        {"deep.bmp", "глубина цвета 7 бит в изображении BMP неизвестна"},
        {"folder.png", "это папка, а не файл"},
    };
    for (const auto& c : cases) {
        const PictureHeader header = readPictureHeader(dir.file(c.name));
        ASSERT_TRUE(header.problem) << c.name;
        // The Russian text is looked up first, and the numbers, such as the 7, are filled in after
        // it, as is the file name in front.
        EXPECT_EQ(config::failureLine(russian, *header.problem),
                  dir.file(c.name) + ": " + c.reason);
    }
}

// The fuzz target's files: its seeds are read by our readers and its BMP seeds decoded by the
// fallback; its broken files are refused by every reader with a reason.
TEST(FallbackFiles, SeedsDecodeAndBrokenFilesAreRefused) {
    // The files come from the source tree; the counts below fail if either folder holds no file.
    const fs::path fuzz = fs::path(TAVRIX_SOURCE_DIR) / "fuzz/picture";
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(fuzz / "corpus/picture")) {
        SCOPED_TRACE(entry.path().string());
        const std::string file = testing::readFile(entry.path());
        // BMP seeds go through the fallback decoder, which must agree with readBmpHeader on the
        // width; every other seed only needs a size from the format's own reader.
        if (entry.path().extension() != ".bmp") {
            const auto size =
                sizeFromOwnHeader(pictureFormat(bytesOf(file), entry.path()), bytesOf(file));
            EXPECT_TRUE(size.ok()) << size.failure().reason;
        } else {
            const auto image = decoder::decodeFallbackBmp(bytesOf(file));
            ASSERT_TRUE(image.ok()) << image.failure().reason;
            EXPECT_EQ(image.value().width, readBmpHeader(bytesOf(file)).value().width);
        }
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
    int broken = 0;
    for (const auto& entry : fs::directory_iterator(fuzz / "must-fail/picture")) {
        SCOPED_TRACE(entry.path().string());
        const std::string file = testing::readFile(entry.path());
        // Every broken file must be refused by all three of these readers, whatever its format.
        EXPECT_FALSE(checkBmp(bytesOf(file)).ok());
        EXPECT_FALSE(decoder::decodeFallbackBmp(bytesOf(file)).ok());
        EXPECT_FALSE(gifPictureSize(bytesOf(file)).ok());
        ++broken;
    }
    EXPECT_GT(broken, 0);
}

// libtiff writes dozens of lines about the EXIF tags of ImageMagick's and cameras' TIFF files;
// none of them reaches the terminal.
TEST(PictureLibraries, ReadingATiffWritesNothingToTheTerminal) {
    const testing::TempDir dir;
    const std::string base = dir.file("base.png");
    const std::string tiff = dir.file("photo.tif");
    testing::writeQuarters(base, 64, 32);
    ASSERT_TRUE(testing::imageMagick({base, "-compress", "LZW", tiff}));

    const std::string errors = dir.file("errors.txt");
    // Flushing first sends earlier buffered output to the real stderr; the flush after the reads
    // puts their output into the file before stderr is put back.
    std::fflush(stderr);
    // The original stderr is kept in a duplicate so it can be restored. dup2 then points
    // descriptor 2 at the file, catching anything the libraries write to stderr during the two
    // reads.
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDERR_FILENO);
    const PictureHeader header = readPictureHeader(tiff);
    const bool loaded = loadFrameImage(tiff).ok();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(file);
    ::close(saved);
    // The checks come after stderr is restored, so their own failure messages reach the terminal.
    EXPECT_FALSE(header.problem);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(testing::readFile(errors), "");
}

} // namespace
} // namespace tavrix::picture
