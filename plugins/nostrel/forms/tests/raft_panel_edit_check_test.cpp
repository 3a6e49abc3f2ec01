// The raft panel's edit check: what each box's text becomes when the user leaves it.
#include <string>

#include <gtest/gtest.h>

#include "plugins/nostrel/forms/raft_panel_edit_check.h"

namespace nostrel {
namespace {

struct Case {
    std::wstring (*check)(const wchar_t*);
    const wchar_t* typed;
    const wchar_t* shown;
};

// The number boxes keep the number at the start of the text, cut to a whole number and held
// to the box's limits without a word; no number reads as 0.
TEST(RaftPanelEditCheck, ANumberBoxTakesItsLeadingNumberHeldToItsLimits) {
    const Case cases[] = {
        {CheckThicknessText, L"-30", L"50"},
        {CheckThicknessText, L"99999", L"65000"},
        {CheckThicknessText, L"1e300", L"65000"},
        {CheckThicknessText, L"abc", L"50"},
        {CheckThicknessText, L"  800.9", L"800"},
        {CheckThicknessText, L"800mm", L"800"},
        {CheckThicknessText, L"-800", L"800"},
        {CheckElevationText, L"-350.7", L"-350"},
        {CheckElevationText, L"-350", L"-350"},
        {CheckElevationText, L"abc", L"0"},
        {CheckElevationText, L"-1e20", L"-2147483648"},
        {CheckPitAngleText, L"15", L"20"},
        {CheckPitAngleText, L"90", L"90"},
        {CheckPitAngleText, L"-45", L"20"},
        {CheckPitAngleText, L"45度", L"45"},
        {CheckPitDepthText, L"80", L"100"},
        {CheckPitDepthText, L"-2000", L"2000"},
        {CheckPitDepthText, L"70000", L"65000"},
        {CheckPitDepthText, L"nan", L"100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(c.typed), c.shown) << "typed " << testing::PrintToString(c.typed);
}

TEST(RaftPanelEditCheck, EachBoxRewritesItsTextByItsRule) {
    const Case cases[] = {
        {CheckBarPairText, L"C18@200 C20@200", L"C18@200 C20@200"},
        {CheckBarPairText, L"C18@200 C18@200", L"C18@200"},
        {CheckBarPairText, L"0 C18@200", L"0 C18@200"},
        {CheckBarPairText, L"C18/20@200", L"C18/20@200"},
        {CheckBarPairText, L"no bars", L""},
        {CheckMiddleBarsText, L"C8@200x3", L"C8@200*3"},
        {CheckMiddleBarsText, L"C8@200", L"C8@200*1"},
        {CheckMiddleBarsText, L"C8@200*2", L"C8@200*2"},
        {CheckMiddleBarsText, L"none", L""},
        {CheckMouthBarsText, L" C16@150", L"C16@150"},
        {CheckMouthBarsText, L"16@150", L""},
        {CheckAddBarSpecText, L"2C8@200", L"2C8@200"},
        {CheckAddBarSpecText, L"0C8@200", L"C8@200"},
        {CheckAddBarSpecText, L"C10/8@150", L"C10/8@150"},
        {CheckAddBarSpecText, L"12", L""},
        // The notation is looked for in the rest: a blank or a word before it leaves it.
        {CheckAddBarSpecText, L"8 C16@200", L"8C16@200"},
        {CheckAddBarSpecText, L"2根C8@200", L"2C8@200"},
        {CheckAddBarSpecText, L"加筋 C10/8@150", L"C10/8@150"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.check(c.typed), c.shown) << "typed " << testing::PrintToString(c.typed);
}

// A count is every digit typed: 1234567 bars stay 1234567 (no digit dropped); only a run past
// what an int holds (2147483647) is held there.
TEST(RaftPanelEditCheck, ACountKeepsEveryDigitUpToTheIntRange) {
    const Case cases[] = {
        {CheckAddBarSpecText, L"1234567C16@200", L"1234567C16@200"},
        {CheckAddBarSpecText, L"100000C16@200", L"100000C16@200"},
        {CheckAddBarSpecText, L"2147483647C16@200", L"2147483647C16@200"},
        {CheckAddBarSpecText, L"99999999999C16@200", L"2147483647C16@200"},
        {CheckMiddleBarsText, L"C8@200*1234567", L"C8@200*1234567"},
        {CheckMiddleBarsText, L"C8@200x100000", L"C8@200*100000"},
        {CheckMiddleBarsText, L"C8@200*99999999999", L"C8@200*2147483647"},
        {CheckMiddleBarsText, L"C8@200*", L"C8@200*1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.check(c.typed), c.shown) << "typed " << testing::PrintToString(c.typed);
}

// A grade above 'I' ("%%139" or the symbol font's character 139) has no letter that reads
// back: the notation counts as none, so that each box's text settles after one check.
TEST(RaftPanelEditCheck, AGradeWithoutALetterIsNoNotationAndEveryTextSettles) {
    const std::wstring symbol10 = std::wstring(1, static_cast<wchar_t>(139)) + L"8@200*2";
    const Case cases[] = {
        {CheckMiddleBarsText, L"%%1398@200*2", L""},
        {CheckMiddleBarsText, symbol10.c_str(), L""},
        {CheckMiddleBarsText, L"%%1388@200*2", L"I8@200*2"},
        {CheckMouthBarsText, L"%%13916@150", L""},
        {CheckMouthBarsText, L"i16@150", L"I16@150"},
        {CheckBarPairText, L"%%13918@200", L""},
        {CheckBarPairText, L"C18@200 %%13920@200", L"C18@200 0"},
        {CheckBarPairText, L"%%13918@200 C20@200", L"0 C20@200"},
        {CheckAddBarSpecText, L"2%%1398@200", L""},
    };
    for (const Case& c : cases) {
        const std::wstring once = c.check(c.typed);
        EXPECT_EQ(once, c.shown) << "typed " << testing::PrintToString(c.typed);
        EXPECT_EQ(c.check(once.c_str()), once) << "checked again " << testing::PrintToString(once);
    }
}

TEST(RaftPanelEditCheck, OnlyTheFirst255CharactersAreLookedAt) {
    const std::wstring typed = std::wstring(255, L' ') + L"C8@200";
    EXPECT_EQ(CheckMouthBarsText(typed.c_str()), L"");
    EXPECT_EQ(CheckMouthBarsText((std::wstring(250, L' ') + L"C8@20").c_str()), L"C8@20");
    EXPECT_EQ(CheckThicknessText(nullptr), L"50");
}

} // namespace
} // namespace nostrel
