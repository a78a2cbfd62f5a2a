#pragma once

#include "import/ImportCounter.h"
#include "platform/ByteReader.h"
#include "platform/MappedFile.h"
#include "platform/Prompt.h"

#include <cstdint>
#include <string>

namespace tavrix::import {

// Turns the sprays of a Half-Life 1 WAD3 file into an 8-bit PCX picture named after the import
// counter. Every failure is reported in message boxes; no exception leaves `importFile`.
class Wad3Importer {
public:
    using Mapper = platform::MappedFile (*)(const std::string& path);

    // `mapper` opens the file; tests put a failing one in its place.
    explicit Wad3Importer(platform::Prompt& prompt,
                          Mapper mapper = &platform::MappedFile::openReadOnly);

    // Writes `outputPrefix` + counter + ".pcx" from every mip texture entry of the file, each
    // replacing the one before; on failure shows the failure's boxes and then the final
    // "WAD3 Error..." box. True when a picture was written and nothing failed.
    bool importFile(const std::string& path, const std::string& outputPrefix,
                    const ImportCounter& counter);

    // The same without the final box: the number of pictures written, or a CWADException thrown
    // after the failure's own boxes.
    int convert(const std::string& path, const std::string& outputPrefix,
                const ImportCounter& counter);

private:
    platform::MappedFile mapFile(const std::string& path);
    [[noreturn]] void refuse(const char* boxText, const char* message);
    void show(const std::string& text);
    void convertEntry(const platform::ByteReader& wad, std::uint64_t entry,
                      const std::string& outputPath);

    platform::Prompt& prompt_;
    Mapper mapper_;
};

} // namespace tavrix::import
