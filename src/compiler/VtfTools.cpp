/*
 * Reads a whole VTF file, up to kLargestVtf bytes, and checks its header before either command
 * runs. printVtfInfo writes each header field and the real byte count. decodeVtfToPicture decodes
 * frame 0 of mip 0 and writes it as a picture. Header and decode failures come back as a Failure
 * carrying the file path with the inner reason.
 */
#include "compiler/VtfTools.h"

#include "compiler/OutputFolder.h"
#include "compiler/PictureEncoding.h"
#include "compiler/VtfFormat.h"
#include "compiler/VtfReader.h"
#include "platform/FileReading.h"
#include "platform/FileWriting.h"

namespace tavrix::compiler {

namespace {

// Far above any texture a spray or even a game uses.
constexpr std::uint64_t kLargestVtf = 1ull << 30;

// Keeps the checked header with the very buffer it was checked against, which decodeVtfFrame then
// reads.
struct LoadedVtf {
    std::vector<std::byte> bytes;
    VtfHeader header;
};

// A read failure is returned unchanged; a header failure is rewrapped with the file path.
platform::Result<LoadedVtf> loadVtf(const std::string& file) {
    auto bytes = platform::readWholeFile(file, kLargestVtf);
    if (!bytes.ok())
        return bytes.failure();
    auto header = readVtfHeader(bytes.value());
    if (!header.ok())
        return platform::Failure{file, header.failure().reason};
    return LoadedVtf{std::move(bytes.value()), header.value()};
}

// formatName's text followed by the raw number in parentheses, so an unnamed format still shows
// its value.
std::string formatText(std::uint32_t format) {
    return std::string(vtf::formatName(format)) + " (" + std::to_string(format) + ")";
}

} // namespace

platform::Outcome printVtfInfo(const std::string& file, std::FILE* out) {
    const auto loaded = loadVtf(file);
    if (!loaded.ok())
        return loaded.failure();
    const VtfHeader& h = loaded.value().header;
    std::fprintf(out, "version: %u.%u\n", h.versionMajor, h.versionMinor);
    std::fprintf(out, "header size: %u\n", h.headerSize);
    std::fprintf(out, "width: %d\nheight: %d\n", h.width, h.height);
    // Hexadecimal, padded to at least four digits.
    std::fprintf(out, "flags: 0x%04X\n", h.flags);
    std::fprintf(out, "frames: %d\nfirst frame: %d\n", h.frames, h.firstFrame);
    std::fprintf(out, "reflectivity: %.6f %.6f %.6f\n", h.reflectivity[0], h.reflectivity[1],
                 h.reflectivity[2]);
    std::fprintf(out, "bump scale: %g\n", h.bumpScale);
    std::fprintf(out, "high-res format: %s\n", formatText(h.highResFormat).c_str());
    std::fprintf(out, "mip count: %d\n", h.mipCount);
    std::fprintf(out, "low-res format: %s\n", formatText(h.lowResFormat).c_str());
    std::fprintf(out, "low-res width: %d\nlow-res height: %d\n", h.lowResWidth, h.lowResHeight);
    // The number of bytes actually read, not a value taken from the header.
    std::fprintf(out, "file size: %zu\n", loaded.value().bytes.size());
    return {};
}

platform::Outcome decodeVtfToPicture(const std::string& file, const std::string& picture) {
    const auto loaded = loadVtf(file);
    if (!loaded.ok())
        return loaded.failure();
    // Mip 0 is the largest level; frame 0 is the first frame.
    const auto frame = decodeVtfFrame(loaded.value().bytes, loaded.value().header, 0, 0);
    if (!frame.ok())
        return platform::Failure{file, frame.failure().reason};
    const auto encoded = encodePictureFile(frame.value(), picture);
    if (!encoded.ok())
        return encoded.failure();
    // Runs only after encoding succeeded, so a failed encode leaves any existing picture
    // untouched; otherwise the picture is replaced.
    return platform::writeFileAtomically(picture, encoded.value(), platform::ExistingFile::Replace);
}

} // namespace tavrix::compiler
