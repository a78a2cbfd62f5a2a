/*
 * Exercises FileOperation::Delete: the system error it reports for a path it cannot remove, links
 * removed as links, and the question it asks through a ScriptedPrompt before removing a read-only
 * file. The prompt is given a scripted list of answers up front, and after the call the test reads
 * the questions it showed, how many were asked, and the errorCode, errorText and keptReadOnly left
 * on the operation. The read-only cases share ReadOnlyTree, whose folder is walked in name order,
 * so a.txt is met before the question about b.tga and sub after it.
 */
#include "fileops/FileOperation.h"

#include "ScriptedPrompt.h"
#include "TempDir.h"
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace tavrix::fileops {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::systemErrorText;
using testing::writeFile;

// errorCode carries the errno value and errorText the system's text for that same value.
TEST(FileOperationDelete, FailsWithTheSystemsErrorWhenThePathCannotBeRemoved) {
    testing::TempDir dir;
    writeFile(dir.file("file"), "x");
    fs::create_symlink(dir.file("loop"), dir.file("loop"));
    const struct {
        const char* path;
        int error;
    } cases[] = {
        {"missing", ENOENT},
        {"file/below", ENOTDIR}, // missing: the path runs through a file
        {"loop/below", ELOOP},   // unreadable
    };
    for (const auto& c : cases) {
        // A new prompt and operation for each case, so an error left by one case cannot stand in
        // for the next.
        testing::ScriptedPrompt prompt;
        FileOperation fo(prompt);
        EXPECT_FALSE(fo.Delete(dir.file(c.path))) << c.path;
        EXPECT_EQ(fo.errorCode, static_cast<std::uint32_t>(c.error)) << c.path;
        EXPECT_EQ(fo.errorText, systemErrorText(c.error)) << c.path;
    }
    // None of the failed paths touched the real file the second one runs through.
    EXPECT_TRUE(fs::exists(dir.file("file")));
}

// Both links inside "doomed" and the top-level link are removed, while the folder and the file
// they point to survive.
TEST(FileOperationDelete, RemovesLinksAsLinksAndNeverWhatTheyPointTo) {
    testing::TempDir dir;
    writeFile(dir.file("kept/precious.txt"), "p");
    writeFile(dir.file("doomed/own.txt"), "o");
    fs::create_directory_symlink(dir.file("kept"), dir.file("doomed/folderLink"));
    fs::create_symlink(dir.file("kept/precious.txt"), dir.file("doomed/fileLink"));
    fs::create_directory_symlink(dir.file("kept"), dir.file("topLink"));
    testing::ScriptedPrompt prompt;
    FileOperation fo(prompt);

    EXPECT_TRUE(fo.Delete(dir.file("doomed")));
    EXPECT_TRUE(fo.Delete(dir.file("topLink")));
    // symlink_status looks at the link itself, so this checks that the link is gone and not merely
    // that its target is missing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("doomed"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("topLink"))));
    EXPECT_EQ(testing::readFile(dir.file("kept/precious.txt")), "p");
    EXPECT_EQ(fo.errorText, "No error");
}

// root/a.txt, root/b.tga (read-only), root/sub/c.txt; a folder is walked in name order.
struct ReadOnlyTree {
    testing::TempDir dir;
    ReadOnlyTree() {
        writeFile(dir.file("root/a.txt"), "a");
        writeFile(dir.file("root/b.tga"), "b");
        writeFile(dir.file("root/sub/c.txt"), "c");
        // Only b.tga loses its owner write bit; the folders stay writable, so b.tga is the one
        // file that raises a question.
        fs::permissions(dir.file("root/b.tga"), fs::perms::owner_write, fs::perm_options::remove);
    }
    bool has(const char* path) const { return fs::exists(dir.file(path)); }
};

TEST(FileOperationDelete, AsksBeforeDeletingAReadOnlyFile) {
    ReadOnlyTree tree;
    testing::ScriptedPrompt prompt({Answer::No});
    FileOperation fo(prompt);
    EXPECT_TRUE(fo.Delete(tree.dir.file("root")));

    ASSERT_EQ(prompt.shown().size(), 1u);
    const platform::Message& question = prompt.shown()[0];
    // The text is matched exactly, spelling included, and names the file alone, not its path.
    EXPECT_EQ(question.text, "b.tga is read olny. Do you want delete it?");
    EXPECT_EQ(question.caption, "Warning");
    EXPECT_EQ(question.icon, platform::MessageIcon::Question);
    EXPECT_EQ(question.owner, platform::Owner::None);
}

// Delete returns true for every answer, and exactly one question is asked, about b.tga.
TEST(FileOperationDelete, AnswersToTheReadOnlyQuestionDecideWhatGoes) {
    const struct {
        Answer answer;
        bool rootKept, aKept, bKept, cKept;
        int errorCode;
        std::string errorText;
    } cases[] = {
        {Answer::Yes, false, false, false, false, 0, "No error"},
        // The file stays, with the folders on its way; everything else goes, silently.
        {Answer::No, true, false, true, false, 0, "No error"},
        // Stops at once; what went before stays deleted.
        {Answer::Cancel, true, false, true, true, 0, systemErrorText(0)},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with the number of the scripted answer.
        SCOPED_TRACE(static_cast<int>(c.answer));
        ReadOnlyTree tree;
        testing::ScriptedPrompt prompt({c.answer});
        FileOperation fo(prompt);
        EXPECT_TRUE(fo.Delete(tree.dir.file("root")));
        EXPECT_EQ(tree.has("root"), c.rootKept);
        EXPECT_EQ(tree.has("root/a.txt"), c.aKept);
        EXPECT_EQ(tree.has("root/b.tga"), c.bKept);
        EXPECT_EQ(tree.has("root/sub/c.txt"), c.cKept);
        EXPECT_EQ(fo.errorCode, static_cast<std::uint32_t>(c.errorCode));
        EXPECT_EQ(fo.errorText, c.errorText);
        // keptReadOnly is expected to be true exactly when b.tga is still there.
        EXPECT_EQ(fo.keptReadOnly, c.bKept);
        EXPECT_EQ(prompt.questionCount(), 1);
    }
}

// The same operation deletes twice: once the read-only file has been kept, deleting a missing path
// still returns true and leaves errorCode at 0.
TEST(FileOperationDelete, AfterAKeptFileFolderFailuresGoUnreported) {
    ReadOnlyTree tree;
    testing::ScriptedPrompt prompt({Answer::No});
    FileOperation fo(prompt);
    ASSERT_TRUE(fo.Delete(tree.dir.file("root/b.tga")));
    EXPECT_TRUE(tree.has("root/b.tga"));
    EXPECT_TRUE(fo.Delete(tree.dir.file("missing")));
    EXPECT_EQ(fo.errorCode, 0u);
}

} // namespace
} // namespace tavrix::fileops
