/*
 * Exercises FileOperation::Copy inside a temporary folder: each test lays out files with
 * writeFile, calls Copy, then checks the tree left behind with treeOf, the file contents, and the
 * errorCode and errorText that Copy leaves on the object. A fixture holds the folder, a
 * ScriptedPrompt and the FileOperation built on that prompt, so every test starts from an empty
 * folder and a fresh operation. The cases cover copy names beside taken ones, failures that leave
 * nothing behind, refused and unreadable paths, and folders copied into their parent, into
 * themselves or into a subfolder.
 */
#include "fileops/FileOperation.h"

#include "FileOpsFixtures.h"
#include "ScriptedPrompt.h"
#include "TempDir.h"
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace tavrix::fileops {
namespace {

namespace fs = std::filesystem;
using platform::systemErrorText;
using testing::readFile;
using testing::writeFile;

// Every path below `folder`, relative to it.
std::set<std::string> treeOf(const fs::path& folder) {
    // The default iterator options do not follow links to folders, and folders are listed as
    // entries of their own, so a copied tree shows up as "s", "s/t", "s/t/g.txt".
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        paths.insert(fs::relative(entry.path(), folder).string());
    return paths;
}

class FileOperationCopy : public ::testing::Test {
protected:
    // Shorthand for dir_.file, so each test names its paths relative to the fixture's folder.
    std::string file(const char* relative) const { return dir_.file(relative); }

    testing::TempDir dir_;
    testing::ScriptedPrompt prompt_;
    // Members are constructed in declaration order, so prompt_ already exists when fo_ is built
    // from it; declaring fo_ first would hand it an object not yet constructed.
    FileOperation fo_{prompt_};
};

// dst already holds logo.tga, so the three copies take the names in MakeCopyName's chain: "Copy
// of", then "Copy (1) of", then "Copy (2) of"; the existing file keeps "old" and the source is
// left as it was.
TEST_F(FileOperationCopy, AFileIntoAFolderTakesCopyNamesBesideTheExistingOnes) {
    writeFile(file("src/logo.tga"), "new");
    writeFile(file("dst/logo.tga"), "old");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(fo_.Copy(file("src/logo.tga"), file("dst"))) << fo_.errorText;
    EXPECT_EQ(treeOf(file("dst")),
              (std::set<std::string>{"logo.tga", "Copy of logo.tga", "Copy (1) of logo.tga",
                                     "Copy (2) of logo.tga"}));
    EXPECT_EQ(readFile(file("dst/logo.tga")), "old");
    EXPECT_EQ(readFile(file("dst/Copy (2) of logo.tga")), "new");
    EXPECT_EQ(readFile(file("src/logo.tga")), "new");
}

// A file copied onto an existing file does not replace it: the copy goes into the same folder
// under the target's copy name, and the target keeps its content.
TEST_F(FileOperationCopy, AFileOntoAFileLandsBesideItUnderTheTargetsCopyName) {
    writeFile(file("a.wad"), "source");
    writeFile(file("b.wad"), "target");
    ASSERT_TRUE(fo_.Copy(file("a.wad"), file("b.wad")));
    EXPECT_EQ(readFile(file("Copy of b.wad")), "source");
    EXPECT_EQ(readFile(file("b.wad")), "target");
}

TEST_F(FileOperationCopy, ATargetThatDoesNotOpenForReadingMakesTheCopyFail) {
    writeFile(file("src/logo.tga"), "new");
    // With a folder standing at the name the copy would take, Copy fails with EEXIST and writes
    // nothing into that folder.
    fs::create_directories(file("dst/logo.tga")); // a folder in the way counts as absent
    EXPECT_FALSE(fo_.Copy(file("src/logo.tga"), file("dst")));
    EXPECT_EQ(fo_.errorCode, static_cast<std::uint32_t>(EEXIST));
    EXPECT_EQ(fo_.errorText, systemErrorText(EEXIST));
    EXPECT_TRUE(fs::is_empty(file("dst/logo.tga")));
}

TEST_F(FileOperationCopy, AFailedWriteLeavesNoPartialCopy) {
    writeFile(file("src/big.wad"), std::string(64 * 1024, 'w'));
    fs::create_directory(file("dst"));
    {
        // The limit holds only inside this block, so the checks below run without it; a 64 KiB
        // source against 4096 bytes makes the write fail part way.
        testing::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(fo_.Copy(file("src/big.wad"), file("dst")));
    }
    EXPECT_EQ(fo_.errorCode, static_cast<std::uint32_t>(EFBIG));
    // An empty dst shows the partly written copy was removed after the EFBIG failure.
    EXPECT_TRUE(fs::is_empty(file("dst")));
}

// Each refusal here reports a text of its own with errorCode 0, not a system error; a path that
// runs through a file counts as not found.
TEST_F(FileOperationCopy, RefusesMissingPathsAndAFolderOntoAFile) {
    writeFile(file("file"), "x");
    fs::create_directory(file("folder"));
    const struct {
        std::string source, destination, errorText;
    } cases[] = {
        {file("none"), file("folder"), file("none") + " not found"},
        {file("file"), file("none"), file("none") + " not found"},
        {file("file/below"), file("folder"), file("file/below") + " not found"},
        {file("folder"), file("file"), "Wrong operation"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(fo_.Copy(c.source, c.destination)) << c.source;
        EXPECT_EQ(fo_.errorText, c.errorText);
        EXPECT_EQ(fo_.errorCode, 0u);
    }
    EXPECT_TRUE(fs::is_empty(file("folder")));
}

TEST_F(FileOperationCopy, AnUnreadablePathCopiesNothingAndSaysNothing) {
    writeFile(file("file"), "x");
    // A link to itself makes every path through it fail to resolve.
    fs::create_symlink(file("loop"), file("loop"));
    // Copy returns true in both directions and errorText stays "No error", while nothing new
    // appears beside "file" and "loop".
    EXPECT_TRUE(fo_.Copy(file("loop/x"), file("file")));
    EXPECT_TRUE(fo_.Copy(file("file"), file("loop/x")));
    EXPECT_EQ(fo_.errorText, "No error");
    EXPECT_EQ(testing::entryCount(dir_.path()), 2u); // "file" and "loop" only
}

TEST_F(FileOperationCopy, AFolderIntoItsOwnParentIsLeftAlone) {
    writeFile(file("a/f.txt"), "f");
    // Copying "a" into the folder that already holds it returns true and creates no "Copy of a".
    EXPECT_TRUE(fo_.Copy(file("a"), dir_.str()));
    EXPECT_EQ(treeOf(dir_.path()), (std::set<std::string>{"a", "a/f.txt"}));
}

// However the paths are written: with separators at the end, or through a link.
TEST_F(FileOperationCopy, AFolderIntoItselfIsFoundWhateverThePathsLookLike) {
    writeFile(file("a/b/c/h.txt"), "h");
    fs::create_directory_symlink("a", file("link"));
    const std::set<std::string> tree{"b", "b/c", "b/c/h.txt"};
    // The same source and destination written three ways: a separator at the end of either path,
    // or reached through the link, where link/b is a/b and its parent is a.
    const std::pair<std::string, std::string> intoOwnParent[] = {
        {file("a"), dir_.str() + "/"},
        {file("a") + "/", dir_.str()},
        {file("link/b"), file("a")},
    };
    for (const auto& [source, destination] : intoOwnParent) {
        EXPECT_TRUE(fo_.Copy(source, destination)) << source << " " << fo_.errorText;
        EXPECT_EQ(treeOf(file("a")), tree) << source << " into " << destination;
    }
    // Both pairs copy a into a/b, one through separators at the end and one through the link; each
    // gives a/b/a holding only an empty "b", since a has no files of its own and b is entered
    // without its subfolder c.
    const std::pair<std::string, std::string> intoOwnSubfolder[] = {
        {file("a") + "/", file("a/b") + "/"},
        {file("a"), file("link/b")},
    };
    for (const auto& [source, destination] : intoOwnSubfolder) {
        EXPECT_TRUE(fo_.Copy(source, destination)) << source << " " << fo_.errorText;
        EXPECT_EQ(treeOf(file("a/b/a")), std::set<std::string>{"b"})
            << source << " into " << destination;
        // Removing the copy puts the tree back as it was, so the next pair is checked against the
        // same starting layout.
        fs::remove_all(file("a/b/a"));
    }
}

TEST_F(FileOperationCopy, AFolderIntoItsOwnSubfolderEntersOnlyOneFolder) {
    // a/f.txt, a/b/g.txt, a/b/c/h.txt, a/z/i.txt; the copy goes to a/b/a. One folder lies
    // between source and destination, so only the first subfolder met (b) is entered, without
    // its subfolders; z, c and the new copy itself are skipped.
    writeFile(file("a/f.txt"), "f");
    writeFile(file("a/b/g.txt"), "g");
    writeFile(file("a/b/c/h.txt"), "h");
    writeFile(file("a/z/i.txt"), "i");
    ASSERT_TRUE(fo_.Copy(file("a"), file("a/b"))) << fo_.errorText;
    EXPECT_EQ(treeOf(file("a/b/a")), (std::set<std::string>{"b", "b/g.txt", "f.txt"}));
    // descentBudget is expected to stand at -1 once the copy has ended.
    EXPECT_EQ(fo_.descentBudget, -1);
}

TEST_F(FileOperationCopy, AFolderIntoAnotherCopiesItsWholeTreeAndMergesWithAnExistingOne) {
    // "ab" only starts like "a": it is not inside it, so nothing is cut short.
    writeFile(file("a/f.txt"), "new");
    writeFile(file("a/s/t/g.txt"), "g");
    writeFile(file("ab/a/f.txt"), "old");
    // The existing ab/a/f.txt keeps "old" and the incoming one lands beside it as "Copy of f.txt",
    // while s/t/g.txt, which has no counterpart, is copied as a whole tree.
    ASSERT_TRUE(fo_.Copy(file("a"), file("ab"))) << fo_.errorText;
    EXPECT_EQ(treeOf(file("ab/a")),
              (std::set<std::string>{"f.txt", "Copy of f.txt", "s", "s/t", "s/t/g.txt"}));
    EXPECT_EQ(readFile(file("ab/a/f.txt")), "old");
    EXPECT_EQ(readFile(file("ab/a/Copy of f.txt")), "new");
}

} // namespace
} // namespace tavrix::fileops
