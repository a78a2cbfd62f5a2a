/*
 * Tests the Half-Life spray import. Each test builds a WAD3 image with buildWad3, often damages
 * one field, and imports it through the fixture. It then checks the message boxes that the
 * ScriptedPrompt recorded and whether a PCX picture appeared in convt/imports. The failure cases
 * expect a run of boxes under kCaption followed by one closing box under kFinalCaption, and no
 * file written. Other tests inject a failing file mapper, a file size limit or a cancel token to
 * reach the remaining error paths.
 */
#include "import/Wad3Importer.h"
#include "import/ImportFlow.h"
#include "import/ImportFolder.h"
#include "platform/SystemError.h"

#include "FileSizeLimit.h"
#include "ScriptedPrompt.h"
#include "TempDir.h"
#include "Wad3Builder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace tavrix::import {
namespace {

using testing::buildWad3;
using testing::MipTexture;
using testing::Wad3File;
using Bytes = std::vector<std::uint8_t>;
using Stage = platform::MappedFile::Stage;
using Texts = std::vector<std::string>;

constexpr const char* kCaption = "Tavrix - WAD Import";
constexpr const char* kFinalCaption = "WAD3 Error... something went wrong (1)";

// Gives the bytes a successful import must write for the texture, for comparison with written().
Bytes expectedPcx(const MipTexture& texture) {
    const std::string file = testing::pcxFileOf(texture);
    return Bytes(file.begin(), file.end());
}

class Wad3Import : public ::testing::Test {
protected:
    Wad3Import() {
        // The imports folder must exist for a write to succeed; one test removes it to make the
        // write fail.
        std::filesystem::create_directories(dir.file("convt/imports"));
        // Six advances put the counter where output() expects it.
        for (int i = 0; i < 6; ++i)
            counter.advance();
    }

    // Imports as the program does, from a file chosen in the program directory.
    bool import(const Bytes& wad) {
        // Every import overwrites the same spray.wad, so cases in one test do not see each other's
        // files.
        testing::writeFile(dir.file("spray.wad"), wad);
        return importPath(dir.file("spray.wad"));
    }

    bool importPath(const std::string& path) {
        return importHalfLifeSpray(path, dir.str(), counter, prompt).ok();
    }

    // The picture of an import of "spray.wad" with the counter at 6 before it.
    std::string output() const { return dir.file("convt/imports/spray_i7.pcx"); }
    Bytes written() const {
        const std::string text = testing::readFile(output());
        return Bytes(text.begin(), text.end());
    }

