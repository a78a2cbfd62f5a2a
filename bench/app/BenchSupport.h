#pragma once

// What the benchmarks of the windows share: one application object, and a folder of the run.

#include "TempDir.h"

#include <QApplication>

namespace tavrix::bench {

// Made at first use and never destroyed: at exit it would go after Qt's own objects that it
// still refers to (the input devices), and crash.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "tavrix";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A new folder below the temporary folder (TMPDIR), removed with its files when it goes.
using RunFolder = testing::TempDir;

} // namespace tavrix::bench
