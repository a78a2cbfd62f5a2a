// Feeds arbitrary text to the INI reader's look-up.
#include "config/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Both look-ups run on every input and their results are dropped, so only a crash or a sanitizer
// report counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)tavrix::config::findProfileValue(text, "DEBUG", "UseCustomTavrixDir");
    (void)tavrix::config::findProfileValue(text, "ERROR", "AddDifSize");
    return 0;
}
