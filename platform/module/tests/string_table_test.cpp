/*
 * Checks how LoadStringW finds a string by module and id and how it hands the text over for
 * different buffer sizes. A null module stands for the test program itself; two libraries loaded
 * at run time supply tables of their own. Load wraps the call with a large buffer and builds the
 * result from the returned length, so an absent string comes back as empty text. Tests about
 * buffer sizes and refused arguments call LoadStringW directly, because there the raw return value
 * matters.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace {

std::wstring Load(HINSTANCE module, UINT id) {
    wchar_t buffer[256];
    const int length = LoadStringW(module, id, buffer, 256);
    // The returned length leaves out the NUL, so it is also the NUL's index, at most 255 here.
    EXPECT_EQ(buffer[length], L'\0');
    return std::wstring(buffer, static_cast<std::size_t>(length));
}

} // namespace

TEST(StringTable, StringsAreLoadedByIdAsWideText) {
    struct Case {
        UINT id;
        std::wstring expected;
    };
    // Tables hold strings in blocks of sixteen ids: 102 / 16 is 6, the block of 100 and 101. An id
    // cut to 16 bits would turn 0x10000 + 101 into 101 and find its text.
    const Case cases[] = {
        {100, L"OLE 初始化失败。  请确保 OLE 库是正确的版本。"},
        {101, L"2025.12.01"},
        {103, L"tab\there \"quoted\""},
        {115, L"\U00020000 beyond the basic plane"},
        {0, L"zero"},
        {65535, L"last"},
        // An id without a string in a block that exists, a block that does not exist, and
        // an id beyond 16 bits.
        {102, L""},
        {5000, L""},
        {0x10000 + 101, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Load(nullptr, c.id), c.expected) << "id " << c.id;
}

TEST(StringTable, ACharacterBeyondTheBasicPlaneCountsOnce) {
    wchar_t buffer[3];
    // Three elements take U+20000, the space and the NUL, so 2 comes back. As a surrogate pair the
    // character alone would use two.
    EXPECT_EQ(LoadStringW(nullptr, 115, buffer, 3), 2);
    EXPECT_EQ(std::wstring(buffer), L"\U00020000 ");
}

TEST(StringTable, ASmallBufferGetsTheStartAndANul) {
    wchar_t buffer[5] = {L'x', L'x', L'x', L'x', L'x'};
    EXPECT_EQ(LoadStringW(nullptr, 101, buffer, 5), 4);
    EXPECT_EQ(std::wstring(buffer), L"2025");
    wchar_t one[1] = {L'x'};
    EXPECT_EQ(LoadStringW(nullptr, 101, one, 1), 0);
    EXPECT_EQ(one[0], L'\0');
}

TEST(StringTable, AZeroLengthBufferReceivesAReadOnlyPointer) {
    const wchar_t* text = nullptr;
    // With size 0 the buffer argument is the address of a pointer, which receives the place of the
    // text in the table. Nothing is copied or terminated, hence the explicit length of 10 below.
    const int length = LoadStringW(nullptr, 101, reinterpret_cast<LPWSTR>(&text), 0);
    ASSERT_EQ(length, 10);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text, 10), L"2025.12.01");
    EXPECT_EQ(LoadStringW(nullptr, 102, reinterpret_cast<LPWSTR>(&text), 0), 0);
}

TEST(StringTable, EachModuleHasItsOwnStrings) {
    const HMODULE alpha = LoadLibraryW(L"platform_module_test_alpha.so");
    const HMODULE beta = LoadLibraryW(L"platform_module_test_beta.so");
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(Load(alpha, 1), L"模块甲");
    EXPECT_EQ(Load(beta, 1), L"模块乙");
    // Neither lookup falls back to another module: id 1 is only in the libraries, id 101 only in
    // the program.
    EXPECT_EQ(Load(nullptr, 1), L"");
    EXPECT_EQ(Load(alpha, 101), L"");
    FreeLibrary(alpha);
    FreeLibrary(beta);
}

TEST(StringTable, BadArgumentsAreRefused) {
    SetLastError(0);
    EXPECT_EQ(LoadStringW(nullptr, 101, nullptr, 10), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    wchar_t buffer[4] = {L'x'};
    EXPECT_EQ(LoadStringW(nullptr, 101, buffer, -1), 0);
}
