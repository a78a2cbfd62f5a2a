/*
 * Tests the building of one bar-separated file filter from readable formats, each a description
 * and a comma-separated extension list. imageFileFilter writes an "All image files" entry with
 * every pattern, then an "All Files" entry, then one entry per format, and ends with two bars.
 * splitFilter parses that string back into named pattern lists, and fileDialogFilter turns one
 * entry into a Qt "name (patterns)" filter.
 */
#include "app/core/ImageFileFilter.h"

#include <gtest/gtest.h>

namespace tavrix::app {
namespace {

TEST(ImageFileFilter, TwoFormatsGiveTheDocumentedFilter) {
    const std::vector<ReadableFormat> formats{{"D1", "a,b"}, {"D2", "c"}};
    // D1's "a,b" becomes the patterns "*.a;*.b", while its name keeps the raw list in parentheses.
    EXPECT_EQ(imageFileFilter(formats),
              "All image files|*.a;*.b;*.c|All Files (*.*)|*.*|D1 (a,b)|*.a;*.b|D2 (c)|*.c||");
}

TEST(ImageFileFilter, TheReadFormatsMakeAFilterOfAnyLengthEndingInTwoBars) {
    const std::vector<ReadableFormat> formats = readableFormats();
    ASSERT_EQ(formats.size(), 12u);
    const std::string filter = imageFileFilter(formats);
    EXPECT_TRUE(filter.ends_with("||"));
    // The only "||" is the final one, so a reader that stops at the first double bar gets every
    // entry.
    EXPECT_EQ(filter.find("||"), filter.size() - 2);

    const std::vector<FilterEntry> entries = splitFilter(filter);
    // The two fixed entries come first, then one per format.
    ASSERT_EQ(entries.size(), formats.size() + 2);
    EXPECT_EQ(entries[0].name, "All image files");
    EXPECT_EQ(entries[1].name, "All Files (*.*)");
    for (std::size_t i = 0; i < formats.size(); ++i)
        EXPECT_EQ(entries[i + 2].name, formats[i].description + " (" + formats[i].extensions + ")");
    const auto& all = entries[0].patterns;
    for (const char* pattern : {"*.png", "*.jpg", "*.heic", "*.avif", "*.webp", "*.tga"})
        EXPECT_NE(std::find(all.begin(), all.end(), pattern), all.end()) << pattern;
    // Nothing beyond the formats players use.
    for (const char* pattern : {"*.exr", "*.dds", "*.raw", "*.jxr", "*.pict", "*.sgi"})
        EXPECT_EQ(std::find(all.begin(), all.end(), pattern), all.end()) << pattern;

    // Many formats: far beyond the 1280 bytes a fixed buffer would hold, still whole.
    const std::vector<ReadableFormat> many(200, ReadableFormat{"Some format", "ext1,ext2"});
    const std::string longFilter = imageFileFilter(many);
    EXPECT_GT(longFilter.size(), 1280u);
    EXPECT_TRUE(longFilter.ends_with("|*.ext1;*.ext2||"));
    // 200 format entries plus the two fixed ones.
    EXPECT_EQ(splitFilter(longFilter).size(), 202u);
}

TEST(ImageFileFilter, AFormatWithoutExtensionsCannotEndTheFilterEarly) {
    const std::vector<ReadableFormat> formats{{"Raw", ""}, {"D2", "c"}};
    const std::string filter = imageFileFilter(formats);
    // A format with no extensions is left out entirely, as an entry and among the patterns, so no
    // empty field can put "||" in the middle.
    EXPECT_EQ(filter, "All image files|*.c|All Files (*.*)|*.*|D2 (c)|*.c||");
}

TEST(ImageFileFilter, EntriesBecomeQtFiltersAndAllFilesMatchesNamesWithoutADot) {
    const std::vector<FilterEntry> entries =
        splitFilter("All image files|*.a;*.b|All Files (*.*)|*.*|D1 (a,b)|*.a;*.b||");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(fileDialogFilter(entries[0]), "All image files (*.a *.b)");
    // "*.*" becomes "*", which also matches names without a dot.
    EXPECT_EQ(fileDialogFilter(entries[1]), "All Files (*.*) (*)");
    EXPECT_EQ(fileDialogFilter(entries[2]), "D1 (a,b) (*.a *.b)");
}

} // namespace
} // namespace tavrix::app