    testing::TempDir dir;
    testing::ScriptedPrompt prompt;
    ImportCounter counter;
};

// One 6 x 4 texture with 16 colours. Its colour count sits 71 bytes after the texture start, and
// its directory entry follows the 123-byte texture at offset 135.
Wad3File oneSpray() {
    return buildWad3({testing::sampleTexture(6, 4, 16)});
}

struct FailureCase {
    const char* name;
    std::function<void(Wad3File&)> damage;
    // The final box is kept apart because its caption differs from the others.
    Texts boxes; // the first boxes, before the final one
    std::string final;
};

// Each case is a fresh oneSpray() with one damaged field and a cleared prompt. The prompt must
// show exactly the listed boxes and leave no picture.
TEST_F(Wad3Import, ShowsTheBoxesOfEachFailureAndWritesNothing) {
    const std::string malformed = "WAD3 file is malformed.";
    const FailureCase cases[] = {
        {"empty file",
         [](Wad3File& w) { w.bytes.clear(); },
         {"WAD3 File is malformed."},
         malformed},
        {"11 bytes",
         [](Wad3File& w) { w.bytes.resize(11); },
         {"WAD3 File is malformed."},
         malformed},
        {"header id",
         [](Wad3File& w) { w.bytes[3] = '2'; },
         {"Invalid WAD3 Header ID."},
         "Invalid WAD3 header id."},
        {"directory one byte past the end",
         [](Wad3File& w) { w.set32(8, static_cast<std::uint32_t>(w.directoryOffset + 1)); },
         {"WAD3 File is malformed. [e2]"},
         malformed},
        {"directory count wraps in 32 bits",
         [](Wad3File& w) { w.set32(4, 0x08000001); },
         {"WAD3 File is malformed. [e2]"},
         malformed},
        {"filepos at the end",
         [](Wad3File& w) { w.set32(w.entry(0), static_cast<std::uint32_t>(w.bytes.size())); },
         {"Invalid Lump Entry; \nFilepos is malformed."},
         "Invalid lump entry; filepos is malformed."},
        {"mip header cut by the end",
         [](Wad3File& w) { w.set32(w.entry(0), static_cast<std::uint32_t>(w.bytes.size() - 30)); },
         {"Invalid mip entry; \nHeader is malformed."},
         "Invalid mip entry; header is malformed."},
        {"width 0",
         [](Wad3File& w) { w.set32(w.textureOffsets[0] + 16, 0); },
         {"Invalid mip entry; \nWidth or height is out of range."},
         "Invalid mip entry; width or height is out of range."},
        {"width 65536",
         [](Wad3File& w) { w.set32(w.textureOffsets[0] + 16, 65536); },
         {"Invalid mip entry; \nWidth or height is out of range."},
         "Invalid mip entry; width or height is out of range."},
        {"height 65537",
         [](Wad3File& w) { w.set32(w.textureOffsets[0] + 20, 65537); },
         {"Invalid mip entry; \nWidth or height is out of range."},
         "Invalid mip entry; width or height is out of range."},
        {"full-size level one byte past the end",
         [](Wad3File& w) {
             w.set32(w.textureOffsets[0] + 24,
                     static_cast<std::uint32_t>(w.bytes.size() - w.textureOffsets[0] - 24 + 1));
         },
         {"Invalid mip entry; \nOffsets[0] is malformed."},
         "Invalid mip entry; offsets[0] is malformed."},
        {"full-size level offset wraps in 32 bits",
         [](Wad3File& w) { w.set32(w.textureOffsets[0] + 24, 0xFFFFFFF0); },
         {"Invalid mip entry; \nOffsets[0] is malformed."},
         "Invalid mip entry; offsets[0] is malformed."},
        {"palette past the end",
         [](Wad3File& w) { w.set16(w.textureOffsets[0] + 40 + 24 + 6 + 1, 300); },
         {"Invalid mip entry; \nPalette is malformed."},
         "Invalid mip entry; palette is malformed."},
    };
    for (const FailureCase& c : cases) {
        Wad3File wad = oneSpray();
        c.damage(wad);
        prompt = {};
        EXPECT_FALSE(import(wad.bytes)) << c.name;
        Texts texts = c.boxes;
        texts.push_back(c.final);
        EXPECT_EQ(prompt.texts(), texts) << c.name;
        Texts captions(c.boxes.size(), kCaption);
        captions.push_back(kFinalCaption);
        EXPECT_EQ(prompt.captions(), captions) << c.name;
        EXPECT_FALSE(std::filesystem::exists(output())) << c.name;
    }
}

// The fuzz target's folder of broken files: each must end in the final box with nothing written.
TEST_F(Wad3Import, RefusesEveryFileOfTheMustFailCorpus) {
    // The path is string-literal concatenation with the build's source folder.
    const std::filesystem::path folder = TAVRIX_SOURCE_DIR "/fuzz/import/must-fail/wad";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        prompt = {};
        EXPECT_FALSE(importPath(entry.path().string())) << entry.path();
        // ASSERT stops this entry before back() would be called on an empty list.
        ASSERT_FALSE(prompt.captions().empty()) << entry.path();
        EXPECT_EQ(prompt.captions().back(), kFinalCaption) << entry.path();
        EXPECT_TRUE(testing::entryNames(dir.file("convt/imports")).empty()) << entry.path();
    }
}

