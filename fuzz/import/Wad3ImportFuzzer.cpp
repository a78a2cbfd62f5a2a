// Feeds arbitrary bytes, as a WAD3 file, to the spray import and through it to the PCX writer.
// Pictures go to a scratch folder that is removed at exit.
#include "import/Wad3Importer.h"
#include "platform/Prompt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class SilentPrompt : public tavrix::platform::Prompt {
public:
    void show(const tavrix::platform::Message&) override { ++shown; }
    tavrix::platform::Answer ask(const tavrix::platform::Message&) override {
        return tavrix::platform::Answer::No;
    }
    int shown = 0;
};

// Made once and kept for the whole run (never destroyed, so that the exit handler can use it).
const std::string& scratch() {
    static const std::string* folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavrix-wad-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] { std::filesystem::remove_all(scratch()); });
        return new std::string(pattern);
    }();
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string wad = scratch() + "/~temp.wad";
    const std::string picture = scratch() + "/1.pcx";
    std::filesystem::remove(picture);
    std::ofstream(wad, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    tavrix::import::ImportCounter counter;
    counter.advance();
    SilentPrompt prompt;
    const bool imported =
        tavrix::import::Wad3Importer(prompt).importFile(wad, scratch() + "/", counter);
    // A success shows nothing and leaves the picture; a failure always ends in a box.
    if (imported != (prompt.shown == 0 && std::filesystem::exists(picture)))
        std::abort();
    return 0;
}
