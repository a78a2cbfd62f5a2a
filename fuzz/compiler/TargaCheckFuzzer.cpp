// Feeds arbitrary bytes to the Targa check that guards the decoder and, through it, to the
// Targa decoder, as the compiler loads a frame.
#include "compiler/TargaCheck.h"
#include "compiler/TargaLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tavrix::platform::Bytes bytes(reinterpret_cast<const std::byte*>(data), size);
    const auto check = tavrix::compiler::checkTarga(bytes);
    if (check.ok() && (check.value().width <= 0 || check.value().height <= 0))
        std::abort();
    if (!check.ok() && check.failure().reason.empty())
        std::abort();
    const auto image = tavrix::compiler::decodeTarga(bytes, "fuzz.tga");
    // A decoded picture has the header's size; a refusal always says why.
    if (image.ok() && (!check.ok() || image.value().width != check.value().width ||
                       image.value().height != check.value().height))
        std::abort();
    if (!image.ok() && image.failure().reason.empty())
        std::abort();
    return 0;
}
