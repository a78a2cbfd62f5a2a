/*
 * Writes a solid grey PNG for tests using FreeImage. Every byte of each 24-bit scan line is 0x80,
 * it is saved at the fastest compression, and a failed allocation ends it early.
 */
#include "TestPictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstring>

namespace tavrix::testing {

void writePng(const std::filesystem::path& path, int width, int height) {
    std::filesystem::create_directories(path.parent_path());
    FIBITMAP* picture = FreeImage_Allocate(width, height, 24);
    ASSERT_NE(picture, nullptr);
    for (int y = 0; y < height; ++y)
        std::memset(FreeImage_GetScanLine(picture, y), 0x80, FreeImage_GetLine(picture));
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, picture, path.c_str(), PNG_Z_BEST_SPEED));
    FreeImage_Unload(picture);
}

} // namespace tavrix::testing
