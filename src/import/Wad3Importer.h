#pragma once

#include "config/IniFile.h"
#include "platform/CancelToken.h"
#include "platform/MappedFile.h"
#include "platform/Prompt.h"
#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tavrix::import {

// Turns the sprays of a Half-Life 1 WAD3 file into an 8-bit PCX picture. Every failure is
// reported in message boxes, ending with the final "WAD3 Error..." box, whose text the returned
// failure carries; no exception leaves the public functions.
class Wad3Importer {
public:
    using Mapper = platform::Result<platform::MappedFile> (*)(const std::string& path);

    // `mapper` opens the file; tests put a failing one in its place. With `texts` the boxes
    // speak the player's language.
    explicit Wad3Importer(platform::Prompt& prompt,
                          Mapper mapper = &platform::MappedFile::openReadOnly,
                          const config::IniFile* texts = nullptr);

    // Checks the header and that the directory lies within the file, reading nothing else: a
    // file that is no WAD3 file is refused before anything is copied or read further.
    platform::Outcome checkHeader(const std::string& path);

    // Checks every entry of the file and gives the PCX file of the last spray entry, encoded
    // once; no bytes, and no box, when the file holds no spray entry. Once `cancel` is set it
    // stops between entries with kImportStopped and shows nothing.
    platform::Result<std::vector<std::byte>>
    readSpray(const std::string& path,
              const platform::CancelToken& cancel = platform::CancelToken::never());

    // Writes a picture of readSpray to `path` with writePcxFile. A failure other than a taken
    // name (EEXIST, for the caller to try another) is shown in the final box.
    platform::Outcome writePicture(const std::string& path, std::span<const std::byte> picture);

private:
    platform::Result<std::vector<std::byte>> encodeLastSpray(const std::string& path,
                                                             const platform::CancelToken& cancel);
    platform::MappedFile mapFile(const std::string& path);
    [[noreturn]] void refuse(const char* boxText, const char* message);
    void show(const std::string& text);
    platform::Failure finalFailure(const std::string& path, std::uint32_t errorCode,
                                   const char* message);

    platform::Prompt& prompt_;
    Mapper mapper_;
    const config::IniFile* texts_;
};

} // namespace tavrix::import
