/*
 * Checks how writeUnderFreeNumber picks an import number. A fake writer stands in for the import
 * folder: it refuses taken numbers with EEXIST, or refuses every write with a chosen error. Each
 * case sets the counter's starting value and checks the number returned, the error and the value
 * the counter is left at.
 */
#include "import/ImportFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <set>

namespace tavrix::import {
namespace {

// A writer whose names of the numbers in `taken` already exist.
struct FakeFolder {
    std::set<int> taken;
    int failWith = 0;
    std::vector<int> tried;

    platform::Outcome operator()(int number) {
        tried.push_back(number);
        // A taken number fails with EEXIST, and the cases show the search goes on to the next
        // number after it. Any other error ends the search: in "disk full", 5 is taken and 6 fails
        // with ENOSPC, so nothing is imported and the counter stays at 6.
        if (taken.contains(number))
            return platform::Failure{"taken", "already exists", EEXIST};
        if (failWith != 0)
            return platform::Failure{"full", "cannot be written", failWith};
        return {};
    }
};

TEST(ImportNumbers, TakeTheNextFreeNumberAndStopAtTheLast) {
    const struct {
        const char* name;
        int last;
        std::set<int> taken;
        int failWith;
        int number; // 0: refused
        int error;
        int counterAfter;
    } cases[] = {
        {"free", 4, {}, 0, 5, 0, 5},
        {"two taken", 4, {5, 6}, 0, 7, 0, 7},
        {"disk full", 4, {5}, ENOSPC, 0, ENOSPC, 6},
        {"largest used", INT_MAX, {}, 0, 0, EOVERFLOW, INT_MAX},
        {"taken up to the largest", INT_MAX - 2, {INT_MAX - 1, INT_MAX}, 0, 0, EOVERFLOW, INT_MAX},
    };
    for (const auto& c : cases) {
        ImportCounter counter(c.last);
        FakeFolder folder{c.taken, c.failWith, {}};
        const platform::Result<int> result =
            writeUnderFreeNumber(counter, "chosen.wad", std::ref(folder));
        EXPECT_EQ(result.ok() ? result.value() : 0, c.number) << c.name;
        EXPECT_EQ(result.ok() ? 0 : result.failure().error, c.error) << c.name;
        EXPECT_EQ(counter.value(), c.counterAfter) << c.name;
        // Reaching past INT_MAX is refused with EOVERFLOW, and its line names the chosen file
        // before the fixed reason.
        if (c.error == EOVERFLOW) {
            EXPECT_EQ(result.failure().line(), std::string("chosen.wad: ") + kNoImportNumberLeft);
        }
    }
}

} // namespace
} // namespace tavrix::import
