/*
 * Gives the Half-Life spray import's fixed English texts in the player's language by pairing each
 * one with a language key. wadText looks the written text up in that table and asks the language
 * file for the key's text, so callers keep passing the English literals they show or throw.
 */
#include "import/WadTexts.h"

#include "config/LanguageTexts.h"

#include <array>
#include <utility>

namespace tavrix::import {

namespace {

namespace lang = config::lang;

// Each text as the import writes it, with its key; the refusals' box and message forms share one.
constexpr std::array<std::pair<std::string_view, config::LanguageKey>, 26> kTexts{{
    {"Tavrix - WAD Import", lang::kImportWadCaption},
    {"WAD3 Error... something went wrong (1)", lang::kImportWadFailedCaption},
    {"WAD3 File is malformed.", lang::kImportWadMalformed},
    {"WAD3 file is malformed.", lang::kImportWadMalformed},
    {"Invalid WAD3 Header ID.", lang::kImportWadHeaderId},
    {"Invalid WAD3 header id.", lang::kImportWadHeaderId},
    {"WAD3 File is malformed. [e2]", lang::kImportWadDirectory},
    {"Invalid Lump Entry; \nFilepos is malformed.", lang::kImportWadFilepos},
    {"Invalid lump entry; filepos is malformed.", lang::kImportWadFilepos},
    {"Invalid mip entry; \nHeader is malformed.", lang::kImportWadMipHeader},
    {"Invalid mip entry; header is malformed.", lang::kImportWadMipHeader},
    {"Invalid mip entry; \nWidth or height is out of range.", lang::kImportWadMipSize},
    {"Invalid mip entry; width or height is out of range.", lang::kImportWadMipSize},
    {"Invalid mip entry; \nOffsets[0] is malformed.", lang::kImportWadMipOffsets},
    {"Invalid mip entry; offsets[0] is malformed.", lang::kImportWadMipOffsets},
    {"Invalid mip entry; \nPalette is malformed.", lang::kImportWadMipPalette},
    {"Invalid mip entry; palette is malformed.", lang::kImportWadMipPalette},
    {"Invalid mip entry; \nColour count is above 256.", lang::kImportWadMipColours},
    {"Invalid mip entry; colour count is above 256.", lang::kImportWadMipColours},
    {"CreateFile() does not return NULL or error", lang::kImportWadOpen},
    {"WAD Filesize == -1", lang::kImportWadSize},
    {"WAD LPVoid View == NULL", lang::kImportWadView},
    {"The picture's width or height is 0 or too large for a PCX file.", lang::kImportPcxSize},
    {"The picture's palette has more than 256 colours.", lang::kImportPcxPalette},
    {"The picture's pixels or palette are incomplete.", lang::kImportPcxIncomplete},
    {"Failed to allocate memory for the PCX image.", lang::kImportPcxMemory},
}};

} // namespace

std::string wadText(const config::IniFile* texts, std::string_view written) {
    // Without a language file every text is shown exactly as the importer wrote it.
    if (texts == nullptr)
        return std::string(written);
    // The search compares the whole text exactly, so a box form and a message form that differ
    // only in capitals or a line break each need their own entry, though both lead to one key; a
    // text changed at its caller silently stops being translated.
    for (const auto& [text, key] : kTexts) {
        if (text == written)
            return config::languageText(*texts, key);
    }
    // A file name shown in a box of its own.
    return std::string(written);
}

} // namespace tavrix::import
