// Runs the real vtex program in a work folder laid out like convt, as the spray builders do.
#include "SyntheticPictures.h"
#include "VtexWork.h"
#include "sizing/SpraySizeRules.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace tavrix::compiler {
namespace {

namespace fs = std::filesystem;
using testing::TargaOrigin;

// The arguments the spray builder passes for one picture, with a backslashed source path;
// kAnimated differs only in naming a .txt range file.
const std::vector<std::string> kSingle = {"-nopause", "-mkdir", "-shader", "LightmappedGeneric",
                                          "hl2\\materialsrc\\animated\\spray.tga"};
const std::vector<std::string> kAnimated = {"-nopause", "-mkdir", "-shader", "LightmappedGeneric",
                                            "hl2\\materialsrc\\animated\\spray.txt"};

// Adds writing a range file and reading back a decoded picture to the shared vtex work folder.
class VtexProgram : public VtexWork {
protected:
    void writeRange(const std::string& text) { writeSource("spray.txt", text); }

    // Frame 0 of the largest level, as vtex --decode writes it.
    Image decodeOutput(const std::string& name = "decoded.png") {
        // vtex --decode writes the picture under `name` in the work folder.
        const auto run = vtex({"--decode", kOutput, name});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::string path = work.file(name);
        // Converting to 32 bits gives PNG and Targa output one layout to read.
        FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str(), 0);
        EXPECT_NE(loaded, nullptr);
        FIBITMAP* bitmap = FreeImage_ConvertTo32Bits(loaded);
        FreeImage_Unload(loaded);
        Image image(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
        for (int y = 0; y < image.height; ++y) {
            // FreeImage stores scan lines bottom-up, so line height - 1 - y is picture row y; the
            // FI_RGBA_* offsets give the channel order of this build of FreeImage.
            const BYTE* row = FreeImage_GetScanLine(bitmap, image.height - 1 - y);
            for (int x = 0; x < image.width; ++x) {
                image.pixel(x, y)[0] = row[4 * x + FI_RGBA_RED];
                image.pixel(x, y)[1] = row[4 * x + FI_RGBA_GREEN];
                image.pixel(x, y)[2] = row[4 * x + FI_RGBA_BLUE];
                image.pixel(x, y)[3] = row[4 * x + FI_RGBA_ALPHA];
            }
        }
        FreeImage_Unload(bitmap);
        return image;
    }
};

TEST_F(VtexProgram, CompilesASingleSprayWhereTheBuilderExpectsIt) {
    // Removing the output tree first checks that -mkdir makes the missing folders.
    fs::remove_all(work.path() / "hl2/materials"); // -mkdir makes it
    writeFrame("spray.tga", testing::photoPicture(64, 64, true));
    const auto run = vtex(kSingle);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The file must match the spray size rule for 64 x 64 with one frame.
    EXPECT_EQ(fs::file_size(work.path() / kOutput),
              std::uintmax_t(sizing::expectedVtfSize(64, 64, 1)));

    const auto info = vtex({"--info", kOutput});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    // Each line must appear somewhere in the --info output; a 64-pixel side gives 7 levels, 64
    // down to 1, and a 16-wide low-res image.
    for (const char* line : {"version: 7.1\n", "width: 64\n", "height: 64\n", "flags: 0x220C\n",
                             "frames: 1\n", "high-res format: DXT5 (15)\n", "mip count: 7\n",
                             "low-res format: DXT1 (13)\n", "low-res width: 16\n"})
        EXPECT_NE(info.out.find(line), std::string::npos) << line << "in\n" << info.out;
}

TEST_F(VtexProgram, CompilesTheFramesARangeFileNames) {
    // CRLF line ends and quoted keys and values; the range covers frames 1 to 3.
    writeRange("\"startframe\" \"1\"\r\n\"endframe\" \"3\"");
    for (int i = 1; i <= 3; ++i)
        writeFrame("spray00" + std::to_string(i) + ".tga", testing::animationFrame(32, i));
    // An 8 x 8 frame would fail the size check if vtex read past endframe, so success shows it
    // stops at 3.
    writeFrame("spray004.tga", Image(8, 8)); // outside the range
    const auto run = vtex(kAnimated);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(fs::file_size(work.path() / kOutput),
              std::uintmax_t(sizing::expectedVtfSize(32, 32, 3)));
    EXPECT_NE(vtex({"--info", kOutput}).out.find("frames: 3\n"), std::string::npos);
}

// The top row is red and half transparent, the rest opaque blue; all exact in DXT5.
TEST_F(VtexProgram, KeepsTheTopRowOnTopWhicheverCornerTheTargaStartsAt) {
    // Only red, blue and alpha are set; green keeps whatever Image gives a new picture.
    Image marked(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = marked.pixel(x, y);
            p[0] = y == 0 ? 255 : 0;
            p[2] = y == 0 ? 0 : 255;
            p[3] = y == 0 ? 128 : 255;
        }
    }
    // The same picture written from either corner must decode identically, so the origin field of
    // the Targa is honoured.
    for (TargaOrigin origin : {TargaOrigin::BottomLeft, TargaOrigin::TopLeft}) {
        SCOPED_TRACE(origin == TargaOrigin::TopLeft ? "top-left" : "bottom-left");
        writeFrame("spray.tga", marked, origin);
        ASSERT_EQ(vtex(kSingle).exitCode, 0);
        // Both output types vtex accepts are decoded and compared.
        for (const char* picture : {"decoded.png", "decoded.TGA"}) {
            const Image decoded = decodeOutput(picture);
            ASSERT_EQ(decoded.width, 8) << picture;
            EXPECT_EQ(decoded.rgba, marked.rgba) << picture;
        }
    }
    // Any other extension is refused, and no file is left under that name.
    const auto refused = vtex({"--decode", kOutput, "decoded.jpg"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("decoded.jpg: pictures are written as .png or .tga files"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(fs::exists(work.path() / "decoded.jpg"));
}

TEST_F(VtexProgram, BrokenInputGivesOneLineAndNoTexture) {
    // One 16 x 16 Targa serves every case that needs a valid frame.
    const std::string picture = testing::targaBytes(Image(16, 16), TargaOrigin::BottomLeft);
    const std::string range = "\"startframe\" \"1\"\n\"endframe\" \"2\"";
    struct Case {
        const char* what;
        // Pairs of file name and file contents.
        std::vector<std::pair<std::string, std::string>> files; // below the source folder
        std::vector<std::string> arguments;
        const char* named; // the file the message names
        const char* reason;
    };
    // Every case expects exit code 1, a single line starting "vtex: ", the named file and the
    // reason.
    const Case cases[] = {
        {"missing frame",
         {{"spray.txt", range}, {"spray001.tga", picture}},
         kAnimated,
         "spray002.tga",
         "cannot be opened"},
        {"missing picture", {}, kSingle, "spray.tga", "cannot be opened"},
        {"truncated Targa",
         {{"spray.tga", picture.substr(0, 500)}},
         kSingle,
         "spray.tga",
         "truncated"},
        {"not a Targa",
         {{"spray.tga", "just some text, no picture at all"}},
         kSingle,
         "spray.tga",
         "not a Targa"},
        {"frames of two sizes",
         {{"spray.txt", range},
          {"spray001.tga", picture},
          {"spray002.tga", testing::targaBytes(Image(8, 8), TargaOrigin::BottomLeft)}},
         kAnimated,
         "spray002.tga",
         "8 x 8 pixels, the first frame 16 x 16"},
        {"side not a power of two",
         {{"spray.tga", testing::targaBytes(Image(12, 8), TargaOrigin::BottomLeft)}},
         kSingle,
         "spray.tga",
         "powers of two"},
        {"endframe below startframe",
         {{"spray.txt", "\"startframe\" \"3\" \"endframe\" \"1\""}},
         kAnimated,
         "spray.txt",
         "below startframe"},
        {"text for a number",
         {{"spray.txt", "\"startframe\" \"one\" \"endframe\" \"2\""}},
         kAnimated,
         "spray.txt",
         "not a frame number"},
        {"unknown input",
         {{"spray.png", picture}},
         {"hl2/materialsrc/animated/spray.png"},
         "spray.png",
         "neither a .tga"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hl2 tree is rebuilt for every case, so files from an earlier case cannot change the
        // next result.
        fs::remove_all(work.path() / "hl2");
        fs::create_directories(work.path() / kSource);
        for (const auto& [name, bytes] : c.files)
            writeSource(name, bytes);
        const auto run = vtex(c.arguments);
        // Input errors exit with 1, apart from the 2 a usage error gives.
        EXPECT_EQ(run.exitCode, 1);
        // rfind from position 0 only matches at the start, so the message must begin with "vtex:
        // ".
        EXPECT_EQ(run.err.rfind("vtex: ", 0), 0u) << run.err;
        // Exactly one newline means the whole report is one line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // With no output folder, no partial texture can have been left behind.
        EXPECT_FALSE(fs::exists(work.path() / "hl2/materials")) << "nothing may be written";
    }
}

TEST_F(VtexProgram, AnOutputFolderThatCannotBeWrittenLeavesNoFile) {
    writeFrame("spray.tga", Image(4, 4));
    const auto outputFolder = work.path() / "hl2/materials/animated";

    // Without -mkdir a missing folder stays missing.
    auto run = vtex({"hl2/materialsrc/animated/spray.tga"});
    // Without -mkdir the missing output folder is an error, not something vtex makes.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("hl2/materials/animated: the output folder cannot be used"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(outputFolder));

    // A file where the folder should be: no folder can be made (whoever runs the test).
    testing::writeFile(work.path() / "hl2/materials", "in the way");
    run = vtex(kSingle);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("hl2/materials/animated: the output folder cannot be used"),
              std::string::npos)
        << run.err;

    // A folder in the texture's place: the finished file cannot be renamed there, and its
    // temporary file goes again.
    fs::remove(work.path() / "hl2/materials");
    // A non-empty folder named spray.vtf cannot be replaced by a rename, and the file inside keeps
    // it non-empty.
    testing::writeFile(outputFolder / "spray.vtf" / "keep", "");
    run = vtex(kSingle);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("spray.vtf: cannot be written"), std::string::npos) << run.err;
    // The only entry left is the spray.vtf folder itself, so the temporary file was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(outputFolder), fs::directory_iterator()), 1);
    fs::remove_all(outputFolder);

    // A folder that refuses new files whoever runs the test, root included: the process
    // folder, through a link in the output folder's place.
    fs::create_directories(outputFolder.parent_path());
    // /proc refuses new files even for root, so the test holds whatever user runs it; this makes
    // it depend on Linux.
    fs::create_directory_symlink("/proc", outputFolder);
    run = vtex(kSingle);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("spray.vtf: cannot be written"), std::string::npos) << run.err;
    // Checked through the link, so no file may have appeared in /proc.
    EXPECT_FALSE(fs::exists(outputFolder / "spray.vtf"));
}

TEST_F(VtexProgram, AWrongCommandLineIsAUsageError) {
    const auto run = vtex({"-frobnicate", "spray.tga"});
    // An unknown option gives exit code 2, apart from the 1 input errors give.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("unknown option -frobnicate"), std::string::npos) << run.err;
}

} // namespace
} // namespace tavrix::compiler
