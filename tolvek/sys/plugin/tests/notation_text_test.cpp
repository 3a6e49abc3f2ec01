#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/plugin/notation_text.h"

namespace {

std::wstring Chars(std::initializer_list<wchar_t> units) {
    return std::wstring(units);
}

TEST(NotationText, TypedAndDrawnNotationsBecomePlainLettersAndDigits) {
    const struct {
        std::wstring in;
        std::wstring out;
    } cases[] = {
        {L"", L""},
        {L"C12@200", L"C12@200"},
        // The grade escape of the drawing, also at the end without its digit.
        {L"%%13222%%13", L"C22%%13"},
        {L"%%130%%139", L"AJ"},
        {L"%%1", L"%%1"},
        {L"%%13x", L"%%13x"},
        // The grade glyphs of the symbol font, 130 to 139; their neighbours stay.
        {Chars({130, 131, 132, 133, 134, 135, 136, 137, 138, 139}), L"ABCDEFGHIJ"},
        {Chars({129, 140, 141, 144}), Chars({129, 140, 141, 144})},
        // 142 and 143 are dropped wherever they stand.
        {Chars({132, L'8', 142, 0x3001, L'1', L'0', 143}), L"C8/10"},
        {Chars({142, 143}), L""},
        // Full-width digits and letters, the small ones as capitals; other full-width forms stay.
        {L"２Ｃ２５", L"2C25"},
        {L"ｃ８", L"C8"},
        {L"０９ＡＺａｚ", L"09AZAZ"},
        {L"Ｃ１２＠２００", L"C12＠200"},
        {Chars({0xFF0F, 0xFF1A, 0xFF20, 0xFF3B, 0xFF40, 0xFF5B}), Chars({0xFF0F, 0xFF1A, 0xFF20, 0xFF3B, 0xFF40, 0xFF5B})},
        {L"面筋Ｃ１８、２０", L"面筋C18/20"},
    };
    for (const auto& c : cases) {
        std::wstring text = c.in;
        EXPECT_EQ(sys::NormalizeNotationText(text), static_cast<int>(c.out.size())) << c.out;
        EXPECT_EQ(text, c.out);
    }
}

} // namespace
