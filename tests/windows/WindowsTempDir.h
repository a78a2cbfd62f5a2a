#pragma once

#include <string>
#include <string_view>

namespace tavrix::testing {

// A fresh folder below Windows' temporary folder, as UTF-8 with "\" separators, removed with
// everything in it when the object goes.
class WindowsTempDir {
public:
    WindowsTempDir();
    ~WindowsTempDir();
    WindowsTempDir(const WindowsTempDir&) = delete;
    WindowsTempDir& operator=(const WindowsTempDir&) = delete;

    const std::string& str() const { return path_; }
    // The folder joined with `relative`.
    std::string file(std::string_view relative) const;

private:
    std::string path_;
};

// Writes and reads whole files through the C++ library, by UTF-8 name.
void writeFile(const std::string& path, std::string_view content);
std::string readFile(const std::string& path);

} // namespace tavrix::testing
