// BSTR texts: the byte-count prefix, lengths in code points, zeros inside a text.
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace {

// Pins down the memory layout of a BSTR: a 4-byte byte count directly before the first character,
// then the characters, then a closing zero that the count leaves out. One helper reads the count
// from memory, so that the tests can hold it against SysStringLen.
std::uint32_t PrefixOf(BSTR text) {
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof bytes, sizeof bytes);
    return bytes;
}

TEST(Bstr, CopiesTextWithByteCountPrefix) {
    struct Case {
        const wchar_t* text;
        UINT length;
    } cases[] = {
        {L"", 0},
        {L"abc", 3},
        {L"选择要打印的构件", 8},
        {L"\U00020BB7x", 2}, // a code point beyond the 16-bit plane is one character here
    };
    for (const Case& c : cases) {
        BSTR text = SysAllocString(c.text);
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text, c.text);
        EXPECT_EQ(SysStringLen(text), c.length) << c.length;
        // The prefix counts bytes, not characters: with a 4-byte wchar_t, "abc" has length 3 and
        // prefix 12.
        EXPECT_EQ(PrefixOf(text), c.length * sizeof(wchar_t));
        EXPECT_EQ(std::wcscmp(text, c.text), 0);
        EXPECT_EQ(text[c.length], L'\0');
        SysFreeString(text);
    }
}

TEST(Bstr, LengthComesFromThePrefixNotFromZeros) {
    const wchar_t withZeros[] = {L'a', L'\0', L'b', L'\0'};
    // Three of the four elements are passed, so the zero in the middle counts as text and the last
    // one is not part of it.
    BSTR text = SysAllocStringLen(withZeros, 3);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(std::wmemcmp(text, withZeros, 3), 0);
    EXPECT_EQ(text[3], L'\0');
    SysFreeString(text);

    BSTR part = SysAllocStringLen(L"abcdef", 2);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(std::wcscmp(part, L"ab"), 0);
    SysFreeString(part);

    BSTR blank = SysAllocStringLen(nullptr, 5);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(SysStringLen(blank), 5u);
    // Runs to 5 inclusive, to cover the closing zero after the five blank characters.
    for (UINT i = 0; i <= 5; ++i)
        EXPECT_EQ(blank[i], L'\0');
    SysFreeString(blank);
}

// With 4-byte characters, 0x40000000 of them need 2^32 bytes, one more than the largest 32-bit
// prefix.
TEST(Bstr, NullsAndImpossibleLengths) {
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    // A byte count that the 4-byte prefix cannot hold.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x40000000u), nullptr);
}

} // namespace
