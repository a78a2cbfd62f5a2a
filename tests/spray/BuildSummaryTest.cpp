/*
 * Checks the text buildSummary makes from a BuildReport with the English language file. The
 * summary is empty when every spray was made, when the only trouble was a size warning, or when
 * one failure with nothing made already had its own box. Otherwise it opens with a headline and
 * lists the Made and Not made lines. A stop is reported even when nothing failed.
 */
#include "spray/BuildSummary.h"

#include <gtest/gtest.h>

namespace tavrix::spray {
namespace {

TEST(BuildSummary, NamesTheSpraysMadeAndThePicturesThatFailed) {
    const platform::Failure broken{"/pics/broken.png", "cannot be read"};
    const platform::Failure full{"/pics/b.png", "No space left on device"};
    const struct {
        const char* what;
        BuildReport report;
        std::string summary;
    } cases[] = {
        {"all made", {{"/logos/a.vtf"}, {}, {}, true}, ""},
        {"all made, one too big", {{"/logos/a.vtf"}, {}, {{"/pics/a.png", "big"}}, false}, ""},
        {"one failure, nothing made: its box said it all", {{}, {broken}, {}, false}, ""},
        {"one of two made",
         {{"/logos/a.vtf"}, {broken}, {}, false},
         "Not every spray was made.\n\nMade:\n/logos/a.vtf\n\nNot made:\n"
         "/pics/broken.png: cannot be read"},
        {"none of two made",
         {{}, {broken, full}, {}, false},
         "No spray was made.\n\nNot made:\n/pics/broken.png: cannot be read\n"
         "/pics/b.png: No space left on device"},
        // A stop is told even when nothing failed.
        {"stopped after one",
         {{"/logos/a.vtf"}, {}, {}, false, true},
         "The build was stopped.\n\nMade:\n/logos/a.vtf"},
        {"stopped before any",
         {{}, {}, {}, false, true},
         "The build was stopped. No spray was made."},
        {"stopped after a failure",
         {{}, {broken}, {}, false, true},
         "The build was stopped. No spray was made.\n\nNot made:\n/pics/broken.png: cannot be "
         "read"},
    };
    // The expected texts are those of resources/language.ini in the source tree.
    const config::IniFile english(std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini");
    for (const auto& c : cases)
        EXPECT_EQ(buildSummary(c.report, english), c.summary) << c.what;
}

} // namespace
} // namespace tavrix::spray
