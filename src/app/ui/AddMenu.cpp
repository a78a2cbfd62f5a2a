#include "app/ui/AddMenu.h"

#include "config/LanguageTexts.h"
#include "platform/Paths.h"

#include <QAction>
#include <QMenu>

namespace tavrix::app {

void openAddMenu(QWidget* owner, const config::IniFile& languageReader, const QPoint& position,
                 std::function<void(AddMenuCommand)> chosen) {
    auto* menu = new QMenu(owner);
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
        QObject::connect(action, &QAction::triggered, menu,
                         [chosen, command = command] { chosen(command); });
    }
    menu->popup(position);
}

namespace {

// One file type and all files, named in the player's language.
OpenFileRequest oneTypeRequest(const config::IniFile& texts, const config::LanguageKey& name,
                               std::string_view pattern) {
    return {config::languageText(texts, name) + "|" + std::string(pattern) + "|" +
                config::languageText(texts, config::lang::kFilterAllFiles) + " (*.*)|*.*||",
            false};
}

} // namespace

OpenFileRequest animatedGifRequest(const config::IniFile& texts) {
    return oneTypeRequest(texts, config::lang::kFilterGif,
                          "*.gif;*.webp;*.png;*.apng;*.mp4;*.m4v;*.mov;*.webm;*.mkv");
}

OpenFileRequest halfLifeSprayRequest(const config::IniFile& texts) {
    return oneTypeRequest(texts, config::lang::kFilterWad, "*.wad");
}

bool isHalfLifeSprayFile(const std::string& path) {
    const std::string_view name = platform::afterLastSeparator(path);
    constexpr std::string_view kExtension = ".wad";
    return name.size() > kExtension.size() &&
           platform::equalsIgnoringCase(name.substr(name.size() - kExtension.size()), kExtension);
}

} // namespace tavrix::app
