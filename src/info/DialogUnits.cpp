#include "info/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace tavrix::info {

QRect dialogUnitsToPixels(const QWidget& widget, int x, int y, int width, int height) {
    const QFontMetrics metrics(widget.font());
    const int charWidth = metrics.averageCharWidth();
    const int charHeight = metrics.height();
    const auto horizontal = [&](int units) { return units * charWidth / 4; };
    const auto vertical = [&](int units) { return units * charHeight / 8; };
    return QRect(horizontal(x), vertical(y), horizontal(width), vertical(height));
}

} // namespace tavrix::info
