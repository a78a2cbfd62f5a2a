// Feeds arbitrary bytes to the VTF reader and, when the header is accepted, decodes the largest
// and the smallest level of the first and the last frame.
#include "compiler/VtfReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrix::compiler;
    const tavrix::platform::Bytes bytes(reinterpret_cast<const std::byte*>(data), size);
    const auto header = readVtfHeader(bytes);
    if (!header.ok())
        return 0;
    const VtfHeader& h = header.value();
    for (int mip : {0, h.mipCount - 1}) {
        for (int frame : {0, h.frames - 1})
            (void)decodeVtfFrame(bytes, h, mip, frame);
    }
    return 0;
}
