// The XML byte writers: cell references, escaped UTF-8 text and bounded formatting.

#include <cstdint>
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
        {L"\t\x01", "\t\x01"},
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
