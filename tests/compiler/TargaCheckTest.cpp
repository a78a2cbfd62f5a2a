/*
 * Tests checkTarga, which validates a whole Targa file before decoding and reports the picture
 * size. Accepted inputs are built with the shared Targa writer or by hand as a minimal 2 x 1
 * run-length header followed by packets. Broken inputs are derived by changing single header
 * bytes, building an oversized colour map or cutting data short. Each failure is matched to its
 * reason by substring.
 */
#include "compiler/TargaCheck.h"

#include "TargaBytes.h"

#include <gtest/gtest.h>

namespace tavrix::compiler {
namespace {

platform::Result<TargaInfo> check(const std::string& bytes) {
    return checkTarga(
        platform::Bytes(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
}

// A 2 x 1 run-length true-colour header (24 bits) followed by `packets`.
std::string runLength(const std::string& packets) {
    std::string header(18, '\0');
    // Header bytes: image type 10 (run-length true colour) at offset 2, width 2 at 12, height 1 at
    // 14 and 24 bits per pixel at 16, all little-endian.
    header[2] = 10;
    header[12] = 2;
    header[14] = 1;
    header[16] = 24;
    return header + packets;
}

TEST(TargaCheck, AcceptsWholePictures) {
    const std::string plain = testing::targaBytes(Image(3, 2), testing::TargaOrigin::TopLeft);
    const auto info = check(plain);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info.value().width, 3);
    EXPECT_EQ(info.value().height, 2);
    // Trailing footer bytes after complete pixel data are accepted.
    EXPECT_TRUE(check(plain + "TRUEVISION-XFILE.").ok()) << "a footer may follow";
    // Packet 0x81 has the high bit set, so it repeats one 3-byte pixel 1 + 1 = 2 times and fills
    // both pixels. The literal is split so that "abc" is not read as part of the hex escape.
    EXPECT_TRUE(check(runLength(std::string("\x81"
                                            "abc",
                                            4)))
                    .ok())
        << "one repeat packet";
    // Packet 0x01 is a raw run of 1 + 1 = 2 pixels, so six colour bytes follow.
    EXPECT_TRUE(check(runLength(std::string("\x01"
                                            "abcdef",
                                            7)))
                    .ok())
        << "one literal packet";
}

TEST(TargaCheck, RefusesBrokenOrForeignFiles) {
    const std::string plain = testing::targaBytes(Image(3, 2), testing::TargaOrigin::TopLeft);
    std::string wrongDepth = plain;
    // A depth of 12 bits is not one the checker accepts.
    wrongDepth[16] = 12;
    std::string noWidth = plain;
    noWidth[12] = 0;
    // A colour-mapped 1 x 1 picture whose map of 257 entries overflows 8-bit indices.
    std::string bigMap(18, '\0');
    // Colour map type 1 and image type 1 (colour-mapped) are set. The map length at bytes 5 and 6
    // is 1 + 256 = 257, with 24-bit entries, for a 1 x 1 picture of 8-bit indices.
    bigMap[1] = 1;
    bigMap[2] = 1;
    bigMap[5] = 1; // 257 entries
    bigMap[6] = 1;
    bigMap[7] = 24;
    bigMap[12] = 1;
    bigMap[14] = 1;
    bigMap[16] = 8;
    // The map's 257 * 3 bytes plus one index byte, so the data itself is complete and only the map
    // size can be refused.
    bigMap += std::string(257 * 3 + 1, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The run-length cases: "\x81ab" lacks one colour byte, "\x00abc" is a single raw pixel that
    // leaves the second pixel unwritten, and "\x82abc" repeats a pixel three times in a two-pixel
    // picture.
    const Case cases[] = {
        {"empty", "", "shorter than its 18-byte header"},
        {"PNG", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0'), "not a Targa"},
        {"wrong depth", wrongDepth, "not a Targa"},
        {"no width", noWidth, "empty"},
        {"colour map too large", bigMap, "does not fit 8-bit colours"},
        {"truncated", plain.substr(0, plain.size() - 1), "truncated"},
        {"truncated packets",
         runLength(std::string("\x81"
                               "ab",
                               3)),
         "truncated"},
        {"missing packet",
         runLength(std::string("\x00"
                               "abc",
                               4)),
         "truncated"},
        {"run past the end",
         runLength(std::string("\x82"
                               "abc",
                               4)),
         "past its last pixel"},
    };
    for (const Case& c : cases) {
        const auto result = check(c.bytes);
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_NE(result.failure().reason.find(c.reason), std::string::npos)
            << c.what << ": " << result.failure().reason;
    }
}

} // namespace
} // namespace tavrix::compiler
