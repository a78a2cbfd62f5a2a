/*
 * Gives each image format number a name for display, with "unknown" for any number outside the
 * four known.
 */
#include "compiler/VtfFormat.h"

namespace tavrix::compiler::vtf {

std::string_view formatName(std::uint32_t format) {
    switch (format) {
    case kFormatBgra8888:
        return "BGRA8888";
    case kFormatDxt1:
        return "DXT1";
    case kFormatDxt5:
        return "DXT5";
    case kFormatNone:
        return "none";
    default:
        return "unknown";
    }
}

} // namespace tavrix::compiler::vtf
