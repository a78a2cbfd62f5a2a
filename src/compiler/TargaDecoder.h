#pragma once

#include "compiler/Image.h"
#include "platform/ByteReader.h"

#include <optional>

namespace tavrix::compiler {

// Decodes a Targa picture that passed checkTarga into RGBA with its top row first, whichever
// corner the file stores first. Every read is checked against the data again, so bytes that
// did not pass the check give nothing instead of reading past the end.
std::optional<Image> decodeCheckedTarga(platform::Bytes data);

} // namespace tavrix::compiler
