// The digits and brackets the module's text readers take.
#include <gtest/gtest.h>

#include "plugins/korvath/common/text_characters.h"

namespace korvath {
namespace {

TEST(TextCharacters, OnlyTheTenAsciiDigitsAndBothWidthsOfRoundBrackets) {
    struct Case {
        wchar_t c;
        bool digit;
        bool opening;
        bool closing;
    };
    const Case cases[] = {
        {L'0', true, false, false},
        {L'9', true, false, false},
        {L'/', false, false, false},      // 0x2F, just below '0'
        {L':', false, false, false},      // 0x3A, just above '9'
        {L'\uFF10', false, false, false}, // full-width 0: no reader turns it into a number
        {L'\u0660', false, false, false}, // Arabic-Indic 0, which iswdigit may take
        {L'(', false, true, false},
        {L'\uFF08', false, true, false}, // full-width (, as an input method types it
        {L')', false, false, true},
        {L'\uFF09', false, false, true},
        {L'[', false, false, false},
        {L'\u3010', false, false, false}, // 【 is no round bracket
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDecimalDigit(c.c), c.digit) << std::hex << static_cast<unsigned>(c.c);
        EXPECT_EQ(IsOpeningBracket(c.c), c.opening) << std::hex << static_cast<unsigned>(c.c);
        EXPECT_EQ(IsClosingBracket(c.c), c.closing) << std::hex << static_cast<unsigned>(c.c);
    }
}

} // namespace
} // namespace korvath
