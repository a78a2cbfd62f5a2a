#include "app/ui/SprayApp.h"

#include "app/core/Session.h"
#include "app/ui/AppIcon.h"
#include "app/ui/FileChooser.h"
#include "app/ui/MessageBoxPrompt.h"
#include "app/ui/SprayDialog.h"

namespace tavrix::app {

SprayApp::SprayApp(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(appIcon());
    // The desktop entry's name, so that the window is matched to its menu entry.
    setDesktopFileName(QStringLiteral("tavrix"));
}

int SprayApp::run() {
    MessageBoxPrompt prompt;
    OpenDialogChooser fileChooser;
    SprayDialog dialog(Session::start(prompt), prompt, fileChooser);
    prompt.setMainWindow(&dialog);
    // The application's own loop, which a quit from the session ends as well as closing does;
    // work still running is stopped as the dialog goes.
    connect(&dialog, &QDialog::finished, this, &QCoreApplication::quit);
    dialog.show();
    exec();
    // The imported frames are deleted as the dialog goes; a question about one must not belong
    // to a window that is being destroyed.
    prompt.setMainWindow(nullptr);
    return 0;
}

} // namespace tavrix::app
