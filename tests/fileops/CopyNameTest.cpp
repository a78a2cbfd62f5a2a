#include "fileops/CopyName.h"

#include <gtest/gtest.h>

namespace tavrix::fileops {
namespace {

TEST(CopyName, CountsOnFromTheTakenName) {
    const struct {
        const char* taken;
        const char* copy;
    } cases[] = {
        {"/spr/logo.tga", "/spr/Copy of logo.tga"},
        {"/spr/Copy of logo.tga", "/spr/Copy (1) of logo.tga"},
        {"/spr/Copy (1) of logo.tga", "/spr/Copy (2) of logo.tga"},
        {"/spr/Copy (9) of logo.tga", "/spr/Copy (10) of logo.tga"},
        {"/spr/My Copy file.tga", "/spr/Copy (1) of file.tga"},
        {"/spr/Copy of Photo (2).tga", "/spr/Copy (3) of .tga"},
        {"/spr/readme", "/spr/Copy of readme"},
        // A ")" before the first "(" leaves no number: counting starts at 1.
        {"/spr/Copy ) of (logo.tga", "/spr/Copy (1) of (logo.tga"},
        // "(" without ")": the name gets another "Copy of ".
        {"/spr/Copy (draft.tga", "/spr/Copy of Copy (draft.tga"},
        // Only the name's last dot starts the extension; folders keep their dots.
        {"/my.dir/a.b.tga", "/my.dir/Copy of a.b.tga"},
        {"logo.tga", "Copy of logo.tga"},
        // The number is read like atoi (blanks, sign, leading zeros) but never overflows, so
        // the names keep changing.
        {"/spr/Copy ( 007) of x", "/spr/Copy (8) of x"},
        {"/spr/Copy (-1) of x", "/spr/Copy (0) of x"},
        {"/spr/Copy (99999999999999999999) of x", "/spr/Copy (100000000000000000000) of x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeCopyName(c.taken), c.copy) << c.taken;
}

} // namespace
} // namespace tavrix::fileops
