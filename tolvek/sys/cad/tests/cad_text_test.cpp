// The plain text of DWG multi-line texts and the decoding of CAD texts.
#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/cad/strip_mtext_format.h"

namespace {

TEST(StripMTextFormat, GroupsAndEscapes) {
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    } const cases[] = {
        {L"{\\fArial|b0|i0;Beam}", L"Beam"}, // the text after the group's ';'
        {L"{\\fArial;\\H2.5x;KL1}", L"KL1"}, // after the last ';'
        {L"a{\\L}b", L"ab"},                 // a group without ';' disappears
        {L"a\\{b\\}c", L"a{b}c"},            // a backslash escapes the next character
        {L"x\\", L"x\\"},                    // a last backslash is kept
        {L"{\\fA;x\\}y}z", L"x\\}yz"},       // an escaped '}' does not close the group
        {L"{\\fA\\;x;y", L"{fA;x;y"},        // no '}': the '{' is an ordinary character
        {L"\\P", L"P"},
        {L"{a;b}{c;d}", L"bd"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sys::StripMTextFormat(c.in), c.out) << testing::PrintToString(std::wstring(c.in));
}

TEST(CadText, SetTextDecodesAnyThreeDigitCode) {
    struct Case {
        const wchar_t* in;
        int count;
        std::wstring out;
    } const cases[] = {
        {L"%%132", -1, std::wstring(1, wchar_t(132))},
        {L"%%065%%066", -1, L"AB"}, // any code, not only 130-149
        {L"%%13", -1, L"%%13"},     // two digits only
        {L"x%%%130", -1, L"x%" + std::wstring(1, wchar_t(130))},
        {L"%%13225", -1, std::wstring(1, wchar_t(132)) + L"25"},
        // The suffix group after a grade symbol turns it into another symbol.
        {L"%%132%%140e%%14125", -1, std::wstring(1, wchar_t(134)) + L"25"},
        {L"%%133%%140F%%141", -1, std::wstring(1, wchar_t(136))},
        {L"%%131%%140rH%%141", -1, std::wstring(1, wchar_t(137))},
        {L"a%%140e%%141b", -1, L"ab"}, // no symbol before: dropped
        {L"a%%140eb", -1, L"a"},       // never closed: dropped
        {L"ab%%000cd", -1, L"ab"},     // a decoded NUL ends the text
        {L"abcdef", 3, L"abc"},
        {L"abc", 0, L""},
        {nullptr, 5, L""},
    };
    for (const Case& c : cases) {
        sys::CadText text;
        text.SetText(c.in, c.count);
        EXPECT_EQ(text.Text(), c.out) << (c.in ? testing::PrintToString(std::wstring(c.in)) : "null");
    }
}

TEST(CadText, TheConstructorKeepsTheTextAsGiven) {
    const sys::CadText text(L"%%132abc", 6, {1, 2}, 300, 0.5, 0.7, 1);
    EXPECT_EQ(text.Text(), L"%%132a");
    EXPECT_EQ(sys::CadText(L"ab\0cd", 5, {}, 1, 0, 1, 0).Text(), L"ab");
    EXPECT_EQ(sys::CadText(L"abc", -1, {}, 1, 0, 1, 0).Text(), L"abc");
    EXPECT_EQ(sys::CadText(nullptr, 4, {}, 1, 0, 1, 0).Text(), L"");
}

} // namespace
