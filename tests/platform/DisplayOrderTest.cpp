/*
 * Checks the display order of names: sortForDisplay sorts a vector, displaysBefore and
 * compareForDisplay compare two names, and sortedInsertPosition finds where a name goes in a
 * vector that is already sorted. The tests hold these to one another. Case is ignored first, and
 * the comparison is antisymmetric and zero only for equal strings. Inserting names one by one
 * gives the same vector as sorting them all at once.
 */
#include "platform/DisplayOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tavrix::platform {
namespace {

TEST(DisplayOrder, IgnoresCaseFirstWhateverTheAlphabet) {
    // Byte order would put "Alpha" and "Gamma" before every lower-case name; the expected vector
    // interleaves them as if case were ignored.
    std::vector<std::string> names{"zeta", "Gamma", "beta", "Alpha", "counter-strike source"};
    sortForDisplay(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "counter-strike source", "Gamma",
                                               "zeta"}));
    // Case is folded beyond ASCII too: by bytes "Äb" (C3 84) would come before "äa" (C3 A4).
    EXPECT_TRUE(displaysBefore("äa", "Äb"));
    EXPECT_TRUE(displaysBefore("Öa", "öb"));
}

TEST(DisplayOrder, IsATotalOrderEvenForTiesAndBrokenText) {
    const std::vector<std::string> names{"mod",   "Mod",   "MOD",   "mod ", "äpfel", "Äpfel",
                                         "a\xff", "a\xfe", "a\xc3", "",     "b",     "B"};
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            // Antisymmetry, together with zero only for identical strings, means ties such as
            // "mod", "Mod" and "MOD" always break the same way, so the order is total.
            EXPECT_EQ(compareForDisplay(a, b), -compareForDisplay(b, a)) << a << " / " << b;
            EXPECT_EQ(compareForDisplay(a, b) == 0, a == b) << a << " / " << b;
        }
    }
    // So every starting order sorts the same way.
    std::vector<std::string> expected = names;
    sortForDisplay(expected);
    // A fixed seed keeps the twenty shuffles the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> shuffled = names;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        sortForDisplay(shuffled);
        EXPECT_EQ(shuffled, expected);
    }
}

TEST(DisplayOrder, InsertingOneByOneKeepsTheSortedOrderAndGoesAfterEqualEntries) {
    const std::vector<std::string> names{"Half-Life 2", "alpha", "Beta",  "beta", "Zulu",
                                         "ölfass",      "mod",   "alpha", "Mod"};
    std::vector<std::string> box;
    for (const std::string& name : names)
        box.insert(box.begin() + static_cast<std::ptrdiff_t>(sortedInsertPosition(box, name)),
                   name);
    std::vector<std::string> sorted = names;
    sortForDisplay(sorted);
    EXPECT_EQ(box, sorted);

    const std::vector<std::string> list{"alpha", "beta", "beta", "gamma"};
    // The name goes after both equal "beta" entries, so index 3 rather than 1.
    EXPECT_EQ(sortedInsertPosition(list, "beta"), 3u);
    EXPECT_EQ(sortedInsertPosition(list, "Aardvark"), 0u);
    EXPECT_EQ(sortedInsertPosition(list, "Delta"), 3u);
    EXPECT_EQ(sortedInsertPosition(list, "zulu"), 4u);
    EXPECT_EQ(sortedInsertPosition({}, "x"), 0u);
}

} // namespace
} // namespace tavrix::platform
