// Feeds arbitrary bytes to the Targa check that guards the decoder.
#include "compiler/TargaCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tavrix::platform::Bytes bytes(reinterpret_cast<const std::byte*>(data), size);
    const auto check = tavrix::compiler::checkTarga(bytes);
    if (check.info && (check.info->width <= 0 || check.info->height <= 0))
        std::abort();
    if (!check.info && check.reason.empty())
        std::abort();
    return 0;
}
