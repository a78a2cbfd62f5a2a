/*
 * Tests how picture sizes are read before any decoding: readPictureHeader on real files,
 * gifPictureSize and sizeFromOwnHeader on hand-made bytes, and the BMP fallback on the fuzz
 * corpus. The size a header gives must match what loadFrameImage later decodes, EXIF turns
 * included. A size over the limit must be refused by the header reader and by the loader with the
 * same message.
 */
#include "build/PictureHeader.h"
#include "build/BmpHeader.h"
#include "build/FallbackDecoder.h"
#include "build/FramePicture.h"
#include "build/HeaderSizes.h"

#include "PictureMaking.h"
#include "SprayTree.h"
#include "TempDir.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace tavrix::build {
namespace {

namespace fs = std::filesystem;

// The length comes from size(), so the zero bytes inside the hand-made headers reach the readers
// intact.
platform::Bytes bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

// A photo stored at 64 x 32 reads at the size a viewer shows for each EXIF orientation, from its
// header as from its pixels.
TEST(PictureHeader, EveryOrientationGivesTheUprightSizeFromHeaderAndPixels) {
    const testing::TempDir dir;
    const std::string stored = dir.file("stored.jpg");
    testing::writePicture(stored, 64, 32);
    // EXIF orientations 5 to 8 transpose or turn the picture a quarter, so the stored 64 x 32
    // pixels are shown as 32 x 64.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const std::string photo = dir.file("photo" + std::to_string(orientation) + ".jpg");
        testing::writeFile(photo,
                           testing::withExifOrientation(testing::readFile(stored), orientation));
        const bool turned = orientation >= 5;
        const PictureHeader header = readPictureHeader(photo);
        ASSERT_FALSE(header.problem);
        EXPECT_EQ(header.width, turned ? 32 : 64);
        EXPECT_EQ(header.height, turned ? 64 : 32);
        // The decoded picture must have the same upright size as the header, so the size check and
        // the pixels agree.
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
    // The accepted 16384 x 8192 is 134,217,728 pixels, 128 x 2^20, and 12000 x 12000 = 144,000,000
    // is refused, so the megapixel limit counts inclusively. The accepted 300 x 16384 shows the
    // side limit is inclusive too, and 20000 x 300 is refused on its side alone.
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
        // A real 4 x 4 picture has only its stored size rewritten, so the file stays tiny and a
        // refusal can only come from its header, not from decoding pixels.
        testing::writePicture(file, 4, 4);
        testing::claimSize(file, c.width, c.height);
        const PictureHeader header = readPictureHeader(file);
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

// The formats whose size FreeImage cannot read without decoding, or that are not FreeImage's
// to decode, are measured by our own readers, within the same limit.
TEST(PictureHeader, OurOwnReadersMeasureGifTargaAndNewerBmp) {
    const testing::TempDir dir;
    const std::string tga = dir.file("wide.tga");
    // An 18-byte header with no pixel data is enough for the size to be read.
    std::string targa(18, '\0');
    targa[2] = 2;                         // true colour
    targa[12] = '\x01', targa[13] = 0x40; // 16385 wide
    targa[14] = 1;                        // 1 high
    targa[16] = 24;
    testing::writeFile(tga, targa);
    const std::string bmp = dir.file("wide.bmp");
    testing::writeQuartersBmp(bmp, 124, 24, 16385, 2);
    const std::string gif = dir.file("wide.gif");
    // The length 29 is given explicitly because the literal holds zero bytes, which would end a
    // string built from the pointer alone.
    testing::writeFile(gif, std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00"
                                        "\x2C\x00\x00\x00\x00\x01\x40\x01\x00\x00\x02\x02\x4C\x01"
                                        "\x00\x3B",
                                        29));
    // Each file claims 16385 pixels across, one over the side limit, and must also be recognised
    // as its own format.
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
    const std::string image("\x2C\x01\x00\x01\x00\x05\x00\x07\x00\x00\x02\x02\x4C\x01\x00\x3B", 16);
    const std::string control("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
    const std::string comment("\x21\xFE\x03"
                              "abc"
                              "\x02"
                              "de"
                              "\x00",
                              10);
    // The extensions case puts a control and a comment extension before the image, and the reader
    // must skip both block by block. The cut cases end inside a block, and a stream holding only
    // the trailer has no image at all, each with its own reason.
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
            // The reason is matched by substring, so each case pins only the words that tell the
            // cases apart.
            EXPECT_NE(size.failure().reason.find(c.failure), std::string::npos)
                << size.failure().reason;
        }
    }
}

