/*
 * Draws the spray once for each of kSizes sizes, side by side, and writes a caption under each
 * one. Every setter stores its value and calls update(), so paintEvent always draws from the
 * current fields. sizeHint adds up the same column widths that paintEvent lays out, so the two
 * must be changed together. A size shows the far picture when its index is at or past level_, and
 * the near picture otherwise.
 */
#include "app/ui/FadingPreview.h"

#include "config/Placeholders.h"
#include "spray/FadeChoice.h"

#include <QPainter>

#include <algorithm>

namespace tavrix::app {

namespace {

// Space after every column, counted in both sizeHint and paintEvent, so the hint also includes a
// gap after the last column.
constexpr int kGap = 12;

} // namespace

FadingPreview::FadingPreview(QWidget* parent) : QWidget(parent) {}

void FadingPreview::setLineTexts(std::string nearLine, std::string farLine) {
    nearLine_ = std::move(nearLine);
    farLine_ = std::move(farLine);
    update();
}

void FadingPreview::setPictures(QImage near, QImage far) {
    near_ = std::move(near);
    far_ = std::move(far);
    update();
}

void FadingPreview::setSpraySides(int width, int height) {
    sprayWidth_ = width;
    sprayHeight_ = height;
    update();
}

void FadingPreview::setLevel(int level) {
    level_ = level;
    update();
}

FadingPreview::Shown FadingPreview::shownAt(int index) const {
    // With level_ 2, indices 0 and 1 pick near and 2 to 4 pick far; if the picked image is null,
    // the result is Nothing even when the other side is loaded.
    const bool far = index >= level_;
    if ((far ? far_ : near_).isNull())
        return Shown::Nothing;
    return far ? Shown::Far : Shown::Near;
}

QString FadingPreview::lineAt(int index) const {
    // No caption until both spray sides are known.
    if (sprayWidth_ < 1 || sprayHeight_ < 1)
        return {};
    const spray::LevelSides sides = spray::fadeLevelSides(sprayWidth_, sprayHeight_, index);
    return QString::fromStdString(
        config::fillPlaceholders(index >= level_ ? farLine_ : nearLine_,
                                 {std::to_string(sides.width), std::to_string(sides.height)}));
}

QSize FadingPreview::drawnSize(int index) const {
    // The spray's shape, its longer side kFullSide at full size, halved with every level.
    const int longer = std::max({sprayWidth_, sprayHeight_, 1});
    // The side halves per index: 128, 64, 32, 16, 8.
    const int full = kFullSide >> index;
    // A 300 x 150 spray at index 1 gives longer 300, full 64, width 64 and height 32; the max with
    // 1 keeps a thin side visible, and an unknown side falls back to full.
    const int width = sprayWidth_ > 0 ? std::max(full * sprayWidth_ / longer, 1) : full;
    const int height = sprayHeight_ > 0 ? std::max(full * sprayHeight_ / longer, 1) : full;
    return {width, height};
}

QSize FadingPreview::sizeHint() const {
    int width = 0;
    for (int i = 0; i < kSizes; ++i)
        width += std::max(kFullSide >> i, fontMetrics().horizontalAdvance(lineAt(i))) + kGap;
    return {width, kFullSide + 2 * fontMetrics().height()};
}

void FadingPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int x = 0;
    for (int i = 0; i < kSizes; ++i) {
        const QSize size = drawnSize(i);
        const int column = std::max(kFullSide >> i, fontMetrics().horizontalAdvance(lineAt(i)));
        // The sizes stand on one line, as sprays on one wall seen from further and further away.
        const QRect box(x + (column - size.width()) / 2, kFullSide - size.height(), size.width(),
                        size.height());
        const Shown shown = shownAt(i);
        if (shown == Shown::Nothing)
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        else
            painter.drawImage(box, shown == Shown::Far ? far_ : near_);
        painter.drawText(QRect(x, kFullSide + 4, column, fontMetrics().height() + 2),
                         Qt::AlignHCenter | Qt::AlignTop, lineAt(i));
        x += column + kGap;
    }
}

} // namespace tavrix::app
