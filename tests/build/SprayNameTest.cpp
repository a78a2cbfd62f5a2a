#include "build/SprayName.h"

#include <gtest/gtest.h>

namespace tavrix::build {
namespace {

TEST(SprayName, IsTheFirstRunOfTheFileNameUpToASeparatorInLowerCase) {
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
        {"/x/ÄrgerLich.png", "Ärgerlich"}, // only ASCII letters change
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
