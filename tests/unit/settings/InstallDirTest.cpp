// The registry lookup of the installation directory, against a registry branch of the
// test's own standing in for HKEY_CURRENT_USER.
#ifdef _WIN32
#include "settings/InstallDir.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

class InstallDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegCreateKeyExA(HKEY_CURRENT_USER, branch, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root, nullptr);
        RegOverridePredefKey(HKEY_CURRENT_USER, root);
    }
    void TearDown() override {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(root);
        RegDeleteTreeA(HKEY_CURRENT_USER, branch);
    }
    // The key, and the value when type isn't REG_NONE.
    void store(DWORD type, const std::string& data) {
        HKEY key;
        RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quillmark\\Pyrolume", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr);
        if (type != REG_NONE)
            RegSetValueExA(key, "InstallDir", 0, type, reinterpret_cast<const BYTE*>(data.c_str()),
                           static_cast<DWORD>(data.size() + 1));
        RegCloseKey(key);
    }
    std::string lookedUp() {
        char installDir[installDirSize];
        std::memset(installDir, '#', sizeof installDir);
        lookupInstallDir(installDir);
        return installDir;
    }

    static constexpr const char* branch = "Software\\PyrolumeInstallDirTest";
    HKEY root = nullptr;
};

TEST_F(InstallDirTest, MissingEmptyAndRelativeValuesAreTakenAsTheyAre) {
    EXPECT_EQ(lookedUp(), "");  // no key
    store(REG_NONE, "");
    EXPECT_EQ(lookedUp(), "");  // no value
    store(REG_DWORD, "abcd");
    EXPECT_EQ(lookedUp(), "");
    store(REG_SZ, "");
    EXPECT_EQ(lookedUp(), "");
    store(REG_SZ, "presets");
    EXPECT_EQ(lookedUp(), "presets");
    const std::string longest = "C:\\" + std::string(installDirSize - 4, 'd');
    store(REG_SZ, longest);
    EXPECT_EQ(lookedUp(), longest);
}

TEST_F(InstallDirTest, ADirectoryTooLongForItGivesNoPathAtAll) {
    const std::string tooLong = "C:\\" + std::string(1066, 'd');
    store(REG_SZ, tooLong);
    const std::string installDir = lookedUp();
    EXPECT_EQ(installDir, tooLong.substr(0, installDirSize - 1));
    // Neither inside a directory of that name cut short, nor at the root.
    EXPECT_EQ(settingsFilePath(installDir.c_str()), std::nullopt);
    EXPECT_EQ(buildPath(installDir.c_str(), "x"), std::nullopt);
}

}  // namespace
#endif