// Big-endian numbers for the hand-made headers below.
std::string be16(unsigned value) {
    // High byte first: be16(300) gives the bytes 0x01 and 0x2C.
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}
std::string be32(std::uint32_t value) {
    return be16(value >> 16) + be16(value & 0xFFFF);
}

TEST(OwnHeaders, EachFormatsSizeIsFoundWhereItKeepsIt) {
    // A PNG IHDR chunk of 300 x 200 whose five one-byte fields and four CRC bytes are zeroed. It
    // is the body of the MNG case, and on its own it is the PNG probe at the end.
    const std::string ihdr = be32(13) + "IHDR" + be32(300) + be32(200) + std::string(9, '\0');
    // Three boxes, each led by its length: a 12-byte signature, a 20-byte ftyp and a 30-byte jp2h
    // holding a 22-byte ihdr. JP2's ihdr stores height before width, so be32(200) then be32(300)
    // is a 300 x 200 picture.
    const std::string jp2 = be32(12) + "jP  " + std::string(4, '\0') + be32(20) + "ftyp" +
                            std::string(12, '\0') + be32(8 + 22) + "jp2h" + be32(22) + "ihdr" +
                            be32(200) + be32(300) + std::string(6, '\0');
    // The codestream's size is the grid's end less its offset: 310 - 10 = 300 by 220 - 20 = 200,
    // while an offset of 311 past an end of 310 is refused. The IFF ANNO chunk has the odd length
    // 3 and a pad byte, so BMHD is found only by rounding chunks up to an even length. The MNG
    // header's fields are all zero, so its 300 x 200 comes from the IHDR after it. The empty Koala
    // case still reads, at the format's fixed 320 x 200.
    const struct {
        const char* name;
        int format;
        std::string file;
        // When false, the reader must fail with a non-empty reason. The two WBMP cases differ only
        // in their second byte, which adds extension headers that the reader refuses rather than
        // skips.
        bool read;
    } cases[] = {
        {"DDS", FIF_DDS, "DDS " + std::string("\x7C\0\0\0\0\0\0\0\xC8\0\0\0\x2C\x01\0\0", 16),
         true},
        {"DDS cut", FIF_DDS, "DDS \x7C\0\0\0", false},
        {"SGI", FIF_SGI,
         be16(474) + std::string("\0\x01", 2) + be16(3) + be16(300) + be16(200) + be16(3), true},
        {"SGI of another magic", FIF_SGI,
         be16(475) + std::string("\0\x01", 2) + be16(3) + be16(300) + be16(200), false},
        {"WBMP", FIF_WBMP, std::string("\0\0\x82\x2C\x81\x48", 6), true},
        {"WBMP with extension headers", FIF_WBMP, std::string("\0\x80\x82\x2C\x81\x48", 6), false},
        {"XBM", FIF_XBM, "#define logo_width 300\n#define logo_height 200\nstatic char x[] = {",
         true},
        {"XBM without a height", FIF_XBM, "#define logo_width 300\nstatic char x[] = {", false},
        {"IFF", FIF_LBM,
         "FORM" + be32(40) + "ILBM" + "ANNO" + be32(3) + std::string("abc\0", 4) + "BMHD" +
             be32(20) + be16(300) + be16(200),
         true},
        {"IFF without BMHD", FIF_LBM, "FORM" + be32(12) + "ILBM" + "ANNO" + be32(3) + "abc", false},
        {"MNG", FIF_MNG, "\x8AMNG\r\n\x1A\n" + be32(28) + "MHDR" + std::string(32, '\0') + ihdr,
         true},
        {"JPEG 2000 codestream", FIF_J2K,
         "\xFF\x4F\xFF\x51" + be16(41) + be16(0) + be32(310) + be32(220) + be32(10) + be32(20),
         true},
        {"JPEG 2000 offset past the grid", FIF_J2K,
         "\xFF\x4F\xFF\x51" + be16(41) + be16(0) + be32(310) + be32(220) + be32(311) + be32(0),
         false},
        {"JP2", FIF_JP2, jp2, true},
        {"JP2 cut", FIF_JP2, jp2.substr(0, jp2.size() - 16), false},
        {"Koala", FIF_KOALA, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = sizeFromOwnHeader(c.format, bytesOf(c.file));
        // Every listed format has a reader here, so an answer must come back, success or failure.
        ASSERT_TRUE(size.has_value());
        ASSERT_EQ(size->ok(), c.read) << (size->ok() ? "" : size->failure().reason);
        if (!c.read) {
            EXPECT_NE(size->failure().reason, "");
            continue;
        }
        const bool koala = c.format == FIF_KOALA;
        EXPECT_EQ(size->value().width, koala ? 320 : 300);
        EXPECT_EQ(size->value().height, koala ? 200 : 200);
    }
    // PNG has no reader here: the result is empty rather than a failure, which tells "not ours"
    // apart from "ours but broken".
    EXPECT_FALSE(sizeFromOwnHeader(FIF_PNG, bytesOf(ihdr)).has_value());
}

// What FreeImage decodes from ImageMagick's files has the size our readers found.
TEST(OwnHeaders, RareFormatsAreMeasuredAsFreeImageDecodesThem) {
    const testing::TempDir dir;
    const std::string base = dir.file("base.png");
    testing::writeQuarters(base, 64, 32);
    // Each format is written by ImageMagick from one 64 x 32 base, so the header size and the
    // decoded size must both equal the base's.
    for (const char* extension : {"dds", "sgi", "wbmp", "xbm", "jp2", "j2k", "mng"}) {
        SCOPED_TRACE(extension);
        const std::string file = dir.file(std::string("picture.") + extension);
        ASSERT_TRUE(testing::imageMagick({base, file}));
        const PictureHeader header = readPictureHeader(file);
        ASSERT_FALSE(header.problem) << header.problem->line();
        EXPECT_EQ(header.width, 64);
        EXPECT_EQ(header.height, 32);
        const auto image = loadFrameImage(file);
        ASSERT_TRUE(image.ok()) << image.failure().line();
        EXPECT_EQ(image.value().width, 64);
        EXPECT_EQ(image.value().height, 32);
    }
    // A PICT file's pictures carry sizes of their own beside its frame: it is not decoded
    // unmeasured.
    const std::string pict = dir.file("picture.pict");
    ASSERT_TRUE(testing::imageMagick({base, pict}));
    const PictureHeader header = readPictureHeader(pict);
    ASSERT_TRUE(header.problem);
    EXPECT_EQ(header.problem->line(),
              pict + ": the size of a picture of this format cannot be read");
}

// The fuzz target's files: its seeds are read by our readers and its BMP seeds decoded by the
// fallback; its broken files are refused by every reader with a reason.
TEST(FallbackFiles, SeedsDecodeAndBrokenFilesAreRefused) {
    const fs::path fuzz = fs::path(TAVRIX_SOURCE_DIR) / "fuzz/build";
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(fuzz / "corpus/picture")) {
        SCOPED_TRACE(entry.path().string());
        const std::string file = testing::readFile(entry.path());
        // Non-BMP seeds go to the header reader chosen by their file extension. BMP seeds are
        // decoded in full by the fallback, and the result must have the width their header states.
        if (entry.path().extension() != ".bmp") {
            const auto size = sizeFromOwnHeader(FreeImage_GetFIFFromFilename(entry.path().c_str()),
                                                bytesOf(file));
            ASSERT_TRUE(size.has_value());
            EXPECT_TRUE(size->ok()) << size->failure().reason;
        } else {
            const auto image = decodeFallbackBmp(bytesOf(file));
            ASSERT_TRUE(image.ok()) << image.failure().reason;
            EXPECT_EQ(image.value().width, readBmpHeader(bytesOf(file)).value().width);
        }
        ++seeds;
    }
    // Keeps an empty corpus folder from letting the loop pass without checking anything.
    EXPECT_GT(seeds, 0);
    int broken = 0;
    for (const auto& entry : fs::directory_iterator(fuzz / "must-fail/picture")) {
        SCOPED_TRACE(entry.path().string());
        const std::string file = testing::readFile(entry.path());
        // A broken file must be refused by the BMP check, the fallback decoder and the GIF size
        // reader alike.
        EXPECT_FALSE(checkBmp(bytesOf(file)).ok());
        EXPECT_FALSE(decodeFallbackBmp(bytesOf(file)).ok());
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
    // Standard error is saved with dup, pointed at the file with dup2 for the two reads, then
    // restored. Flushing stdio before each switch keeps buffered text on the side where it was
    // written.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDERR_FILENO);
    const PictureHeader header = readPictureHeader(tiff);
    const bool loaded = loadFrameImage(tiff).ok();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(file);
    ::close(saved);
    EXPECT_FALSE(header.problem);
    EXPECT_TRUE(loaded);
    // Anything printed during the reads lands in this file, which must stay empty.
    EXPECT_EQ(testing::readFile(errors), "");
}

} // namespace
} // namespace tavrix::build
