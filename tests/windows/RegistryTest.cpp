// The registry as Steam keeps it on Windows, read through the program's Registry interface, and
// Steam's accounts and games found from it.
#include "platform/WindowsRegistry.h"
#include "platform/WindowsText.h"

#include "WindowsTempDir.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace tavrix::platform {
namespace {

// Test keys of their own, removed before and after; the local-machine one in the 32-bit view, as
// Steam's installer writes it.
constexpr const char* kUserKey = "Software\\TavrixTest\\Valve\\Steam";
constexpr const char* kMachineKey = "SOFTWARE\\TavrixTest\\Valve\\Steam";

// Both SetUp and TearDown delete the test keys, so anything left by an aborted run cannot leak
// into the next test.
class WindowsRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { removeKeys(); }
    void TearDown() override { removeKeys(); }

    // Return codes are ignored because the keys may not exist. The local-machine tree is reached
    // only if SOFTWARE opens with full access in the 32-bit view; otherwise nothing is removed
    // there.
    static void removeKeys() {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\TavrixTest");
        HKEY software = nullptr;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY,
                            &software) == ERROR_SUCCESS) {
            ::RegDeleteTreeW(software, L"TavrixTest");
            ::RegCloseKey(software);
        }
    }

    // Writes a REG_SZ whose byte size counts the terminating null: "gordon" is 6 wide characters
    // plus 1, times 2 bytes, which gives 14. A view of 0 uses the process's default registry view.
    static void set(HKEY root, const char* key, REGSAM view, const char* name,
                    const std::string& text) {
        HKEY opened = nullptr;
        // A failed ASSERT here returns only from set, and the test then goes on to its reads.
        ASSERT_EQ(::RegCreateKeyExW(root, toWide(key).c_str(), 0, nullptr, 0, KEY_WRITE | view,
                                    nullptr, &opened, nullptr),
                  ERROR_SUCCESS);
        const std::wstring wide = toWide(text);
        ::RegSetValueExW(opened, toWide(name).c_str(), 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(wide.c_str()),
                         static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(opened);
    }

    // Each test gets a fresh WindowsRegistry from the fixture.
    WindowsRegistry registry;
};

TEST_F(WindowsRegistryTest, ValuesOfTheUsersAndTheMachinesKeys) {
    // The path is 3 + 300 + 6 = 309 characters, longer than MAX_PATH's 260, so reading a value
    // must not be capped at that length.
    const std::string longPath = "D:\\" + std::string(300, 's') + "\\Steam";
    set(HKEY_CURRENT_USER, kUserKey, 0, "SteamPath", "c:/program files (x86)/steam");
    set(HKEY_CURRENT_USER, kUserKey, 0, "Language", "русский");
    set(HKEY_CURRENT_USER, kUserKey, 0, "AutoLoginUser", "gordon");
    set(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, "InstallPath", longPath);

    EXPECT_TRUE(registry.canOpen(Hive::CurrentUser, kUserKey));
    // The name is written as "SteamPath" but read as "steampath", so the lookup must ignore case.
    EXPECT_EQ(registry.value(Hive::CurrentUser, kUserKey, "steampath"),
              "c:/program files (x86)/steam"); // names without case
    EXPECT_EQ(registry.value(Hive::CurrentUser, kUserKey, "Language"), "русский");
    EXPECT_EQ(registry.value(Hive::CurrentUser, kUserKey, "AutoLoginUser"), "gordon");
    // A missing value comes back as nullopt, never as an empty string.
    EXPECT_EQ(registry.value(Hive::CurrentUser, kUserKey, "Missing"), std::nullopt);
    EXPECT_TRUE(registry.canOpen(Hive::LocalMachine, kMachineKey));
    EXPECT_EQ(registry.value(Hive::LocalMachine, kMachineKey, "InstallPath"), longPath);
    EXPECT_FALSE(registry.canOpen(Hive::LocalMachine, "SOFTWARE\\TavrixTest\\Missing"));
    EXPECT_EQ(registry.value(Hive::LocalMachine, "SOFTWARE\\TavrixTest\\Missing", "InstallPath"),
              std::nullopt);
}

// Writes only to the 64-bit view; a nullopt here shows that reads of the local-machine key go to
// the 32-bit view alone.
TEST_F(WindowsRegistryTest, TheMachinesKeyIsReadInThe32BitView) {
    set(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_64KEY, "InstallPath", "C:\\Wrong");
    EXPECT_EQ(registry.value(Hive::LocalMachine, kMachineKey, "InstallPath"), std::nullopt);
    set(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, "InstallPath", "C:\\Steam");
    EXPECT_EQ(registry.value(Hive::LocalMachine, kMachineKey, "InstallPath"), "C:\\Steam");
    // removeKeys clears only the 32-bit view, so the 64-bit copy written above is removed here.
    HKEY software = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                              &software),
              ERROR_SUCCESS);
    ::RegDeleteTreeW(software, L"TavrixTest");
    ::RegCloseKey(software);
}

} // namespace
} // namespace tavrix::platform