TEST_F(Wad3Import, RefusesMoreThan256Colours) {
    // The count 257 fits the 16-bit field, so only the colour limit can refuse it.
    EXPECT_FALSE(import(buildWad3({testing::sampleTexture(4, 4, 257)}).bytes));
    EXPECT_EQ(prompt.texts(), (Texts{"Invalid mip entry; \nColour count is above 256.",
                                     "Invalid mip entry; colour count is above 256."}));
}

TEST_F(Wad3Import, ReportsFailuresToOpenAndMapTheFile) {
    // A path that does not exist fails at opening, with the path and the ENOENT text as separate
    // boxes.
    const std::string missing = dir.file("missing.wad");
    EXPECT_FALSE(importPath(missing));
    EXPECT_EQ(prompt.texts(), (Texts{"CreateFile() does not return NULL or error", missing,
                                     platform::systemErrorText(ENOENT)}));
    EXPECT_EQ(prompt.captions(), (Texts{kCaption, kCaption, kFinalCaption}));

    // Injected mappers fail at the size stage and at the mapping stage. Each is tried through
    // checkHeader alone and through readSpray, and both routes must show the same two texts.
    const std::pair<Wad3Importer::Mapper, Texts> failures[] = {
        {[](const std::string& path) -> platform::Result<platform::MappedFile> {
             return platform::MappedFile::failure(Stage::Size, path, EIO);
         },
         {"WAD Filesize == -1", platform::systemErrorText(EIO)}},
        {[](const std::string& path) -> platform::Result<platform::MappedFile> {
             return platform::MappedFile::failure(Stage::Map, path, ENOMEM);
         },
         {"WAD LPVoid View == NULL", platform::systemErrorText(ENOMEM)}},
    };
    for (const auto& [mapper, texts] : failures) {
        for (const bool headerOnly : {true, false}) {
            prompt = {};
            Wad3Importer importer(prompt, mapper);
            EXPECT_FALSE(headerOnly ? !importer.checkHeader(missing).failed()
                                    : importer.readSpray(missing).ok());
            EXPECT_EQ(prompt.texts(), texts);
        }
    }
}

TEST_F(Wad3Import, ReportsTheSystemErrorWhenThePictureCannotBeWritten) {
    // Without the imports folder, the write fails with ENOENT, shown only as the final box.
    std::filesystem::remove(dir.file("convt/imports"));
    EXPECT_FALSE(import(oneSpray().bytes));
    EXPECT_EQ(prompt.texts(), Texts{platform::systemErrorText(ENOENT)});
    EXPECT_EQ(prompt.captions(), Texts{kFinalCaption});
}

TEST_F(Wad3Import, WritesTheLastSprayAndSkipsOtherEntries) {
    const MipTexture first = testing::sampleTexture(6, 4, 16, 1);
    MipTexture spray = testing::sampleTexture(64, 32, 256, 2);
    spray.type = 0x40; // what Half-Life writes into tempdecal.wad
    MipTexture font = testing::sampleTexture(2, 2, 4, 3);
    font.type = 0x46;
    Wad3File wad = buildWad3({first, font, spray});
    // Entry 1's filepos is made unreadable. The import still succeeds, which shows that entry is
    // never read.
    wad.set32(wad.entry(1), 0xFFFFFFFF); // skipped entries are never read
    EXPECT_TRUE(import(wad.bytes));
    EXPECT_TRUE(prompt.shown().empty());
    // Of three entries, only the spray's pixels and palette reach the picture.
    EXPECT_EQ(written(), expectedPcx(spray));
}

