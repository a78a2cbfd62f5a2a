#pragma once

// The one place where the build reaches FreeImage's handle owners and the bitmap conversion: they
// live with the compiler today and may move.
#include "compiler/FreeImageBitmap.h"
#include "compiler/PictureFile.h"
#include "platform/ByteReader.h"

#include <FreeImage.h>

namespace tavrix::build {

using Bitmap = compiler::FreeImageBitmap;
using BitmapMemory = compiler::FreeImageMemory;
using compiler::toBitmap;

// FreeImage's read-only view of bytes in memory (empty when FreeImage cannot hold them); FreeImage
// takes the buffer as writable but only reads it while loading.
inline BitmapMemory openMemory(platform::Bytes bytes) {
    if (bytes.size() > 0xFFFFFFFFu)
        return nullptr;
    auto* first = const_cast<BYTE*>(reinterpret_cast<const BYTE*>(bytes.data()));
    return BitmapMemory(FreeImage_OpenMemory(first, static_cast<DWORD>(bytes.size())));
}

} // namespace tavrix::build
