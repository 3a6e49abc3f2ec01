// Counted wide texts read back: plain ASCII, stored NULs, multi-byte UTF-8 and GBK, bytes
// that are no text of the page, and a page the converter does not know.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using sys::MemoryStream;

struct Case {
    const char* name;
    std::string bytes; // the block's bytes, without its count
    UINT codePage;
    std::wstring text;
    int units; // what ReadWString answers
};

std::string Repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(MemoryStreamText, CountedTextsReadAsTheirPageHasThem) {
    const std::vector<Case> cases{
        {"ascii", "KL1(2) 300x600", CP_UTF8, L"KL1(2) 300x600", 14},
        {"ascii, nine bytes and more", "0123456789abcdef!", CP_UTF8, L"0123456789abcdef!", 17},
        {"ascii in gbk", "C30", 936, L"C30", 3},
        {"stored nul", std::string("ab\0cd", 5), CP_UTF8, L"ab", 5},
        {"utf-8", "\xE6\xA2\x81 KL1", CP_UTF8, L"梁 KL1", 5},
        {"no text from the eighth byte", "0123456\xFF", CP_UTF8, L"0123456\xFFFD", 8},
        {"utf-8 after eight ascii", "01234567\xE6\xA2\x81", CP_UTF8, L"01234567梁", 9},
        {"gbk", "\xC1\xBA" "A", 936, L"梁A", 2},
        {"broken utf-8", "a\xFF" "b", CP_UTF8, L"a\xFFFD" L"b", 3},
        {"four bytes", "\xF0\x9F\x98\x80!", CP_UTF8, L"\U0001F600!", 2},
        {"overlong", "\xC0\x80x", CP_UTF8, L"\xFFFD\xFFFD" L"x", 3},
        {"surrogate", "\xED\xA0\x80", CP_UTF8, L"\xFFFD\xFFFD\xFFFD", 3},
        {"cut short", "\xE6\xA2", CP_UTF8, L"\xFFFD", 1},
        {"unknown page", "abc", 1252, L"", 0},
        {"utf-8 of 63 bytes", Repeated("\xE6\xA2\x81", 21), CP_UTF8, std::wstring(21, L'梁'), 21},
        {"utf-8 of 66 bytes", Repeated("\xE6\xA2\x81", 22), CP_UTF8, std::wstring(22, L'梁'), 22},
        {"broken utf-8 of 66 bytes", Repeated("\xE6\xA2\x81", 21) + "a\xFF" "b", CP_UTF8,
         std::wstring(21, L'梁') + L"a\xFFFD" L"b", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStream s;
        s.WriteVarUInt(static_cast<std::uint32_t>(c.bytes.size()));
        s.Write(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
        s.WriteByte(0x5A);
        s.Seek(0);
        std::wstring text = L"left over";
        EXPECT_EQ(s.ReadWString(text, c.codePage), c.units);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(s.ReadByte(), 0x5A); // the whole block was read
    }
}

// Any bytes read as UTF-8 give what the code page converter gives for them, cut at a NUL.
TEST(MemoryStreamText, AnyBytesReadAsTheConverterHasThem) {
    std::mt19937 random(43);
    const std::uint8_t pieces[] = {0x00, 0x41, 0x7F, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xDF, 0xE0,
                                   0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0x90, 0x8F, 0xE6, 0xA2, 0x81};
    for (int round = 0; round < 20000; ++round) {
        // Mostly short texts; every fourth one longer, on both sides of the length that
        // the reader decodes on the stack.
        const std::size_t length = round % 4 == 3 ? 56 + random() % 80 : random() % 12 + 1;
        std::string bytes(length, '\0');
        for (char& b : bytes)
            b = static_cast<char>(pieces[random() % sizeof pieces]);
        const int n = static_cast<int>(bytes.size());
        std::wstring expected(bytes.size(), L'\0');
        const int units = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), n, expected.data(), n);
        expected.resize(static_cast<std::size_t>(units));
        expected.resize(std::min(expected.size(), expected.find(L'\0')));

        MemoryStream s;
        s.WriteVarUInt(static_cast<std::uint32_t>(bytes.size()));
        s.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        s.Seek(0);
        std::wstring text;
        ASSERT_EQ(s.ReadWString(text, CP_UTF8), units) << round;
        ASSERT_EQ(text, expected) << round;
    }
}

} // namespace
