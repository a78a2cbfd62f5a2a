#include "compiler/TargaEncoder.h"
#include "compiler/TargaLoader.h"

#include <gtest/gtest.h>

namespace tavrix::compiler {
namespace {

// The bytes the image library Tavrix wrote Targa files with before gave a 3 x 2 picture: the
// header, the pixels as B, G, R, A from the bottom row, and the TGA 2.0 footer.
TEST(TargaEncoder, WritesTheFormTavrixAlwaysWrote) {
    Image picture(3, 2);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i)
        picture.rgba[i] = static_cast<std::uint8_t>(i);
    const auto file = encodeTarga(picture);
    ASSERT_TRUE(file.ok());
    const std::vector<std::uint8_t> expected = {
        0,   0,   2,   0,   0,   0,   0,   0,   0,   0,   0,   0,   3,   0,   2,
        0,   32,  8,   14,  13,  12,  15,  18,  17,  16,  19,  22,  21,  20,  23, // bottom row
        2,   1,   0,   3,   6,   5,   4,   7,   10,  9,   8,   11,                // top row
        0,   0,   0,   0,   0,   0,   0,   0,   'T', 'R', 'U', 'E', 'V', 'I', 'S',
        'I', 'O', 'N', '-', 'X', 'F', 'I', 'L', 'E', '.', 0};
    ASSERT_EQ(file.value().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::to_integer<int>(file.value()[i]), expected[i]) << "byte " << i;

    const auto read = decodeTarga(file.value(), "x.tga", kPictureLimit);
    ASSERT_TRUE(read.ok()) << read.failure().line();
    EXPECT_EQ(read.value().rgba, picture.rgba);
}

TEST(TargaEncoder, RefusesSidesTheFormatCannotHold) {
    EXPECT_FALSE(encodeTarga(Image(65536, 1)).ok());
    EXPECT_FALSE(encodeTarga(Image(0, 0)).ok());
}

} // namespace
} // namespace tavrix::compiler
