// ui::ConvertToAnsi: wide text to code page 936 for CF_TEXT, refused whole when a character
// would be lost.
#include "tolvek/ui/text/ansi_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/codepage.h"

namespace {

TEST(AnsiText, ConvertsOrRefusesTheWholeText) {
    struct Case {
        const wchar_t* text;
        int count;
        bool converted;
        std::string bytes;
    };
    const Case cases[] = {
        {L"中文A", -1, true,
         std::string("\xD6\xD0\xCE\xC4"
                     "A",
                     6)}, // the terminator is converted too
        {L"中文A", 2, true, "\xD6\xD0\xCE\xC4"},
        {L"", -1, true, std::string(1, '\0')},
        {L"abc", 0, false, ""},
        {L"abc", -2, false, ""},
        {L"梁\U0001F600", -1, false, ""}, // no form in the code page
        {L"ก", 1, false, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = "stale";
        EXPECT_EQ(ui::ConvertToAnsi(c.text, c.count, bytes), c.converted) << c.count;
        EXPECT_EQ(bytes, c.bytes);
    }
    std::string bytes;
    EXPECT_FALSE(ui::ConvertToAnsi(nullptr, -1, bytes));
}

TEST(AnsiText, RoundTripsThroughTheCodePage) {
    const std::wstring text = L"钢筋 KL1-Φ25 【锚固】";
    std::string bytes;
    ASSERT_TRUE(ui::ConvertToAnsi(text.c_str(), -1, bytes));
    wchar_t back[64] = {};
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes.c_str(), -1, back, 64), static_cast<int>(text.size() + 1));
    EXPECT_EQ(std::wstring(back), text);
}

} // namespace
