// Feeds arbitrary bytes, as a chosen WAD3 file, to the spray import the program runs and through
// it to the PCX writer. The scratch folder stands for the program directory; it is removed at
// exit.
#include "import/ImportFlow.h"
#include "platform/Prompt.h"

#include "TempDir.h"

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
        static tavrix::testing::TempDir* dir = new tavrix::testing::TempDir();
        std::filesystem::create_directories(dir->file("convt/imports"));
        std::atexit([] { delete dir; });
        return new std::string(dir->str());
    }();
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string wad = scratch() + "/chosen.wad";
    const std::string picture = scratch() + "/convt/imports/chosen_i1.pcx";
    std::filesystem::remove(picture);
    std::ofstream(wad, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    tavrix::import::ImportCounter counter;
    SilentPrompt prompt;
    const auto imported = tavrix::import::importHalfLifeSpray(wad, scratch(), counter, prompt);
    // A success shows nothing and leaves the picture; a failure says why, and ends in a box
    // unless the file simply holds no spray.
    if (imported.ok() != (prompt.shown == 0 && std::filesystem::exists(picture)))
        std::abort();
    if (!imported.ok() && imported.failure().reason.empty())
        std::abort();
    // Only the chosen file and the work tree remain: the temporary copy is gone.
    if (std::distance(std::filesystem::directory_iterator(scratch()),
                      std::filesystem::directory_iterator()) != 2)
        std::abort();
    return 0;
}
