#include "app/core/AddWalk.h"

#include "SprayTree.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix::app {
namespace {

using Texts = std::vector<std::string>;

// Add tells each picture before it reads it, and once it is stopped it reads no further and adds
// nothing of what it read.
TEST(AddWalk, TellsEachPictureAndStopsWhenCancelled) {
    const testing::TempDir dir;
    Texts paths;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        paths.push_back(dir.file(name));
        testing::writePicture(paths.back(), 16, 16);
    }
    Texts told;
    const AddWalk whole = walkAddedPictures(
        paths, [&](std::size_t index, std::size_t count, const std::string& path) {
            told.push_back(std::to_string(index) + "/" + std::to_string(count) + " " + path);
        });
    EXPECT_EQ(whole.added, paths);
    EXPECT_FALSE(whole.stopped);
    EXPECT_EQ(told, (Texts{"0/3 " + paths[0], "1/3 " + paths[1], "2/3 " + paths[2]}));

    platform::CancelToken cancel;
    std::size_t reached = 0;
    const AddWalk stopped = walkAddedPictures(
        paths,
        [&](std::size_t index, std::size_t, const std::string&) {
            reached = index;
            if (index == 1)
                cancel.cancel();
        },
        cancel);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopped.added.empty());
    EXPECT_EQ(reached, 1u);
}

} // namespace
} // namespace tavrix::app
