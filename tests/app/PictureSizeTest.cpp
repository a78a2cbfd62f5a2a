/*
 * Tests two things. One is a size cache that reads a picture's file again only when the file
 * changes, and keys its entries by path. The other is a check that walks sizes in order and
 * reports whether neighbouring known sizes differ.
 */
#include "app/core/PictureSize.h"
#include "app/core/DifferingSizes.h"

#include "OpenCounter.h"
#include "SprayTree.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::app {
namespace {

TEST(MappedSizeCache, ReadsAgainOnlyWhenTheFileChanges) {
    testing::TempDir dir;
    const std::filesystem::path picture = dir.path() / "first.png";
    testing::writePicture(picture, 200, 100);
    testing::OpenCounter reads(picture.string());
    MappedSizeCache cache;
    // The test expects 200 x 100 to map to 256 x 128, and five gets to cost one open.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cache.get(picture), (MappedSize{256, 128}));
    EXPECT_EQ(reads.opens(), 1);

    // Replaced by a picture of another size and an older modification time.
    testing::writePicture(picture, 64, 64);
    // The time is set back to the clock's epoch, so the change must be noticed even though the
    // file is not newer.
    std::filesystem::last_write_time(picture, std::filesystem::file_time_type{});
    // Counting from here leaves out whatever opens the rewrite itself made.
    const int written = reads.opens();
    EXPECT_EQ(cache.get(picture), (MappedSize{64, 64}));
    EXPECT_EQ(cache.get(picture), (MappedSize{64, 64}));
    EXPECT_EQ(reads.opens(), written + 1);

    const std::filesystem::path other = dir.path() / "other.png";
    std::filesystem::copy_file(picture, other);
    // It has the same content and time as `picture`, so only the path sets it apart.
    std::filesystem::last_write_time(other, std::filesystem::file_time_type{});
    testing::OpenCounter otherReads(other.string());
    EXPECT_EQ(cache.get(other), (MappedSize{64, 64})); // another path is another key
    EXPECT_EQ(otherReads.opens(), 1);

    std::filesystem::remove(other);
    // A missing file and one that is no picture both give the empty size.
    EXPECT_EQ(cache.get(other), MappedSize{});
    testing::writeFile(other, "not a picture");
    EXPECT_EQ(cache.get(other), MappedSize{});
    EXPECT_EQ(cache.get(other.string()), readMappedSize(other));
}

TEST(DifferingSizeCheck, ComparesNeighboursOfOneWalkWithAKnownSize) {
    struct Case {
        const char* name;
        std::vector<MappedSize> sizes;
        bool differs;
    };
    // An unreadable size after a known one counts as a difference. One before any known size has
    // nothing to compare with.
    const Case cases[] = {
        {"64 x 64 then 256 x 128", {{64, 64}, {256, 128}}, true},
        {"all equal", {{128, 128}, {128, 128}, {128, 128}}, false},
        {"unreadable before", {{}, {64, 64}}, false},
        {"unreadable after", {{64, 64}, {}}, true},
        {"unreadable between", {{64, 64}, {}, {128, 128}}, true},
        {"one picture", {{64, 64}}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DifferingSizeCheck check;
        for (const MappedSize& size : c.sizes)
            check.note(size);
        EXPECT_EQ(check.differs(), c.differs);
    }
}

} // namespace
} // namespace tavrix::app
