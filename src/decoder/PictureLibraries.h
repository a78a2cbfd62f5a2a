#pragma once

namespace tavrix::decoder {

// Keeps the image libraries' own messages off the terminal and out of message boxes: FreeImage
// reports through a callback, and libtiff, which FreeImage uses, writes to standard error by
// default (dozens of "unknown tag" lines for a camera's TIFF). Our own failures say what went
// wrong. Safe to call often: the handlers are set once.
void quietPictureLibraries();

} // namespace tavrix::decoder
