// Counted wide texts read back: plain ASCII, stored NULs, multi-byte UTF-8 and GBK, bytes
// that are no text of the page, and a page the converter does not know.
#include <gtest/gtest.h>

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
        {"unknown page", "abc", 1252, L"", 0},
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

} // namespace
