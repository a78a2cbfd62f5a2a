/*
 * Checks the small platform helpers one at a time: bounds-checked little-endian reads, path
 * joining and splitting, ASCII case folding, case-blind folder lookup, the process-wide program
 * name, system error texts, escaping of control characters for the terminal, the abort on a failed
 * Result's value, and the terminal prompt's output and answers. Most tests run a table of cases
 * through one call and tag each failure with its input. The prompt tests write into memory or
 * temporary streams rather than a real terminal.
 */
#include "platform/ByteReader.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"
#include "platform/Result.h"
#include "platform/SystemError.h"
#include "platform/TerminalPrompt.h"
#include "platform/TerminalText.h"
#include "platform/Text.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tavrix::platform {
namespace {

// Six bytes: the first three are what matches(0, "GIF") accepts, and the last two are high values,
// so the expected 0xFF shows that reads stay unsigned.
std::array<std::byte, 6> sample() {
    return {std::byte{0x47}, std::byte{0x49}, std::byte{0x46},
            std::byte{0x01}, std::byte{0x80}, std::byte{0xFF}};
}

TEST(ByteReader, ReadsLittleEndianAndRefusesReadsPastTheEnd) {
    const auto data = sample();
    const ByteReader reader(data);
    EXPECT_EQ(reader.u8(5), 0xFF);
    // Little-endian: u16(3) takes 0x01 then 0x80 and gives 0x8001, and u32(2) takes 0x46, 0x01,
    // 0x80, 0xFF and gives 0xFF800146.
    EXPECT_EQ(reader.u16(3), 0x8001);
    EXPECT_EQ(reader.u32(2), 0xFF800146u);
    EXPECT_TRUE(reader.matches(0, "GIF"));
    EXPECT_FALSE(reader.matches(1, "GIF"));
    // With six bytes the last valid offset is 5, so each of these reaches at least one byte past
    // the end; for example, u16(5) needs offsets 5 and 6.
    EXPECT_FALSE(reader.u8(6));
    EXPECT_FALSE(reader.u16(5));
    EXPECT_FALSE(reader.u32(3));
    EXPECT_FALSE(reader.bytes(4, 3));
    EXPECT_EQ(reader.bytes(6, 0)->size(), 0u); // an empty span at the very end is fine
    // Offsets and lengths that would wrap around in 64 bits.
    EXPECT_FALSE(reader.bytes(2, UINT64_MAX));
    // UINT64_MAX - 1 plus four bytes wraps to 2, so a bounds check that adds offset and length
    // would pass it.
    EXPECT_FALSE(reader.u32(UINT64_MAX - 1));
    EXPECT_FALSE(reader.contains(UINT64_MAX, 2));
}

TEST(Paths, JoinAndSplitAtTheLastSeparator) {
    EXPECT_EQ(joinPath("/a/b", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(joinPath("/", "c.ini"), "//c.ini"); // joined exactly as written
    // An empty folder still gets the separator, so the joined path comes out absolute.
    EXPECT_EQ(joinPath("", "c.ini"), "/c.ini");
    EXPECT_EQ(afterLastSeparator("/x/logo.tga"), "logo.tga");
    EXPECT_EQ(afterLastSeparator("logo.tga"), "logo.tga");
    EXPECT_EQ(afterLastSeparator("/x/"), "");
    EXPECT_EQ(beforeLastSeparator("/x/logo.tga"), "/x");
    EXPECT_EQ(beforeLastSeparator("logo.tga"), "");
    // Unlike beforeLastSeparator, folderOf gives "/" for a file at the root and "." when there is
    // no folder part.
    EXPECT_EQ(folderOf("/x/logo.tga"), "/x");
    EXPECT_EQ(folderOf("/logo.tga"), "/");
    EXPECT_EQ(folderOf("logo.tga"), ".");
}

TEST(Text, LowerCasesAsciiOnly) {
    EXPECT_EQ(toLowerAscii("Spray_ÄÖ-XYZ@[`"), "spray_ÄÖ-xyz@[`"); // UTF-8 bytes stay
    EXPECT_TRUE(equalsIgnoringCase("SteamApps", "steamAPPS"));
    EXPECT_FALSE(equalsIgnoringCase("@", "`")); // one apart, as 'A' and 'a' are 32 apart
    EXPECT_FALSE(equalsIgnoringCase("logos", "logo"));
}

TEST(Paths, FixedFolderNamesMatchWhateverTheirCase) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.path() / "steamapps");
    testing::writeFile(dir.path() / "materials", "a file, not a folder");
    // An existing entry of any case is returned under its own spelling; a name with no entry, even
    // under a missing folder, is joined as given.
    EXPECT_EQ(joinFolderIgnoringCase(dir.str(), "SteamApps"), dir.str() + "/steamapps");
    EXPECT_EQ(joinFolderIgnoringCase(dir.str(), "materials"), dir.str() + "/materials");
    EXPECT_EQ(joinFolderIgnoringCase(dir.str(), "SourceMods"), dir.str() + "/SourceMods");
    EXPECT_EQ(joinFolderIgnoringCase(dir.str() + "/missing", "VGUI"), dir.str() + "/missing/VGUI");
}

TEST(ProgramName, IsTheExecutablesNameWithoutExtension) {
    // Names other than the default, so that a setter doing nothing fails; each case starts from
    // the one before, and an empty name keeps it.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/sprays/maker.exe", "maker"},
        {"./spray-tool", "spray-tool"},
        {"tools/v1.2/painter.bin", "painter"},
        {".hidden", ".hidden"},
        {"/usr/bin/", ".hidden"},
    };
    // Only the last path part loses its extension, so the dot in "v1.2" is ignored, and a name
    // that is only a leading dot plus letters, like ".hidden", keeps it.
    for (const auto& [path, name] : cases) {
        setProgramNameFromPath(path);
        EXPECT_EQ(programName(), name) << path;
    }
    // The program name outlives this test, so the original name is put back for whatever runs
    // next.
    setProgramNameFromPath("tavrix");
    EXPECT_EQ(programName(), "tavrix");
}

