#pragma once

#include <QFont>
#include <QRect>

namespace tavrix::app {

// A position and size in dialog units, as the window's control table gives them.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Dialog units of a font: a quarter of its average character width across, an eighth of its
// height down, so that the layout grows with the desktop's font as the original did.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(const DialogRect& rect) const;

private:
    int baseX_;
    int baseY_;
};

} // namespace tavrix::app
