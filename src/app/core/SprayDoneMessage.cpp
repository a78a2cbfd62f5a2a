#include "app/core/SprayDoneMessage.h"

#include "config/LanguageTexts.h"
#include "platform/ProgramName.h"

namespace tavrix::app {

std::string sprayDoneText(const Session& session, bool animated) {
    namespace lang = config::lang;
    const config::IniFile& texts = session.languageReader();
    std::string text =
        config::languageText(texts, animated ? lang::kAniSprayDone : lang::kSpraysDone);
    if (session.selectedGameHidesSprays()) {
        text += "\n\n" + config::languageText(texts, lang::kSpraysTurnedOff) + "\n" +
                config::languageText(texts, lang::kSprayChoice);
    }
    return text;
}

void showSprayDone(platform::Prompt& prompt, const Session& session, bool animated) {
    prompt.show({sprayDoneText(session, animated), platform::programName(),
                 platform::MessageIcon::None, platform::Owner::MainWindow});
}

} // namespace tavrix::app
