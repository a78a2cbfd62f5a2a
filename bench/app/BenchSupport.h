#pragma once

// What the benchmarks of the windows share: one application object, a folder of the run, and
// boxes that close as they come.

#include "TempDir.h"
#include "app/presenters/WindowPrompt.h"
#include "platform/Prompt.h"

#include <QApplication>

#include <functional>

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

// The core's boxes, answered No.
class SilentPrompt : public platform::Prompt {
public:
    void show(const platform::Message&) override {}
    platform::Answer ask(const platform::Message&) override { return platform::Answer::No; }
};

// The window's boxes, closed as they come.
class SilentBoxes : public app::WindowPrompt {
public:
    void show(const platform::Message&, std::function<void()> closed) override {
        if (closed)
            closed();
    }
    void ask(const platform::Message&, Answered answered) override {
        answered(platform::Answer::No);
    }
    void cancelAll() override {}
};

} // namespace tavrix::bench
