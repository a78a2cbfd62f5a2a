/*
 * Builds the fixed-size About box from hand-placed widgets. Each position is a rectangle in dialog
 * units, converted to pixels through the dialog's font, so the layout scales with that font. The
 * box shows the icon, the version, an author line and the credits, and OK accepts it.
 */
#include "app/ui/AboutDialog.h"

#include "app/ui/AppIcon.h"
#include "app/ui/DialogUnits.h"
#include "platform/Version.h"

#include <QLabel>
#include <QPushButton>

namespace tavrix::app {

namespace {

// The rectangles are in dialog units as x, y, width and height; only the width and height of
// kWindow are used, as the fixed size.
constexpr DialogRect kWindow{0, 0, 233, 95};
constexpr DialogRect kIcon{11, 10, 21, 20};
constexpr DialogRect kVersion{43, 11, 119, 8};
constexpr DialogRect kAuthor{43, 29, 183, 18};
constexpr DialogRect kOk{176, 7, 50, 16};
constexpr DialogRect kCredits{43, 48, 183, 40};

QLabel* addText(QWidget* parent, const QString& text, const QRect& where) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps any characters in the texts from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(where);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info über Tavrix"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const DialogUnits units(font());
    // The size is fixed because the children are placed by absolute geometry and no layout would
    // follow a resize.
    setFixedSize(units.toPixelsX(kWindow.width), units.toPixelsY(kWindow.height));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    const QRect iconRect = units.toPixels(kIcon);
    // The pixmap is asked for at the label's pixel size, so the icon comes out at the size it is
    // shown.
    icon->setPixmap(appIcon().pixmap(iconRect.size()));
    icon->setGeometry(iconRect);

    const std::string_view version = platform::programMajorMinorVersion();
    addText(this,
            QStringLiteral("Tavrix   Version ") +
                QString::fromLatin1(version.data(), static_cast<qsizetype>(version.size())),
            units.toPixels(kVersion));
    addText(this,
            QStringLiteral("Tavrix for Half-Life² and Source Mods\n"
                           "Written by the Tavrix developers, 2026"),
            units.toPixels(kAuthor));
    auto* credits = addText(this,
                            QStringLiteral("Pictures are read with FreeImage, libheif, FFmpeg, "
                                           "libwebp and stb_image, textures compressed with "
                                           "stb_dxt, and the window is drawn by Qt. "
                                           "Half-Life and Source are trademarks of Valve "
                                           "Corporation."),
                            units.toPixels(kCredits));
    // Only the credits wrap; the other labels keep the line breaks given in their text.
    credits->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("aboutOk"));
    // As the default button, OK takes Enter.
    ok->setDefault(true);
    ok->setGeometry(units.toPixels(kOk));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tavrix::app
