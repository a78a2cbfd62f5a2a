#pragma once

// The build's names for FreeImage's handle owners, and its one way of handing bytes in memory to
// FreeImage.
#include "build/FreeImageBitmap.h"
#include "build/PictureFile.h"
#include "platform/ByteReader.h"

#include <FreeImage.h>

namespace tavrix::build {

using Bitmap = FreeImageBitmap;
using BitmapMemory = FreeImageMemory;

// FreeImage's read-only view of bytes in memory (empty when FreeImage cannot hold them); FreeImage
// takes the buffer as writable but only reads it while loading.
inline BitmapMemory openMemory(platform::Bytes bytes) {
    if (bytes.size() > 0xFFFFFFFFu)
        return nullptr;
    auto* first = const_cast<BYTE*>(reinterpret_cast<const BYTE*>(bytes.data()));
    return BitmapMemory(FreeImage_OpenMemory(first, static_cast<DWORD>(bytes.size())));
}

} // namespace tavrix::build
