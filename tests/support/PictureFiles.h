#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::testing {

// Colours as 0xAARRGGBB.
inline constexpr std::uint32_t kRed = 0xffff0000;
inline constexpr std::uint32_t kGreen = 0xff00ff00;
inline constexpr std::uint32_t kBlue = 0xff0000ff;
inline constexpr std::uint32_t kWhite = 0xffffffff;

// FreeImage's format numbers for the pictures tests write.
enum class PictureFormat { Bmp = 0, Png = 13, Targa = 17, Gif = 25 };

// Writes a picture whose rows, from the top, hold the given colours; a GIF gets a palette.
void savePicture(const std::string& path, PictureFormat format,
                 const std::vector<std::vector<std::uint32_t>>& rows);

// Writes a white picture of width x height.
void saveBlankPicture(const std::string& path, PictureFormat format, int width, int height);

} // namespace tavrix::testing