TEST_F(Wad3Import, AcceptsDataEndingExactlyAtTheEndOfTheFile) {
    const MipTexture texture = testing::sampleTexture(4, 4, 16);
    Wad3File wad = buildWad3({texture});
    // Point the full-size level at the last 16 bytes of the file: the directory entry.
    const auto levelOffset =
        static_cast<std::uint32_t>(wad.bytes.size() - 16 - wad.textureOffsets[0]);
    wad.set32(wad.textureOffsets[0] + 24, levelOffset);
    MipTexture shifted = texture;
    shifted.pixels.assign(wad.bytes.end() - 16, wad.bytes.end());
    EXPECT_TRUE(import(wad.bytes));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(written(), expectedPcx(shifted));
}

TEST_F(Wad3Import, ShowsNothingAndGivesNoPictureWithoutSprayEntries) {
    // No entries, with the directory right after the 12-byte header.
    Bytes empty{'W', 'A', 'D', '3', 0, 0, 0, 0, 12, 0, 0, 0};
    MipTexture other = testing::sampleTexture(2, 2, 4);
    other.type = 0x42;
    for (const Bytes& wad : {empty, buildWad3({other}).bytes}) {
        EXPECT_FALSE(import(wad));
        // readSpray reports success with an empty picture, while the import as a whole fails
        // without any box.
        const auto picture = Wad3Importer(prompt).readSpray(dir.file("spray.wad"));
        ASSERT_TRUE(picture.ok());
        EXPECT_TRUE(picture.value().empty());
        EXPECT_TRUE(prompt.shown().empty());
        EXPECT_FALSE(std::filesystem::exists(output()));
    }
}

// Every entry is checked before anything is written, so a later broken entry leaves no picture
// of an earlier one behind.
TEST_F(Wad3Import, WritesNothingWhenALaterEntryFails) {
    Wad3File wad = buildWad3({testing::sampleTexture(6, 4, 16), testing::sampleTexture(2, 2, 4)});
    // Offset + 20 is the second texture's height. Two boxes appear, and the valid first entry is
    // not written.
    wad.set32(wad.textureOffsets[1] + 20, 0); // height 0
    EXPECT_FALSE(import(wad.bytes));
    EXPECT_EQ(prompt.texts().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(output()));
}

// A write that fails half-way (here past the file size limit, as on a full disk) leaves neither
// an empty nor a partial picture.
TEST_F(Wad3Import, LeavesNothingBehindWhenThePictureCannotBeWritten) {
    const std::string picture = testing::pcxFileOf(testing::sampleTexture(64, 64, 256));
    // The 1000-byte limit lies below the picture's size, so the write fails part way with EFBIG.
    const testing::ScopedFileSizeLimit limit(1000);
    EXPECT_TRUE(
        Wad3Importer(prompt).writePicture(output(), std::as_bytes(std::span(picture))).failed());
    EXPECT_EQ(prompt.texts(), Texts{platform::systemErrorText(EFBIG)});
    EXPECT_TRUE(testing::entryNames(dir.file("convt/imports")).empty());
}

// Once stopped, the import reads no further entry and writes nothing; the chosen file stays.
TEST_F(Wad3Import, StopsWhenCancelled) {
    testing::writeFile(dir.file("spray.wad"), oneSpray().bytes);
    platform::CancelToken cancel;
    // The token is cancelled before the call, so the import stops before reading any entry.
    cancel.cancel();
    const ImportResult result =
        importHalfLifeSpray(dir.file("spray.wad"), dir.str(), counter, prompt, cancel);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().reason, kImportStopped);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(testing::entryNames(dir.file("convt/imports")).empty());
    // Only the imports folder and the chosen WAD remain; the WAD is not deleted.
    EXPECT_EQ(testing::entryNames(dir.path()), (std::vector<std::string>{"convt", "spray.wad"}));
    // readSpray on its own also honours the same cancelled token.
    const auto read = Wad3Importer(prompt).readSpray(dir.file("spray.wad"), cancel);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.failure().reason, kImportStopped);
}

} // namespace
} // namespace tavrix::import
