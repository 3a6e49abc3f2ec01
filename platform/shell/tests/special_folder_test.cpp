// SHGetSpecialFolderPathW: the application-data folder from the XDG data folder.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/shell/special_folder.h"
#include "platform/shell/tests/scoped_folder.h"
#include "platform/windows.h"

namespace {

// Checks SHGetSpecialFolderPathW by pointing XDG_DATA_HOME or HOME into a temporary folder and
// comparing the path it writes with the expected one. Widening byte by byte suits only ASCII
// paths, which these are. In each test the folder is declared before the variables, so the
// environment is restored before the folder is deleted.
std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

TEST(SpecialFolder, AppDataIsTheXdgDataFolderMadeOnRequest) {
    ScopedFolder root;
    const std::string data = root.path + "/data/share";
    ScopedEnv env{"XDG_DATA_HOME", data};
    for (int csidl : {CSIDL_APPDATA, CSIDL_LOCAL_APPDATA}) {
        // Both identifiers map to the same folder, so it is removed each round; otherwise the
        // second round's first call would find it and succeed.
        std::filesystem::remove_all(root.path + "/data");
        wchar_t path[MAX_PATH] = {};
        EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE)); // missing, not made
        ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, path, csidl, TRUE));
        EXPECT_EQ(path, Wide(data));
        EXPECT_TRUE(std::filesystem::is_directory(data));
        // The mask leaves the permission bits proper, which must be exactly 0700: nothing for
        // group or others.
        EXPECT_EQ(std::filesystem::status(data).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE)); // now it exists
        EXPECT_EQ(path, Wide(data));
    }
}

TEST(SpecialFolder, FallsBackToTheHomeFolder) {
    ScopedFolder home;
    ScopedEnv homeEnv{"HOME", home.path};
    for (const char* ignored : {"", "relative/share"}) { // only absolute paths count
        ScopedEnv env{"XDG_DATA_HOME", std::string(ignored)};
        wchar_t path[MAX_PATH] = {};
        ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, TRUE)) << ignored;
        EXPECT_EQ(path, Wide(home.path + "/.local/share"));
    }
    ScopedEnv unset{"XDG_DATA_HOME", std::nullopt};
    wchar_t path[MAX_PATH] = {};
    // FALSE is enough here because the loop above has already created the fallback folder under
    // this home.
    ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, FALSE));
    EXPECT_EQ(path, Wide(home.path + "/.local/share"));
}

TEST(SpecialFolder, RefusesWhatItCannotAnswer) {
    ScopedFolder root;
    wchar_t path[MAX_PATH] = {};
    EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, path, 0x0005 /* documents */, TRUE));
    EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, nullptr, CSIDL_APPDATA, TRUE));
    // A path that does not fit MAX_PATH.
    ScopedEnv env{"XDG_DATA_HOME", root.path + "/" + std::string(300, 'd')};
    // The 300 letters alone exceed the 260 characters of MAX_PATH.
    EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, TRUE));
}

} // namespace
