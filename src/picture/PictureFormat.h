#pragma once

#include "platform/ByteReader.h"

#include <string>

namespace tavrix::picture {

// Pictures are numbered as FreeImage numbers its formats (FREE_IMAGE_FORMAT), which the language
// files' names of formats follow; HEIC and AVIF, which FreeImage does not read, have numbers of
// their own above FreeImage's. The Linux decoder checks that the numbers agree.
inline constexpr int kUnknownFormat = -1;
inline constexpr int kBmpFormat = 0;
inline constexpr int kIcoFormat = 1;
inline constexpr int kJpegFormat = 2;
inline constexpr int kPcxFormat = 10;
inline constexpr int kPngFormat = 13;
inline constexpr int kTargaFormat = 17;
inline constexpr int kTiffFormat = 18;
inline constexpr int kPsdFormat = 20;
inline constexpr int kGifFormat = 25;
inline constexpr int kWebpFormat = 35;
inline constexpr int kHeicFormat = 100;
inline constexpr int kAvifFormat = 101;

// The picture's format among those Tavrix reads (PNG, JPEG, GIF, BMP, Targa, TIFF, WebP, PSD,
// ICO, PCX, HEIC, AVIF), told by its content: each has its signature at the start of the file,
// but Targa, which has none, is taken when the file's name says Targa and its header is one.
// kUnknownFormat for any other file. `content` may be only the start of the file.
int pictureFormat(platform::Bytes content, const std::string& path);

// Whether Tavrix reads pictures of the format.
bool isReadableFormat(int format);

} // namespace tavrix::picture
