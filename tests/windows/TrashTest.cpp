// The Recycle Bin takes a spray's files, from where they can be put back; what it cannot take
// stays where it is.
#include "platform/Trash.h"
#include "platform/FileSystem.h"

#include "WindowsTempDir.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tavrix::platform {
namespace {

TEST(Trash, MovesAFileToTheRecycleBinAndRefusesWhatItCannotTake) {
    const testing::WindowsTempDir dir;
    const std::string spray = dir.file("spray é.vtf");
    testing::writeFile(spray, "a spray");
    ASSERT_FALSE(moveToTrash(spray).failed());
    EXPECT_EQ(pathKind(spray), PathKind::Missing);
    const std::string trashed = std::string(TAVRIX_WINE_TRASH) + "/files/spray é.vtf";
    EXPECT_EQ(testing::readFile(trashed), "a spray") << "Wine's Recycle Bin keeps it";
    (void)removeFile(trashed);
    (void)removeFile(std::string(TAVRIX_WINE_TRASH) + "/info/spray é.vtf.trashinfo");

    const Outcome missing = moveToTrash(dir.file("missing.vtf"));
    ASSERT_TRUE(missing.failed());
    EXPECT_EQ(missing->error, ENOENT);
    ASSERT_FALSE(makeFolder(dir.file("folder")).failed());
    EXPECT_TRUE(moveToTrash(dir.file("folder")).failed());
    EXPECT_EQ(pathKind(dir.file("folder")), PathKind::Folder);
}

} // namespace
} // namespace tavrix::platform
