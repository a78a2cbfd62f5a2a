#pragma once

#include <QApplication>

#include <memory>

namespace tavrix::testing {

// One QApplication for the tests of a suite, made before its first test and gone after its last.
class QtTestApplication {
public:
    static void start() {
        static int argc = 1;
        static char name[] = "tavrix";
        static char* argv[] = {name, nullptr};
        instance() = std::make_unique<QApplication>(argc, argv);
    }
    static void stop() { instance().reset(); }

private:
    static std::unique_ptr<QApplication>& instance() {
        static std::unique_ptr<QApplication> application;
        return application;
    }
};

} // namespace tavrix::testing
