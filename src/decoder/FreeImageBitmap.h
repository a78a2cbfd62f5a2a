#pragma once

#include <memory>

// FreeImage's handles, declared as FreeImage.h defines them: its users hold them
// without FreeImage's header.
struct FIBITMAP;
struct FIMEMORY;

namespace tavrix::decoder {

// Owners of FreeImage's handles, released when they go.
struct FreeImageBitmapDeleter {
    void operator()(FIBITMAP* bitmap) const;
};
using FreeImageBitmap = std::unique_ptr<FIBITMAP, FreeImageBitmapDeleter>;

struct FreeImageMemoryDeleter {
    void operator()(FIMEMORY* memory) const;
};
using FreeImageMemory = std::unique_ptr<FIMEMORY, FreeImageMemoryDeleter>;

// The names the frame code uses for them.
using Bitmap = FreeImageBitmap;
using BitmapMemory = FreeImageMemory;

} // namespace tavrix::decoder
