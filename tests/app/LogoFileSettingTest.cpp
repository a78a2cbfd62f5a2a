/*
 * Tests logoFileLine, which builds the cl_logofile line for a logo under materials/vgui/logos with
 * its backslashes turned into slashes, and withLogoFileLine, which puts that line into a config
 * text.
 */
#include "app/core/LogoFileSetting.h"

#include <gtest/gtest.h>

namespace tavrix::app {
namespace {

TEST(LogoFileSetting, ReplacesTheOneLineOrAddsItAtTheEnd) {
    const std::string line = logoFileLine("cat");
    EXPECT_EQ(line, "cl_logofile \"materials/vgui/logos/cat.vtf\"");
    EXPECT_EQ(logoFileLine("custom\\cat"), "cl_logofile \"materials/vgui/logos/custom/cat.vtf\"");
    struct Case {
        std::string before, after;
    };
    // The first line that starts with cl_logofile is replaced, whatever its case or leading
    // whitespace; a later one stays. Commented and cl_logofile_ui lines don't count, and an
    // appended line takes the text's CRLF or LF ending.
    const Case cases[] = {
        {"a\ncl_logofile \"x.vtf\"\nb\n", "a\n" + line + "\nb\n"},
        {"a\r\n\tCL_LOGOFILE   \"x.vtf\"\r\nb", "a\r\n" + line + "\r\nb"},
        {"cl_logofile \"x\"\ncl_logofile \"y\"\n", line + "\ncl_logofile \"y\"\n"},
        {"a\nb\n", "a\nb\n" + line + "\n"},
        {"a\r\nb", "a\r\nb\r\n" + line + "\r\n"},
        {"", line + "\n"},
        {"cl_logofile_ui \"1\"\n// cl_logofile \"x\"\n",
         "cl_logofile_ui \"1\"\n// cl_logofile \"x\"\n" + line + "\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withLogoFileLine(c.before, line), c.after) << c.before;
}

} // namespace
} // namespace tavrix::app
