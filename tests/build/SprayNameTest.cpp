/*
 * Checks deriveSprayName against a table of paths. The name comes from the last path part: leading
 * separators are skipped, the name stops at a space, dot, hyphen, colon, comma or semicolon, is
 * lowercased, and keeps only ASCII letters, digits and underscores.
 */
#include "build/SprayName.h"

#include <gtest/gtest.h>

namespace tavrix::build {
namespace {

// "/x/---.png" gives "png" because the hyphens and the dot are all skipped, and a name with no
// kept characters gives "".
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
        {"/x/ÄrgerLich.png", "rgerlich"}, // other letters are dropped
        {"/x/say \"hi\".png", "say"},
        {"/x/q\"uo\\te.png", "quote"}, // would break the material's texture line
        {"/x/(1)Tag!2.png", "1tag2"},
        {"/x/日本.png", ""},
        {"/x/folder/", "folder"},
        {"relative name.png", "relative"},
        {"/x/---.png", "png"},
        {"/x/.- ;", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deriveSprayName(c.path), c.name) << c.path;
}

} // namespace
} // namespace tavrix::build
