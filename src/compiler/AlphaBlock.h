#pragma once

#include <array>
#include <cstdint>

namespace tavrix::compiler {

// How hard to search: single steps of the endpoints after the refits find a little more, at a
// cost that only pictures of few blocks can bear.
enum class AlphaSearch { Quick, Thorough };

// The 8-byte alpha half of a DXT5 block for 16 alpha values (rows of the 4 x 4 block from the
// top). Both of the format's modes are searched, eight steps between the two endpoints and six
// steps plus exact 0 and 255, each from the extremes refitted by least squares while that helps;
// where the error stays large, also from endpoints that put the extremes on other steps. The
// mode with the smaller squared error is written.
std::array<std::uint8_t, 8> encodeAlphaBlock(const std::array<std::uint8_t, 16>& alpha,
                                             AlphaSearch search);

} // namespace tavrix::compiler
