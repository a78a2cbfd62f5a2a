#pragma once

#include <QApplication>

namespace tavrix::app {

// The application object: runs the main dialog until it closes, then the program ends.
class SprayApp : public QApplication {
    Q_OBJECT

public:
    SprayApp(int& argc, char** argv);

    // Starts up, runs the dialog modally and gives the process's exit status.
    int run();
};

} // namespace tavrix::app
