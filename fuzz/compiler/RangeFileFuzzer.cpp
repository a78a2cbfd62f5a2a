// Feeds arbitrary text to the frame range file parser; a range it accepts must name frames that
// frame files can carry.
#include "compiler/FrameRange.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto range = tavrix::compiler::parseFrameRange(text);
    if (range.ok()) {
        const auto& r = range.value();
        if (r.first < 0 || r.first > r.last || r.last > tavrix::compiler::kLastFrameNumber)
            std::abort();
    } else if (range.failure().reason.empty()) {
        std::abort();
    }
    return 0;
}
