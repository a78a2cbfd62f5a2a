#pragma once

#include "config/IniFile.h"
#include "import/ImportCounter.h"
#include "platform/ByteReader.h"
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
// reported in message boxes; no exception leaves the public functions.
class Wad3Importer {
public:
    using Mapper = platform::MappedFile (*)(const std::string& path);

    // `mapper` opens the file; tests put a failing one in its place. With `texts` the boxes
    // speak the player's language.
    explicit Wad3Importer(platform::Prompt& prompt,
                          Mapper mapper = &platform::MappedFile::openReadOnly,
                          const config::IniFile* texts = nullptr);

    // Checks every entry of the file and gives the PCX file of the last spray entry, encoded
    // once; no bytes, and no box, when the file holds no spray entry. On failure shows the
    // failure's boxes and then the final "WAD3 Error..." box, whose text the failure carries.
    platform::Result<std::vector<std::byte>> readSpray(const std::string& path);

    // Writes a picture of readSpray to `path` with writePcxFile. A failure other than a taken
    // name (EEXIST, for the caller to try another) is shown in the final box.
    platform::Outcome writePicture(const std::string& path, std::span<const std::byte> picture);

    // Writes `outputPrefix` + counter + ".pcx" from the last spray entry; on failure shows the
    // failure's boxes and then the final box. True when a picture was written.
    bool importFile(const std::string& path, const std::string& outputPrefix,
                    const ImportCounter& counter);

    // The same without the final box: the number of pictures written (0 or 1), or a
    // CWADException thrown after the failure's own boxes.
    int convert(const std::string& path, const std::string& outputPrefix,
                const ImportCounter& counter);

private:
    std::vector<std::byte> encodeLastSpray(const std::string& path);
    platform::MappedFile mapFile(const std::string& path);
    [[noreturn]] void refuse(const char* boxText, const char* message);
    void show(const std::string& text);
    std::string showFinal(std::uint32_t errorCode, const char* message);

    platform::Prompt& prompt_;
    Mapper mapper_;
    const config::IniFile* texts_;
};

} // namespace tavrix::import
