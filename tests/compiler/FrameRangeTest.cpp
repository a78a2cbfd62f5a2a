/*
 * Tests parseFrameRange, which reads a "startframe" and an "endframe" value from a frame list
 * text. The cases show that keys match without regard to case, that quotes and extra spacing or
 * line breaks are optional, that leading zeros are allowed and that unknown key-value pairs are
 * skipped. Each refused text must carry a reason naming what is wrong, matched as a substring.
 * frameNumberText must zero-pad to three digits, the form the numbered frame files use.
 */
#include "compiler/FrameRange.h"

#include <gtest/gtest.h>

namespace tavrix::compiler {
namespace {

TEST(FrameRange, ReadsTheRangeWhateverTheLineBreaksAndSpacing) {
    struct Case {
        const char* text;
        int first, last;
    };
    // The last case shows that an unrelated "comment" pair between the keys is skipped and that
    // "007" reads as 7.
    const Case cases[] = {
        {"\"startframe\" \"1\"\r\n\"endframe\" \"3\"", 1, 3},
        {"\"startframe\" \"1\"\n\"endframe\" \"12\"\n", 1, 12},
        {"  \"StartFrame\"\t\"5\"\r\n\r\n  \"ENDFRAME\" \"5\"  ", 5, 5},
        {"startframe 0 endframe 999", 0, 999},
        {"\"startframe\" \"007\" \"comment\" \"x\" \"endframe\" \"010\"", 7, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto range = parseFrameRange(c.text);
        ASSERT_TRUE(range.ok()) << range.failure().reason;
        EXPECT_EQ(range.value().first, c.first);
        EXPECT_EQ(range.value().last, c.last);
    }
}

TEST(FrameRange, RefusesBrokenRangesWithTheirReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Frame numbers must lie between 0 and 999 and be plain digits: a space inside the quotes, a
    // fraction, a sign or a value too long for an integer are each refused.
    const Case cases[] = {
        {"\"startframe\" \"5\"\n\"endframe\" \"3\"", "endframe 3 is below startframe 5"},
        {"\"startframe\" \"1\"\n\"endframe\" \"three\"", "\"endframe\" is \"three\", not a frame"},
        {"\"startframe\" \"-1\"\n\"endframe\" \"3\"", "\"startframe\" is \"-1\""},
        {"\"startframe\" \"1\"\n\"endframe\" \"1000\"", "from 0 to 999"},
        {"\"startframe\" \"1\"\n\"endframe\" \"99999999999999999999\"", "not a frame number"},
        {"\"startframe\" \" 1\"\n\"endframe\" \"3\"", "not a frame number"},
        {"\"startframe\" \"1.5\"\n\"endframe\" \"3\"", "not a frame number"},
        {"\"startframe\" \"1\"", "\"endframe\" is missing"},
        {"", "\"startframe\" is missing"},
        {"\"startframe\" \"1\"\n\"endframe\" \"3", "a quote is not closed"},
        {"\"startframe\" \"1\"\n\"endframe\"", "\"endframe\" has no value"},
        {"startframe 1 startframe 2 endframe 3", "\"startframe\" is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto range = parseFrameRange(c.text);
        ASSERT_FALSE(range.ok());
        EXPECT_NE(range.failure().reason.find(c.reason), std::string::npos)
            << range.failure().reason;
    }
}

TEST(FrameRange, FrameNumbersHaveThreeDigits) {
    // Three digits for each value from 1 to 999, so 1 becomes "001".
    EXPECT_EQ(frameNumberText(1), "001");
    EXPECT_EQ(frameNumberText(10), "010");
    EXPECT_EQ(frameNumberText(999), "999");
}

} // namespace
} // namespace tavrix::compiler
