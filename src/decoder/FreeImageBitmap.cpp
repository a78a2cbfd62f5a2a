/*
 * Releases FreeImage bitmaps and memory streams for their unique_ptr owners, keeping FreeImage's
 * header out of their users.
 */
#include "decoder/FreeImageBitmap.h"

#include <FreeImage.h>

namespace tavrix::decoder {

void FreeImageBitmapDeleter::operator()(FIBITMAP* bitmap) const {
    FreeImage_Unload(bitmap);
}

void FreeImageMemoryDeleter::operator()(FIMEMORY* memory) const {
    FreeImage_CloseMemory(memory);
}

} // namespace tavrix::decoder
