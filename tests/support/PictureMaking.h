#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::testing {

// A picture of four quarters, as 0xAARRGGBB from the top left: red, green, blue, white (or four
// greys from black to white). A picture that comes out turned, mirrored or with its channels
// swapped shows it in every quarter.
std::uint32_t quarterColour(int x, int y, int width, int height, bool grey = false);

// Writes a picture of quarters in FreeImage's PNG.
void writeQuarters(const std::string& path, int width, int height, bool grey = false);

// Writes a BMP file of quarters with an info header of `headerSize` bytes (40, 108 or 124) and
// `bits` per pixel: 24 plain; 32 with bit-field masks (an alpha mask from 108 bytes on); 16 with
// 5-6-5 masks. Rows go bottom up unless `topRowFirst`.
void writeQuartersBmp(const std::string& path, int headerSize, int bits, int width, int height,
                      bool topRowFirst = false);

// Runs ImageMagick's convert with the arguments; false when it did not succeed.
bool imageMagick(const std::vector<std::string>& arguments);

// The JPEG file's bytes with an EXIF segment at its start that gives the orientation (1 to 8).
std::string withExifOrientation(const std::string& jpeg, int orientation);

// Changes a PNG's or a JPEG's header to claim width x height; the pixel data stays as it was.
void claimSize(const std::string& path, std::uint32_t width, std::uint32_t height);

} // namespace tavrix::testing
