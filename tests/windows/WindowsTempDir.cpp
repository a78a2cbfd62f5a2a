/*
 * Gives the Windows tests a throwaway folder and whole-file input and output by UTF-8 name. The
 * constructor asks makeUniqueFolder for a new folder whose name starts with "tavrix-test-" below
 * the system temporary folder, and the destructor deletes that folder and everything under it.
 * Paths from file() join the folder and the relative name with a backslash, and writeFile and
 * readFile open them in binary mode.
 */
#include "WindowsTempDir.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Utf8Path.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tavrix::testing {

// A constructor cannot return a Result, so a failure becomes an exception that ends the test.
WindowsTempDir::WindowsTempDir() {
    const std::string stem =
        platform::utf8Text(std::filesystem::temp_directory_path() / "tavrix-test-");
    platform::Result<std::string> made = platform::makeUniqueFolder(stem);
    if (!made.ok())
        throw std::runtime_error(made.failure().line());
    path_ = made.value();
}

// The error_code overload keeps the destructor from throwing, and any files that cannot be removed
// simply stay.
WindowsTempDir::~WindowsTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(platform::utf8Path(path_), ignored);
}

std::string WindowsTempDir::file(std::string_view relative) const {
    return path_ + "\\" + std::string(relative);
}

// Binary mode writes "\r\n" as given; text mode on Windows would turn it into "\r\r\n". A write
// failure is not reported.
void writeFile(const std::string& path, std::string_view content) {
    std::ofstream out(platform::utf8Path(path), std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// A file that cannot be opened yields an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(platform::utf8Path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace tavrix::testing
