#pragma once

#include "config/IniFile.h"

#include <QPoint>

#include <functional>

class QWidget;

namespace tavrix::app {

// What the ">" button offers: the three ways of adding pictures, adding a fading spray, then
// fitting the animation to a size.
enum class AddMenuCommand {
    None,
    AddImages,
    ImportAnimatedGif,
    ImportHalfLifeSpray,
    FadingSpray,
    FitToSize
};

// Opens the ">" menu with its texts from the language file, its top-left corner at `position`;
// `chosen` gets the item the player picks, and nothing comes when the menu is dismissed. The menu
// deletes itself once closed.
void openAddMenu(QWidget* owner, const config::IniFile& languageReader, const QPoint& position,
                 std::function<void(AddMenuCommand)> chosen);

} // namespace tavrix::app
