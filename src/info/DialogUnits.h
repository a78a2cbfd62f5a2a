#pragma once

#include <QFont>
#include <QRect>

#include <span>

class QWidget;

namespace tavrix::info {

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

// A control and where it goes on its window, in pixels.
struct Placement {
    QWidget* control;
    QRect rect;
    // False for a control that shows data (a file name, a number): it moves and grows with the
    // others, but its text does not widen the layout.
    bool widensForText = true;
};

// The width a control needs to show its whole text on one line, with its style's frame, margins
// and check mark: labels (not word-wrapped), push buttons, check boxes and group box titles.
// 0 for other controls and empty texts.
int textWidthNeeded(const QWidget* control);

// Widens each placed control whose text does not fit, instead of cutting the text: a column as
// wide as the shortfall is inserted at the control's right edge, so that every control right of
// it moves along and every control reaching across it grows with it, and the layout keeps its
// rows and columns. Gives how much wider the whole layout became.
int widenForTexts(std::span<Placement> placements);

} // namespace tavrix::info
