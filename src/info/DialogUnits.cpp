#include "info/DialogUnits.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStyle>

namespace tavrix::info {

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

} // namespace tavrix::info

namespace tavrix::info {

namespace {

// What a push button shows: its text without the mnemonic's "&".
QString shownText(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

} // namespace

int textWidthNeeded(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            return 0;
        return label->sizeHint().width();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return box->text().isEmpty() ? 0 : box->sizeHint().width();
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty())
            return 0;
        // The style's margins and frame on both sides; the style's smallest button width is no
        // reason to widen a button.
        const QStyle* style = button->style();
        const int chrome = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        return button->fontMetrics().horizontalAdvance(shownText(button->text())) + chrome;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        if (group->title().isEmpty())
            return 0;
        // The title sits indented by about a character on each side.
        const QFontMetrics metrics = group->fontMetrics();
        return metrics.horizontalAdvance(shownText(group->title())) +
               4 * metrics.averageCharWidth();
    }
    return 0;
}

int widenForTexts(std::span<Placement> placements) {
    int widened = 0;
    // Widths only grow, so one pass leaves every text fitting.
    for (Placement& short_ : placements) {
        const int shortfall = textWidthNeeded(short_.control) - short_.rect.width();
        if (!short_.widensForText || shortfall <= 0)
            continue;
        const int cut = short_.rect.x() + short_.rect.width();
        for (Placement& other : placements) {
            if (other.rect.x() >= cut)
                other.rect.translate(shortfall, 0);
            else if (other.rect.x() + other.rect.width() >= cut)
                other.rect.setWidth(other.rect.width() + shortfall);
        }
        widened += shortfall;
    }
    return widened;
}

} // namespace tavrix::info
