/*
 * Draws the program icon in code on a 128-unit canvas scaled to each pixel size, and gathers the
 * sizes into one QIcon.
 */
#include "app/ui/AppIcon.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tavrix::app {

namespace {

// The shapes of resources/icons/tavrix.svg (the icon the desktop shows), drawn here because
// Qt reads SVG only with a module the program does not otherwise need. Keep the two in step.
QImage paintIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The image starts transparent so the space outside the rounded corners stays see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes are given on a 128 x 128 grid and the scale maps them to `size`: at 32 pixels
    // each unit is a quarter pixel.
    painter.scale(size / 128.0, size / 128.0);
    painter.setPen(Qt::NoPen);

    // Order matters, since each later shape paints over the earlier ones.
    painter.setBrush(QColor(0x2b, 0x34, 0x40));
    painter.drawRoundedRect(QRectF(4, 4, 120, 120), 18, 18);
    painter.setBrush(QColor(0x3d, 0x4a, 0x5a));
    painter.drawRoundedRect(QRectF(14, 14, 64, 64), 6, 6);

    const QColor paint(0xf0, 0xa0, 0x30);
    QPainterPath logo;
    logo.moveTo(26, 62);
    logo.lineTo(46, 26);
    logo.lineTo(66, 62);
    logo.closeSubpath();
    painter.setBrush(paint);
    painter.drawPath(logo);
    // This circle is drawn over the triangle in the same dark colour as the background square.
    painter.setBrush(QColor(0x2b, 0x34, 0x40));
    painter.drawEllipse(QPointF(46, 50), 7, 7);

    painter.setBrush(paint);
    painter.drawEllipse(QPointF(78, 40), 3, 3);
    painter.drawEllipse(QPointF(86, 34), 2.5, 2.5);
    painter.drawEllipse(QPointF(84, 46), 2.5, 2.5);
    painter.drawEllipse(QPointF(92, 42), 2, 2);

    painter.setBrush(QColor(0xd8, 0xde, 0xe6));
    painter.drawRoundedRect(QRectF(84, 54, 30, 60), 6, 6);
    painter.setBrush(QColor(0xc0, 0x39, 0x2b));
    painter.drawRect(QRectF(84, 70, 30, 22));
    painter.setBrush(QColor(0x8a, 0x96, 0xa3));
    painter.drawRoundedRect(QRectF(92, 44, 14, 12), 2, 2);
    painter.setBrush(QColor(0x5c, 0x67, 0x73));
    painter.drawRect(QRectF(90, 48, 6, 5));
    return image;
}

} // namespace

QIcon appIcon() {
    QIcon icon;
    // Each size is painted on its own rather than scaled from one image, so each is antialiased at
    // its own pixel size.
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(paintIcon(size)));
    return icon;
}

} // namespace tavrix::app
