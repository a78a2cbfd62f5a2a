#pragma once

#include "picture/FrameInspection.h"

#include <QImage>

namespace tavrix::info {

// The preview's pixels (0xAARRGGBB, rows from the top) as a picture Qt draws, alpha kept.
QImage toQImage(const picture::PreviewPixels& preview);

} // namespace tavrix::info
