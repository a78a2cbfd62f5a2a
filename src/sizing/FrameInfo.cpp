#include "sizing/FrameInfo.h"

#include "config/LanguageTexts.h"
#include "sizing/SingleFit.h"
#include "sizing/SpraySizeRules.h"

#include <algorithm>

namespace tavrix::sizing {

namespace {

// By FreeImage's format numbers from 0; later formats have no name here.
constexpr std::array<std::string_view, 26> kFormatNames{
    "BMP",  "ICO",  "JPEG", "JNG",    "KOALA", "LBM,IFF", "MNG",    "PBM", "PBMRAW",
    "PCD",  "PCX",  "PGM",  "PGMRAW", "PNG",   "PPM",     "PPMRAW", "RAS", "TARGA",
    "TIFF", "WBMP", "PSD",  "CUT",    "XBM",   "XPM",     "DDS",    "GIF"};

constexpr std::int64_t kKilobyte = 1024;

// The key of a format's name in the language file: the name without its comma ("LBM,IFF").
std::string formatKeyName(std::string_view name) {
    std::string key(name);
    std::replace(key.begin(), key.end(), ',', '_');
    return key;
}

} // namespace

std::string_view formatName(int format) {
    if (format == picture::kUnknownFormat)
        return "UNKNOWN";
    if (format == picture::kWebpFormat)
        return "WEBP";
    if (format == picture::kHeicFormat)
        return "HEIC";
    if (format == picture::kAvifFormat)
        return "AVIF";
    if (format < 0 || static_cast<std::size_t>(format) >= kFormatNames.size())
        return "unknown";
    return kFormatNames[static_cast<std::size_t>(format)];
}

std::string formatText(int format, const config::IniFile& texts) {
    const std::string_view name = formatName(format);
    for (const config::LanguageKey& key : config::lang::kFormatKeys) {
        if (key.key == formatKeyName(name))
            return config::languageText(texts, key);
    }
    return config::languageText(texts, config::lang::kFormatOther);
}

std::int32_t spraySide(std::int32_t dimension, bool animationMode, std::int32_t chosenFrameSize) {
    if (animationMode && chosenFrameSize > 0)
        return chosenFrameSize;
    return spraySize(dimension);
}

std::string dimensionLine(std::int64_t dimension, std::int32_t side, const config::IniFile& texts) {
    return config::languageText(texts, config::lang::kPixelLine,
                                {std::to_string(dimension), std::to_string(side)});
}

std::string chosenSizeLine(std::int32_t edge) {
    return "--> " + std::to_string(edge);
}

std::string sizeLine(const platform::Result<std::int64_t>& fileBytes, std::int32_t sprayWidth,
                     std::int32_t sprayHeight, const config::IniFile& texts) {
    // The prediction may be held at the largest 32-bit value; the allowance is added in 64 bits.
    const std::int64_t predicted =
        (std::int64_t{expectedVtfSize(sprayWidth, sprayHeight, 1)} + 32) / kKilobyte;
    const std::string measured =
        fileBytes.ok() ? std::to_string(std::max<std::int64_t>(fileBytes.value(), 0) / kKilobyte)
                       : "?";
    return config::languageText(texts, config::lang::kSizeLine,
                                {measured, std::to_string(predicted)});
}

std::optional<std::int32_t> newSizeEdge(std::string_view text) {
    for (const NewSizeChoice& choice : kNewSizeChoices) {
        if (choice.text == text)
            return choice.edge;
    }
    return std::nullopt;
}

FrameInfoLines frameInfoLines(const picture::FrameInspection& picture,
                              const platform::Result<std::int64_t>& fileBytes, bool animationMode,
                              std::int32_t chosenFrameSize, const config::IniFile& texts) {
    FrameInfoLines lines;
    lines.format = formatText(picture.format, texts);
    if (!picture.loaded)
        return lines;
    // A picture above the limit cannot be built at any size.
    const auto side = [&](std::int64_t dimension) {
        return picture.tooLarge ? 0
                                : spraySide(static_cast<std::int32_t>(dimension), animationMode,
                                            chosenFrameSize);
    };
    const std::int32_t sprayWidth = side(picture.width);
    const std::int32_t sprayHeight = side(picture.height);
    lines.width = dimensionLine(picture.width, sprayWidth, texts);
    lines.height = dimensionLine(picture.height, sprayHeight, texts);
    lines.size = sizeLine(fileBytes, sprayWidth, sprayHeight, texts);
    if (sprayWidth > 0 && sprayHeight > 0)
        lines.sprayBytes = singleSprayBytes({sprayWidth, sprayHeight});
    return lines;
}

} // namespace tavrix::sizing
