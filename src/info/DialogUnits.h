#pragma once

#include <QRect>

class QWidget;

namespace tavrix::info {

// A rectangle given in dialog units turned into pixels with the widget's font: x by the average
// character width / 4, y by the font's height / 8.
QRect dialogUnitsToPixels(const QWidget& widget, int x, int y, int width, int height);

} // namespace tavrix::info
