#include "app/ui/AddMenu.h"

#include "config/LanguageTexts.h"
#include "platform/Paths.h"

#include <QAction>
#include <QMenu>

namespace tavrix::app {

AddMenuCommand runAddMenu(QWidget* owner, const config::IniFile& languageReader,
                          const QPoint& position) {
    QMenu menu(owner);
    const auto item = [&](config::LanguageKey key) {
        return menu.addAction(QString::fromStdString(config::languageText(languageReader, key)));
    };
    const QAction* addImages = item(config::lang::kMenuAddImages);
    const QAction* importGif = item(config::lang::kMenuImportAnimatedGif);
    const QAction* importSpray = item(config::lang::kMenuImportFromHL1);
    const QAction* fadingSpray = item(config::lang::kFadeMenu);
    const QAction* fitToSize = item(config::lang::kMenuFitToSize);
    const QAction* chosen = menu.exec(position);
    if (chosen == nullptr)
        return AddMenuCommand::None;
    if (chosen == addImages)
        return AddMenuCommand::AddImages;
    if (chosen == importGif)
        return AddMenuCommand::ImportAnimatedGif;
    if (chosen == importSpray)
        return AddMenuCommand::ImportHalfLifeSpray;
    if (chosen == fadingSpray)
        return AddMenuCommand::FadingSpray;
    if (chosen == fitToSize)
        return AddMenuCommand::FitToSize;
    return AddMenuCommand::None;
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
    return oneTypeRequest(texts, config::lang::kFilterGif, "*.gif");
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
