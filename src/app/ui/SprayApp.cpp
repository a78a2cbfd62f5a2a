#include "app/ui/SprayApp.h"

#include "app/core/Session.h"
#include "app/ui/AppIcon.h"
#include "app/ui/MessageBoxPrompt.h"
#include "app/ui/OpenDialogChooser.h"
#include "app/ui/SprayDialog.h"
#include "config/LanguageTexts.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace tavrix::app {

SprayApp::SprayApp(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(appIcon());
    // The desktop entry's name, so that the window is matched to its menu entry.
    setDesktopFileName(QStringLiteral("tavrix"));
}

int SprayApp::run() {
    // Before the window's loop a box may wait in a loop of its own: none runs yet.
    StartUpPrompt startUp;
    std::optional<Session> session = Session::start(startUp);
    if (!session)
        return 1;
    // Qt's own windows (the open dialog) speak the language file's language where Qt has it.
    QTranslator qtTexts;
    const std::string qtLanguage =
        config::languageText(session->languageReader(), config::lang::kQtLanguage);
    if (qtTexts.load(QStringLiteral("qtbase_") + QString::fromStdString(qtLanguage),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts);
    MessageBoxPrompt prompt;
    OpenDialogChooser fileChooser;
    SprayDialog dialog(std::move(*session), prompt, fileChooser);
    prompt.setMainWindow(&dialog);
    prompt.setLanguageReader(&dialog.session().languageReader());
    // The application's own loop, which a quit from the session ends as well as closing does;
    // work still running is stopped as the dialog goes.
    connect(&dialog, &QDialog::finished, this, &QCoreApplication::quit);
    dialog.show();
    exec();
    return 0;
}

} // namespace tavrix::app
