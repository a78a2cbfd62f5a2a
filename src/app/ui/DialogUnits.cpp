#include "app/ui/DialogUnits.h"

#include <QFontMetrics>
#include <QString>

namespace tavrix::app {

namespace {

// Rounds units x base / divisor to the nearest pixel, as dialog templates are mapped.
int scale(int units, int base, int divisor) {
    const long long product = static_cast<long long>(units) * base;
    return static_cast<int>((product + (product >= 0 ? divisor / 2 : -divisor / 2)) / divisor);
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width of the 52 Latin letters, rounded: the base unit of dialog templates.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = (letters / 26 + 1) / 2;
    baseY_ = metrics.height();
}

int DialogUnits::toPixelsX(int units) const {
    return scale(units, baseX_, 4);
}

int DialogUnits::toPixelsY(int units) const {
    return scale(units, baseY_, 8);
}

QRect DialogUnits::toPixels(const DialogRect& rect) const {
    // Corners are mapped, not sizes, so that controls that touch in units touch in pixels.
    const int left = toPixelsX(rect.x);
    const int top = toPixelsY(rect.y);
    return {left, top, toPixelsX(rect.x + rect.width) - left,
            toPixelsY(rect.y + rect.height) - top};
}

} // namespace tavrix::app
