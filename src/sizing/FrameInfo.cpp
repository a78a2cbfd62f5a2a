/*
 * Turns a picture's format number and sizes into the lines the size popup shows. formatName maps a
 * number to a name, checking the unknown, WebP, HEIC and AVIF numbers before the table. formatText
 * looks that name's key up among the language file's format keys and falls back to a generic text.
 */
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

// The key of a format's name in the language file: the name without its comma ("LBM,IFF").
std::string formatKeyName(std::string_view name) {
    std::string key(name);
    // A comma in a name becomes an underscore, so "LBM,IFF" is looked up as "LBM_IFF".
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
    // Negative numbers other than the unknown one, and numbers past the table's last entry, get
    // the lowercase name.
    if (format < 0 || static_cast<std::size_t>(format) >= kFormatNames.size())
        return "unknown";
    return kFormatNames[static_cast<std::size_t>(format)];
}

std::string formatText(int format, const config::IniFile& texts) {
    const std::string_view name = formatName(format);
    for (const config::LanguageKey& key : config::lang::kFormatKeys) {
        // The key is built anew for each key compared.
        if (key.key == formatKeyName(name))
            return config::languageText(texts, key);
    }
    // A name that matches no key takes the other-format text.
    return config::languageText(texts, config::lang::kFormatOther);
}

std::string dimensionLine(std::int64_t dimension, std::int32_t side, const config::IniFile& texts) {
    return config::languageText(texts, config::lang::kPixelLine,
                                {std::to_string(dimension), std::to_string(side)});
}

std::string chosenSizeLine(std::int32_t edge) {
    return "--> " + std::to_string(edge);
}

} // namespace tavrix::sizing
