#pragma once

#include <FreeImage.h>

#include <memory>

namespace tavrix::build {

// Owners of FreeImage's handles, released when they go.
struct FreeImageBitmapDeleter {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using FreeImageBitmap = std::unique_ptr<FIBITMAP, FreeImageBitmapDeleter>;

struct FreeImageMemoryDeleter {
    void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};
using FreeImageMemory = std::unique_ptr<FIMEMORY, FreeImageMemoryDeleter>;

} // namespace tavrix::build
