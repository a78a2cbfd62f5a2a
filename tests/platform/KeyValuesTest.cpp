/*
 * Parses sample KeyValues texts from the fuzz corpus and checks lookups through find. Keys match
 * without case, the first of two equal keys wins, and escapes and conditions are handled. Every
 * sample named broken- is refused with a reason.
 */
#include "platform/KeyValues.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::platform {
namespace {

const std::filesystem::path kCorpus =
    std::filesystem::path(TAVRIX_SOURCE_DIR) / "fuzz/platform/corpus/keyvalues";

// Turns a missing path into "<missing>", so a failed lookup shows up in the expectation instead of
// as a null dereference.
std::string valueAt(const KeyValuesEntry& root, std::initializer_list<std::string_view> path) {
    const KeyValuesEntry* entry = root.find(path);
    return entry ? entry->value : "<missing>";
}

TEST(KeyValues, ReadsQuotedAndUnquotedTokensEscapesCommentsAndConditions) {
    const auto parsed = parseKeyValues(testing::readFile(kCorpus / "odd-tokens.vdf"));
    ASSERT_TRUE(parsed.ok()) << parsed.failure().reason;
    const KeyValuesEntry* root = &parsed.value();
    const auto steam = [&](std::string_view name) {
        // These keys are spelled in different case from the lookup of the same block below, so
        // both can only succeed if find ignores case.
        return valueAt(*root, {"registry", "hklm", "SOFTWARE", "valve", "STEAM", name});
    };
    EXPECT_EQ(steam("installpath"), "C:\\Program Files\\Steam");
    EXPECT_EQ(steam("Quote"), "say \"hi\"");
    EXPECT_EQ(steam("Plain"), "C:\\Steam"); // a lone backslash is kept
    const KeyValuesEntry* block = root->find({"Registry", "HKLM", "Software", "Valve", "Steam"});
    ASSERT_TRUE(block);
    ASSERT_EQ(block->children.size(), 4u); // the conditions are no entries of their own
    EXPECT_TRUE(block->children[3].isBlock);
    EXPECT_TRUE(block->children[3].children.empty());
}

TEST(KeyValues, FindsNestedValuesWithoutCaseAndTakesTheFirstOfTwins) {
    const auto parsed = parseKeyValues(testing::readFile(kCorpus / "registry.vdf"));
    ASSERT_TRUE(parsed.ok()) << parsed.failure().reason;
    const KeyValuesEntry* root = &parsed.value();
    EXPECT_EQ(valueAt(*root, {"Registry", "HKCU", "Software", "Valve", "Steam", "Language"}),
              "german");
    EXPECT_EQ(valueAt(*root, {"Registry", "HKLM", "Software", "Valve", "Steam", "InstallPath"}),
              "<missing>");

    // The leading bytes come before the first key and the text still parses; "a" finds the key
    // written "A" and takes "first" over the later "second".
    const auto twins = parseKeyValues("\xEF\xBB\xBF\"A\" \"first\"\n\"a\" \"second\"\n");
    ASSERT_TRUE(twins.ok());
    EXPECT_EQ(valueAt(twins.value(), {"a"}), "first");
    // A text with nothing but a comment is still accepted.
    EXPECT_TRUE(parseKeyValues("  // nothing but a comment").ok());
}

// Every "broken-*" sample of the fuzz corpus must be refused; the others must be read.
TEST(KeyValues, RefusesEveryBrokenSampleOfTheCorpus) {
    int broken = 0;
    for (const auto& file : std::filesystem::directory_iterator(kCorpus)) {
        const std::string name = file.path().filename().string();
        const auto parsed = parseKeyValues(testing::readFile(file.path()));
        EXPECT_EQ(!parsed.ok(), name.starts_with("broken-")) << name;
        // A refusal says what is wrong.
        if (!parsed.ok()) {
            // Each refusal must start with the same reason prefix, whatever the defect in the
            // sample.
            EXPECT_TRUE(parsed.failure().reason.starts_with("is not a KeyValues file: ")) << name;
        }
        broken += name.starts_with("broken-");
    }
    // At least eight broken samples must exist, so an empty or misplaced corpus cannot pass
    // unnoticed.
    EXPECT_GE(broken, 8);
}

} // namespace
} // namespace tavrix::platform
