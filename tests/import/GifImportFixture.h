#pragma once

#include "import/ImportFlow.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace tavrix::testing {

// A program directory with its import folder, into which GIF bytes are imported as the chosen
// file "<title>.gif".
class GifImportFixture : public ::testing::Test {
protected:
    using Bytes = std::vector<std::uint8_t>;

    GifImportFixture() { std::filesystem::create_directories(dir.file("convt/imports")); }

    // Names from the import library are spelt out in full: a line that starts with "import"
    // reads to the formatter as a module import.
    tavrix::import::GifImport import(const Bytes& gif, const std::string& title = "dance") {
        const std::string chosen = dir.file(title + ".gif");
        writeFile(chosen, gif);
        return tavrix::import::importAnimatedGif(chosen, dir.str(), counter);
    }

    std::vector<std::string> split(const Bytes& gif, const std::string& title = "dance") {
        return import(gif, title).writtenPaths;
    }

    std::string imports(const std::string& name) const { return dir.file("convt/imports/" + name); }

    static Bytes contents(const std::string& path) {
        const std::string text = readFile(path);
        return Bytes(text.begin(), text.end());
    }

    std::size_t filesInImports() const {
        const std::filesystem::directory_iterator it(dir.file("convt/imports"));
        return static_cast<std::size_t>(std::distance(it, std::filesystem::directory_iterator()));
    }

    TempDir dir;
    tavrix::import::ImportCounter counter;
};

} // namespace tavrix::testing
