// The XML byte writers: cell references, escaped UTF-8 text and bounded formatting.

#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "host/quantity/xlsx_xml_text.h"

TEST(XlsxCellReference, ColumnsAndRows) {
    struct Case {
        std::uint32_t column, row;
        const char* reference;
    };
    const Case cases[] = {
        {0, 0, "A1"},       {25, 0, "Z1"},      {26, 0, "AA1"},       {51, 9, "AZ10"},
        {52, 0, "BA1"},     {701, 0, "ZZ1"},    {702, 0, "AAA1"},     {727, 0, "AAZ1"},
        {728, 0, "ABA1"},   {1377, 0, "AZZ1"},  {1378, 0, "BAA1"},    {16383, 1048575, "XFD1048576"},
        {2, 0xFFFFFFFFu, "C4294967296"},
    };
    for (const Case& c : cases) {
        std::string bytes = "<";
        AppendCellReference(bytes, c.column, c.row);
        EXPECT_EQ(bytes, std::string("<") + c.reference) << c.column;
    }
}

TEST(XlsxDecimal, WritesWhatPrintfWrites) {
    const long long cases[] = {0, 7, -1, 10, 99, 100, 12345, 2147483647LL, -2147483648LL, 4294967296LL,
                               9223372036854775807LL, -9223372036854775807LL - 1};
    for (long long value : cases) {
        char printed[32];
        std::snprintf(printed, sizeof printed, "%lld", value);
        std::string bytes = "<";
        AppendDecimal(bytes, value);
        EXPECT_EQ(bytes, std::string("<") + printed);
    }
}

TEST(XlsxCellReference, ColumnsBeyondXfdThrow) {
    std::string bytes;
    EXPECT_THROW(AppendCellReference(bytes, 16384, 0), const char*);
    EXPECT_TRUE(bytes.empty());
}

TEST(XlsxXmlText, EscapesAndEncodesUtf8) {
    struct Case {
        const wchar_t* text;
        const char* bytes;
    };
    const Case cases[] = {
        {L"a<b & c's \"d\" >", "a&lt;b &amp; c&apos;s &quot;d&quot; &gt;"},
        {L"", ""},
        // Characters XML has no place for are dropped; tab and line ends stay.
        {L"\t\x01\n\x1F\r\xFFFE\xFFFF.", "\t\n\r."},
        {L"é", "\xC3\xA9"},
        {L"\x7FF\x800", "\xDF\xBF\xE0\xA0\x80"},
        {L"钢筋", "\xE9\x92\xA2\xE7\xAD\x8B"},
        {L"\x1F600", "\xF0\x9F\x98\x80"},
        // A surrogate pair that came through UTF-16 is one code point.
        {L"\xD83D\xDE00!", "\xF0\x9F\x98\x80!"},
        // Lone surrogates have no UTF-8 form.
        {L"\xD83Dx\xDE00", "\xEF\xBF\xBDx\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        std::string bytes = "=";
        AppendXmlText(bytes, c.text);
        EXPECT_EQ(bytes, std::string("=") + c.bytes);
    }
}

TEST(XlsxXmlText, FormattedTextIsBounded) {
    std::string bytes = "x";
    AppendFormatted(bytes, "%d-%s", 12, "ab");
    EXPECT_EQ(bytes, "x12-ab");
    std::string longer;
    AppendFormatted(longer, "%s", std::string(400, 'q').c_str());
    EXPECT_EQ(longer, std::string(254, 'q'));
}

TEST(XlsxCellText, EscapesWhatXmlCannotCarryAsTheFormatAllows) {
    struct Case {
        const wchar_t* text;
        const char* bytes;
    };
    const Case cases[] = {
        {L"a\x01" L"b", "a_x0001_b"},
        {L"\x08\x0B\x0C\x1F", "_x0008__x000B__x000C__x001F_"},
        // A carriage return is escaped: raw, it would come back as a line feed.
        {L"\t\n\r", "\t\n_x000D_"},
        {L"a\r\nb", "a_x000D_\nb"},
        {L"\xFFFE\xFFFF", "_xFFFE__xFFFF_"},
        // A text that reads as an escape keeps its underscore as one.
        {L"_x0041_", "_x005F_x0041_"},
        {L"_X00ff_", "_x005F_X00ff_"},
        {L"_x004_ _x00G1_ x0041_ _x0041", "_x004_ _x00G1_ x0041_ _x0041"},
        {L"<_x0001_>", "&lt;_x005F_x0001_&gt;"},
        {L"钢筋\x02", "\xE9\x92\xA2\xE7\xAD\x8B_x0002_"},
    };
    for (const Case& c : cases) {
        std::string bytes = "=";
        AppendCellText(bytes, c.text);
        EXPECT_EQ(bytes, std::string("=") + c.bytes);
    }
}

// The cell limit counts UTF-16 units; a text beyond it is cut so that it ends with the note
// within the limit, and a pair that came through UTF-16 is not split.
TEST(XlsxCellText, ATextBeyondTheCellLimitIsCutWithANote) {
    const std::string note = "\xE2\x80\xA6\xEF\xBC\x88\xE5\xB7\xB2\xE6\x88\xAA\xE6\x96\xAD\xEF\xBC\x89";
    const std::size_t room = kXlsxCellTextLimit - 6;
    struct Case {
        const char* what;
        std::wstring text;
        std::string bytes;
    };
    const Case cases[] = {
        {"at the limit", std::wstring(kXlsxCellTextLimit, L'a'), std::string(kXlsxCellTextLimit, 'a')},
        {"one beyond", std::wstring(kXlsxCellTextLimit + 1, L'a'), std::string(room, 'a') + note},
        {"far beyond", std::wstring(100000, L'b'), std::string(room, 'b') + note},
        // Characters beyond U+FFFF take two units each.
        {"astral at the limit", std::wstring(kXlsxCellTextLimit / 2, L'\x1F600') + L"a",
         [] {
             std::string s;
             for (std::size_t i = 0; i < kXlsxCellTextLimit / 2; ++i) s += "\xF0\x9F\x98\x80";
             return s + "a";
         }()},
        {"astral beyond", std::wstring(kXlsxCellTextLimit / 2 + 1, L'\x1F600'),
         [&] {
             std::string s;
             for (std::size_t i = 0; i < room / 2; ++i) s += "\xF0\x9F\x98\x80";
             return s + note;
         }()},
        {"pair across the cut", std::wstring(room - 1, L'a') + L"\xD83D\xDE00" + std::wstring(10, L'a'),
         std::string(room - 1, 'a') + note},
    };
    for (const Case& c : cases) {
        std::string bytes;
        AppendCellText(bytes, c.text.c_str());
        EXPECT_EQ(bytes.size(), c.bytes.size()) << c.what;
        EXPECT_TRUE(bytes == c.bytes) << c.what;
    }
}
