/*
 * Builds the add menu anew on each call from a fixed list of language keys paired with commands,
 * and reports the picked command through a callback.
 */
#include "app/ui/AddMenu.h"

#include "config/LanguageTexts.h"

#include <QAction>
#include <QMenu>

namespace tavrix::app {

void openAddMenu(QWidget* owner, const config::IniFile& languageReader, const QPoint& position,
                 std::function<void(AddMenuCommand)> chosen) {
    auto* menu = new QMenu(owner);
    // Each call makes a new menu owned by `owner`, so it is deleted once it closes rather than
    // kept until the owner goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::pair<config::LanguageKey, AddMenuCommand> items[] = {
        {config::lang::kMenuAddImages, AddMenuCommand::AddImages},
        {config::lang::kMenuImportAnimatedGif, AddMenuCommand::ImportAnimatedGif},
        {config::lang::kMenuImportFromHL1, AddMenuCommand::ImportHalfLifeSpray},
        {config::lang::kFadeMenu, AddMenuCommand::FadingSpray},
        {config::lang::kMenuFitToSize, AddMenuCommand::FitToSize}};
    for (const auto& [key, command] : items) {
        QAction* action =
            menu->addAction(QString::fromStdString(config::languageText(languageReader, key)));
        // The menu is the connection's context, so the connection ends with the menu, and each
        // action keeps its own copy of its command.
        QObject::connect(action, &QAction::triggered, menu,
                         [chosen, command = command] { chosen(command); });
    }
    menu->popup(position);
}

} // namespace tavrix::app
