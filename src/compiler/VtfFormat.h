#pragma once

#include <cstdint>
#include <string_view>

// Constants of the VTF 7.1 texture file; the header layout is drawn in VtfWriter.cpp.
namespace tavrix::compiler::vtf {

inline constexpr std::string_view kSignature{"VTF\0", 4};
inline constexpr std::uint32_t kVersionMajor = 7;
inline constexpr std::uint32_t kVersionMinor = 1;
inline constexpr std::uint32_t kHeaderSize = 64;

// Image formats by their number in the header.
inline constexpr std::uint32_t kFormatBgra8888 = 12;
inline constexpr std::uint32_t kFormatDxt1 = 13;
inline constexpr std::uint32_t kFormatDxt5 = 15;
inline constexpr std::uint32_t kFormatNone = 0xFFFFFFFF;

// CLAMPS | CLAMPT: a spray never tiles; NOLOD: low texture settings keep it sharp;
// EIGHTBITALPHA: the pictures carry 8-bit alpha (an opaque spray leaves it out).
inline constexpr std::uint32_t kFlagClampS = 0x4;
inline constexpr std::uint32_t kFlagClampT = 0x8;
inline constexpr std::uint32_t kFlagNoLod = 0x200;
inline constexpr std::uint32_t kFlagEightBitAlpha = 0x2000;
inline constexpr std::uint32_t kSprayFlags =
    kFlagClampS | kFlagClampT | kFlagNoLod | kFlagEightBitAlpha;

// The low-res image is the picture halved until both sides are at most this.
inline constexpr int kLowResLargestSide = 16;

// Field offsets.
inline constexpr std::uint64_t kOffsetSignature = 0;
inline constexpr std::uint64_t kOffsetVersionMajor = 4;
inline constexpr std::uint64_t kOffsetVersionMinor = 8;
inline constexpr std::uint64_t kOffsetHeaderSize = 12;
inline constexpr std::uint64_t kOffsetWidth = 16;
inline constexpr std::uint64_t kOffsetHeight = 18;
inline constexpr std::uint64_t kOffsetFlags = 20;
inline constexpr std::uint64_t kOffsetFrames = 24;
inline constexpr std::uint64_t kOffsetFirstFrame = 26;
inline constexpr std::uint64_t kOffsetReflectivity = 32;
inline constexpr std::uint64_t kOffsetBumpScale = 48;
inline constexpr std::uint64_t kOffsetHighResFormat = 52;
inline constexpr std::uint64_t kOffsetMipCount = 56;
inline constexpr std::uint64_t kOffsetLowResFormat = 57;
inline constexpr std::uint64_t kOffsetLowResWidth = 61;
inline constexpr std::uint64_t kOffsetLowResHeight = 62;

// A format's name for --info.
std::string_view formatName(std::uint32_t format);

} // namespace tavrix::compiler::vtf
