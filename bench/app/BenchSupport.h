#pragma once

// What the benchmarks of the windows share: one application object, and a folder of the run.

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <stdlib.h>
#include <string>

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

// A new folder below the system's temporary folder, removed with its files when it goes.
class RunFolder {
public:
    explicit RunFolder(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tavrix::bench
