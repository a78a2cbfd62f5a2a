#pragma once

#include "app/presenters/FileChooser.h"
#include "config/IniFile.h"

#include <QPoint>

#include <functional>
#include <string>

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

// The open dialogs of the two imports: one file, of the import's kind or any.
OpenFileRequest animatedGifRequest(const config::IniFile& texts);
OpenFileRequest halfLifeSprayRequest(const config::IniFile& texts);

// Half-Life 1 sprays, which no picture reader opens, go through their import when dropped.
bool isHalfLifeSprayFile(const std::string& path);

} // namespace tavrix::app
