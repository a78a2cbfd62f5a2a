/*
 * Tests two parts of frame handling. FrameList keeps path strings: add inserts each one at a
 * position that is sorted without regard to case, moveUp and moveDown shift the entry at an
 * optional selection, and remove returns the removed text with the selection that follows.
 * ImportedFrames collects imported paths with optional delays. Its takeMatching removes only
 * exact, case-sensitive matches, takeAll empties it of every non-empty path, and delaysOf answers
 * only when every asked entry has a kept delay.
 */
#include "app/core/FrameList.h"
#include "app/core/ImportedFrames.h"

#include <gtest/gtest.h>

namespace tavrix::app {
namespace {

using Entries = std::vector<std::string>;

// The entries go through add one by one, so their order follows add's insertion rule; for "a",
// "b", "c" each one lands at the end.
FrameList listOf(const Entries& paths) {
    FrameList list;
    for (const std::string& path : paths)
        list.add(path);
    return list;
}

TEST(FrameList, AddsAtTheSortedPlaceIgnoringCaseAndKeepsDuplicates) {
    FrameList list;
    // Traced: b goes to 0; A sorts before b when case is ignored, so it also goes to 0; c goes to
    // 2 of three; the second b goes after the first, at 2.
    EXPECT_EQ(list.add("/p/b.png"), 0u);
    EXPECT_EQ(list.add("/p/A.png"), 0u);
    EXPECT_EQ(list.add("/p/c.png"), 2u);
    EXPECT_EQ(list.add("/p/b.png"), 2u); // after its equal
    EXPECT_EQ(list.entries(), (Entries{"/p/A.png", "/p/b.png", "/p/b.png", "/p/c.png"}));
}

TEST(FrameList, MovesStopAtTheEndsAndWithoutSelection) {
    struct Case {
        const char* name;
        std::optional<std::size_t> selected;
        bool up;
        std::optional<std::size_t> moved;
        Entries after;
    };
    // Up on index 0, down on the last index, no selection and an index past the three entries all
    // return nullopt and leave the list as it was; otherwise the result is the moved entry's new
    // index.
    const Case cases[] = {
        {"up on the first", 0, true, std::nullopt, {"a", "b", "c"}},
        {"down on the last", 2, false, std::nullopt, {"a", "b", "c"}},
        {"down without selection", std::nullopt, false, std::nullopt, {"a", "b", "c"}},
        {"up without selection", std::nullopt, true, std::nullopt, {"a", "b", "c"}},
        {"up on the second", 1, true, 0, {"b", "a", "c"}},
        {"down on the first", 0, false, 1, {"b", "a", "c"}},
        {"selection beyond the list", 7, true, std::nullopt, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameList list = listOf({"a", "b", "c"});
        EXPECT_EQ(c.up ? list.moveUp(c.selected) : list.moveDown(c.selected), c.moved);
        EXPECT_EQ(list.entries(), c.after);
    }
}

TEST(FrameList, AddAfterAMoveInsertsWhereTheSortedBoxPutsIt) {
    FrameList list = listOf({"a", "c", "e"});
    // Index 0 swaps with index 1 and returns 1.
    ASSERT_EQ(list.moveDown(0), 1u); // c a e: no longer sorted
    // The box's binary search sees "a" in the middle and puts "b" after it.
    EXPECT_EQ(list.add("b"), 2u);
    EXPECT_EQ(list.entries(), (Entries{"c", "a", "b", "e"}));
    // f compares after every entry, so it lands at index 4 of five.
    EXPECT_EQ(list.add("f"), 4u);
}

TEST(FrameList, RemoveSelectsTheEntryNowAtTheSameIndex) {
    FrameList list = listOf({"a", "b", "c"});
    // Both an absent selection and index 3, which equals the size, return an empty result and
    // remove nothing.
    EXPECT_FALSE(list.remove(std::nullopt));
    EXPECT_FALSE(list.remove(3));

    // After "b" goes, "c" moves up to index 1, so the selection stays at 1.
    auto removed = list.remove(1);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->text, "b");
    EXPECT_EQ(removed->selection, 1u);

    removed = list.remove(1); // the last: nothing is selected afterwards
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->text, "c");
    EXPECT_EQ(removed->selection, std::nullopt);
    EXPECT_EQ(list.entries(), Entries{"a"});
}

TEST(ImportedFrames, GivesOnlyExactMatchesAndEverythingAtTheEnd) {
    const std::string first = "/imports/f_i1f000.gif";
    const std::string second = "/imports/f_i1f001.gif";
    const std::string upper = "/imports/F_I1F001.GIF";

    ImportedFrames frames;
    frames.add(first);
    frames.add(second);
    // Duplicates are kept, and one takeMatching hands back both copies.
    frames.add(first); // the same frame imported twice
    frames.add("");
    EXPECT_TRUE(frames.takeMatching(upper).empty()); // case matters
    // A failed match removes nothing; the empty path is still counted here.
    EXPECT_EQ(frames.paths().size(), 4u);

    EXPECT_EQ(frames.takeMatching(first), (Entries{first, first}));
    // The paths that are left keep the order they were added in.
    EXPECT_EQ(frames.paths(), (Entries{second, ""}));
    EXPECT_TRUE(frames.takeMatching(first).empty()); // already gone
    EXPECT_EQ(frames.takeAll(), Entries{second});    // an empty element names no file
    EXPECT_TRUE(frames.paths().empty());
}

// The speed of a fit is known only when every entry is a GIF frame whose delay was kept.
TEST(ImportedFrames, KnowTheDelaysOnlyOfListsOfGifFrames) {
    ImportedFrames frames;
    frames.add("a", 4);
    frames.add("b", 6);
    frames.add("spray.pcx"); // a Half-Life 1 spray has no delay
    using Delays = std::optional<std::vector<std::uint16_t>>;
    // Delays come back in the order of the asked list, and repeats are allowed: b, a, a gives 6,
    // 4, 4.
    EXPECT_EQ(frames.delaysOf(Entries{"b", "a", "a"}), (Delays{{6, 4, 4}}));
    // One entry added without a delay, or never added at all, turns the whole answer into nullopt.
    EXPECT_EQ(frames.delaysOf(Entries{"a", "spray.pcx"}), std::nullopt);
    EXPECT_EQ(frames.delaysOf(Entries{"a", "by hand.png"}), std::nullopt);
    // Taking a path also drops its delay, so "a" is unknown afterwards.
    frames.takeMatching("a");
    EXPECT_EQ(frames.delaysOf(Entries{"b"}), (Delays{{6}}));
    EXPECT_EQ(frames.delaysOf(Entries{"a"}), std::nullopt);
}

} // namespace
} // namespace tavrix::app
