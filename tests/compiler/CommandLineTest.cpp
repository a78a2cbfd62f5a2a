/*
 * Tests parseCommandLine, which turns vtex-style arguments into one request variant (compile,
 * info, decode or usage error), and outputPathFor, which maps a source texture path to its .vtf
 * path.
 */
#include "compiler/CommandLine.h"
#include "compiler/OutputPath.h"

#include <gtest/gtest.h>

namespace tavrix::compiler {
namespace {

TEST(VtexCommandLine, ReadsTheBuildersParameters) {
    // The Windows-style input keeps its backslashes and the rest of its text unchanged.
    const Request request = parseCommandLine({"-nopause", "-mkdir", "-shader", "LightmappedGeneric",
                                              "hl2\\materialsrc\\animated\\spray.txt"});
    const auto* compile = std::get_if<CompileRequest>(&request);
    ASSERT_NE(compile, nullptr);
    EXPECT_EQ(compile->input, "hl2\\materialsrc\\animated\\spray.txt");
    EXPECT_TRUE(compile->makeFolders);
    EXPECT_EQ(compile->shader, "LightmappedGeneric");
    EXPECT_FALSE(compile->fade);
    EXPECT_EQ(compile->format, TextureFormat::Standard);
    // Each format parses from exactly the name textureFormatName gives it.
    for (const TextureFormat format :
         {TextureFormat::Standard, TextureFormat::Sharp, TextureFormat::Opaque}) {
        const std::string name(textureFormatName(format));
        EXPECT_EQ(std::get<CompileRequest>(parseCommandLine({"-format", name, "a.tga"})).format,
                  format);
    }

    // -fade and -fadelevel may come after the input as well as before it, and only together.
    const auto fading = std::get<CompileRequest>(
        parseCommandLine({"-fadelevel", "2", "a.tga", "-fade", "dir\\far.tga"}));
    ASSERT_TRUE(fading.fade);
    EXPECT_EQ(fading.fade->picture, "dir\\far.tga");
    EXPECT_EQ(fading.fade->level, 2);

    EXPECT_FALSE(std::get<CompileRequest>(parseCommandLine({"a.tga"})).makeFolders);
    EXPECT_EQ(std::get<InfoRequest>(parseCommandLine({"--info", "a.vtf"})).file, "a.vtf");
    const auto decode = std::get<DecodeRequest>(parseCommandLine({"--decode", "a.vtf", "b.png"}));
    EXPECT_EQ(decode.picture, "b.png");
}

TEST(VtexCommandLine, RefusesCommandLinesThatMakeNoSense) {
    // Refused lines: a missing or extra input, an unknown option, an option without its value,
    // -fade or -fadelevel given without the other, and a level that is zero, negative, not a
    // number or too long. A format name must also match textureFormatName's spelling, which
    // "Sharp" does not.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"-mkdir"},
        {"-shader"},
        {"-quiet", "a.tga"},
        {"a.tga", "b.tga"},
        {"--info"},
        {"--decode", "a.vtf"},
        {"-fade", "far.tga", "a.tga"},
        {"-fadelevel", "1", "a.tga"},
        {"-fade", "far.tga", "-fadelevel", "0", "a.tga"},
        {"-fade", "far.tga", "-fadelevel", "-1", "a.tga"},
        {"-fade", "far.tga", "-fadelevel", "two", "a.tga"},
        {"-fade", "far.tga", "-fadelevel", "1234567890", "a.tga"},
        {"a.tga", "-fade", "far.tga", "-fadelevel"},
        {"a.tga", "-fadelevel", "1", "-fade"},
        {"a.tga", "-format"},
        {"-format", "dxt5", "a.tga"},
        {"-format", "Sharp", "a.tga"},
    };
    for (const auto& arguments : cases) {
        const Request request = parseCommandLine(arguments);
        // The last argument is printed so that a failing case can be told apart.
        EXPECT_TRUE(std::holds_alternative<UsageError>(request))
            << (arguments.empty() ? "" : arguments.back());
    }
}

TEST(VtexOutputPath, ReplacesTheSourceFolderAndTheExtension) {
    struct Case {
        const char* input;
        const char* output;
    };
    // Only the last materialsrc folder, matched in any case, becomes materials. The extension is
    // replaced, or added when missing, and a dot in a folder name does not count as one.
    const Case cases[] = {
        {"hl2/materialsrc/animated/spray.tga", "hl2/materials/animated/spray.vtf"},
        {"hl2/MaterialSrc/animated/spray.txt", "hl2/materials/animated/spray.vtf"},
        {"materialsrc/materialsrc.tga", "materials/materialsrc.vtf"},
        {"a/materialsrc/b/materialsrc/c/x.tga", "a/materialsrc/b/materials/c/x.vtf"},
        {"other/spray.tga", "other/spray.vtf"},
        {"spray", "spray.vtf"},
        {"my.dir/spray", "my.dir/spray.vtf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outputPathFor(c.input), c.output) << c.input;
    // Both kinds of separator come out as "/".
    EXPECT_EQ(withPlatformSeparators("hl2\\materialsrc/animated\\spray.tga"),
              "hl2/materialsrc/animated/spray.tga");
}

} // namespace
} // namespace tavrix::compiler