TEST(SystemError, GivesTheSystemsTexts) {
    EXPECT_EQ(systemErrorText(ENOENT), std::strerror(ENOENT));
    // Even error number 0 gets some text, so a reason built from it is never empty.
    EXPECT_FALSE(systemErrorText(0).empty());
}

// A file name cannot drive the terminal: controls are shown as \xNN, other characters stay.
TEST(TerminalText, EscapesControlCharactersOnly) {
    // Each pair is a raw name and how it must be shown: C0 controls and DEL are escaped, a C1
    // control in UTF-8 form has both bytes escaped, and UTF-8 letters, Latin-1 letters and a
    // cut-off sequence pass unchanged.
    const struct {
        std::string_view name, shown;
    } cases[] = {
        {"plain caf\xC3\xA9 \xE2\x82\xAC\\x", "plain caf\xC3\xA9 \xE2\x82\xAC\\x"},
        {"red\x1B[31m.png", "red\\x1B[31m.png"},
        {"two\nlines\r\t\x7F", "two\\x0Alines\\x0D\\x09\\x7F"},
        {"csi\xC2\x9B"
         "2J",
         "csi\\xC2\\x9B2J"}, // U+009B in UTF-8
        {"raw\x9B"
         "2J \xE9",
         "raw\\x9B2J \xE9"},                      // Latin-1 names: only C1 escaped
        {"\xC4\x81 cut\xC3", "\xC4\x81 cut\xC3"}, // U+0101's continuation byte stays
        {std::string_view("nul\0x", 5), "nul\\x00x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapeControlCharacters(c.name), c.shown) << c.name;
}

// Taking a value from a failure is a fault of the caller, never an empty value.
TEST(ResultDeathTest, ValueOfAFailureEndsTheProgramSayingWhy) {
    // The failure holds a file and a reason, and the death message must be the two joined by ": ".
    const Result<int> failed = Failure{"spray.wad", "holds no spray picture"};
    EXPECT_DEATH((void)failed.value(), "spray.wad: holds no spray picture");
}

TEST(TerminalPrompt, PrintsOneLinePerMessageAndAnswersNoWithoutATerminal) {
    // formatLine puts the title before the text and turns each line break, including a \r\n pair,
    // into one space.
    EXPECT_EQ(TerminalPrompt::formatLine({"two\nlines\r\nhere", "Warning", MessageIcon::Question}),
              "Warning: two lines here");

    char* buffer = nullptr;
    std::size_t size = 0;
    // The memstream's buffer and size are only settled after fclose, which is why the stream is
    // closed before the text is read.
    std::FILE* out = open_memstream(&buffer, &size);
    // false says there is no terminal, so ask still prints its question but answers No.
    TerminalPrompt prompt(stdin, out, false);
    prompt.show({"hello", "tavrix"});
    EXPECT_EQ(prompt.ask({"a.tga is read olny. Do you want delete it?", "Warning"}), Answer::No);
    std::fclose(out);
    const std::string printed(buffer, size);
    std::free(buffer);
    // show writes a single line: the title, then the text.
    EXPECT_EQ(printed.substr(0, 14), "tavrix: hello\n");
    EXPECT_NE(printed.find("Warning: a.tga is read olny."), std::string::npos);
}

TEST(TerminalPrompt, ReadsTheAnswerFromATerminal) {
    // Answers are read line by line: "x" is not understood, so the next line "C" gives Cancel;
    // capitals count; and input that ends with no answer gives No.
    const struct {
        const char* typed;
        Answer expected;
    } cases[] = {
        {"y\n", Answer::Yes}, {"no\n", Answer::No}, {"x\nC\n", Answer::Cancel}, {"", Answer::No}};
    for (const auto& c : cases) {
        // fmemopen serves the typed text as the prompt's input; the length passed includes the
        // closing zero byte.
        std::FILE* in = fmemopen(const_cast<char*>(c.typed), std::strlen(c.typed) + 1, "r");
        // The question goes to a temporary file that nobody reads.
        std::FILE* out = std::tmpfile();
        TerminalPrompt prompt(in, out, true);
        EXPECT_EQ(prompt.ask({"q", "Warning"}), c.expected) << c.typed;
        std::fclose(in);
        std::fclose(out);
    }
}

} // namespace
} // namespace tavrix::platform
