/*
 * Lists a small folder through FindFirstFileW and FindNextFileW and checks which names a pattern
 * matches, in which order they come and which error ends the listing. The fixture fills the folder
 * before each test. A helper gathers the names and that error, so a test case is just a pattern
 * with its expected outcome.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kernel/tests/temp_folder.h"
#include "platform/windows.h"

namespace {

class FindTest : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        // The literal is split before the 1, because the hex escape would otherwise take that
        // digit as its own.
        for (const char* name : {"a.dwg", "B.DWG", "c.txt",
                                 "\xE5\x9B\xBE\xE7\xBA\xB8"
                                 "1.dwg",
                                 "ab", "abc.dwg.bak"})
            std::ofstream(Native(name)) << "12345";
        ASSERT_TRUE(CreateDirectoryW(Wide("sub").c_str(), nullptr));
    }

    // The names FindFirstFileW / FindNextFileW hand out, in their order.
    std::vector<std::wstring> List(const std::string& pattern, DWORD* error) {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW data{};
        HANDLE h = FindFirstFileW(Wide(pattern).c_str(), &data);
        if (h == INVALID_HANDLE_VALUE) {
            *error = GetLastError();
            return names;
        }
        // The first name arrives together with the handle, so it is handled before FindNextFileW
        // is asked.
        do {
            names.emplace_back(data.cFileName);
            if (names.back() == L"sub") {
                EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
            }
            if (names.back() == L"a.dwg") {
                EXPECT_EQ(data.nFileSizeLow, 5u);
            }
        } while (FindNextFileW(h, &data));
        *error = GetLastError();
        // Runs after the error was read, as a later call could replace it.
        EXPECT_TRUE(FindClose(h));
        return names;
    }
};

} // namespace

TEST_F(FindTest, PatternsOfTheLastComponent) {
    struct Case {
        const char* pattern;
        std::vector<std::wstring> names;
        DWORD error;
    };
    // The order ignores case: B.DWG comes after abc.dwg.bak, where byte order would put it before
    // a.dwg. The pattern *.* also gives ab and sub, which have no dot.
    const std::vector<std::wstring> all = {L".",     L"..",    L"a.dwg", L"ab",       L"abc.dwg.bak",
                                           L"B.DWG", L"c.txt", L"sub",   L"图纸1.dwg"};
    const Case cases[] = {
        {"*.dwg", {L"a.dwg", L"B.DWG", L"图纸1.dwg"}, ERROR_NO_MORE_FILES}, // letters compare without case
        {"?.dwg", {L"a.dwg", L"B.DWG"}, ERROR_NO_MORE_FILES},
        {"\xE5\x9B\xBE\xE7\xBA\xB8?.dwg", {L"图纸1.dwg"}, ERROR_NO_MORE_FILES}, // '?' is one character
        {"a*", {L"a.dwg", L"ab", L"abc.dwg.bak"}, ERROR_NO_MORE_FILES},
        {"*", all, ERROR_NO_MORE_FILES},
        {"*.*", all, ERROR_NO_MORE_FILES},
        {"ab", {L"ab"}, ERROR_NO_MORE_FILES},
        {"zz*", {}, ERROR_FILE_NOT_FOUND},
        {"missing/*.dwg", {}, ERROR_PATH_NOT_FOUND},
    };
    for (const Case& c : cases) {
        DWORD error = 0;
        EXPECT_EQ(List(c.pattern, &error), c.names) << c.pattern;
        EXPECT_EQ(error, c.error) << c.pattern;
    }
}

TEST_F(FindTest, FindHandleIsClosedOnce) {
    WIN32_FIND_DATAW data{};
    HANDLE h = FindFirstFileW(Wide("*.txt").c_str(), &data);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, L"c.txt");
    EXPECT_TRUE(FindClose(h));
    // A second close is refused, and the closed handle cannot continue the listing either.
    EXPECT_FALSE(FindClose(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FindNextFileW(h, &data));
}
