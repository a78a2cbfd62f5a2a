#include "spray/SprayName.h"

#include <gtest/gtest.h>

namespace tavrix::spray {
namespace {

TEST(SprayName, IsTheFirstRunOfTheFileNameUpToASeparatorKeepingWhatTheGameTakes) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/pics/my logo.png", "my"},
        {"/x/cool-spray.final.jpg", "cool"},
        {"/x/..hello.bmp", "hello"},
        {"/x/clan_tag.tga", "clan_tag"},
        {"/x/a:b,c;d", "a"},
        {"/Pics/MyLogo.PNG", "mylogo"},
        {"/x/ÄrgerLich.png", "argerlich"}, // letters of every script are written in ASCII
        {"/x/Ärger(1).png", "arger1"},
        {"/x/кот.png", "kot"},
        {"/x/пёс.png", "pes"},
        {"/x/猫.png", "mao"},
        {"/x/Ελλάδα.png", "ellada"},
        {"/x/😀.png", ""},        // what no script writes is dropped
        {"/x/\xff\xfe.png", ""}, // bytes that are not UTF-8 too
        {"/x/say \"hi\".png", "say"},
        {"/x/q\"uo\\te.png", "quote"}, // would break the material's texture line
        {"/x/(1)Tag!2.png", "1tag2"},
        {"/x/日本.png", "riben"},
        {"/x/folder/", "folder"},
        {"relative name.png", "relative"},
        {"/x/---.png", "png"},
        {"/x/.- ;", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deriveSprayName(c.path), c.name) << c.path;
}

// Names already given in the build are followed by the first free "_2", "_3", ...; pictures
// without a name are "spray".
TEST(SprayName, NamesOfOneBuildAreUnique) {
    const struct {
        std::vector<std::string> paths;
        std::vector<std::string> names;
    } cases[] = {
        {{"/a/кот.png", "/b/пёс.png", "/c/Ärger(1).png"}, {"kot", "pes", "arger1"}},
        {{"/a/my.png", "/b/My.jpg", "/c/my logo.png"}, {"my", "my_2", "my_3"}},
        {{"/a/x_2.png", "/b/x.png", "/c/x.png"}, {"x_2", "x", "x_3"}},
        {{"/a/---.", "/b/😀.png", "/c/spray.png"}, {"spray", "spray_2", "spray_3"}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uniqueSprayNames(c.paths), c.names) << ::testing::PrintToString(c.paths);
}

} // namespace
} // namespace tavrix::spray
