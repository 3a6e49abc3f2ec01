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

// The number boxes go by the one rule for typed numbers: out of range or no number is
// refused (the box shows what it held, 500 here) and said, never limited or turned positive
// in silence; a rounding is said.
TEST(RaftPanelEditCheck, ANumberBoxRefusesOrTakesByItsRange) {
    const struct {
        const ui::NumberField* field;
        const wchar_t* typed;
        bool taken;
        const wchar_t* shown;
        const wchar_t* message;
    } cases[] = {
        {&kThicknessField, L"-30", false, L"500", L"板厚 -30 不在 50～65000 之间，请重新输入"},
        {&kThicknessField, L"99999", false, L"500", L"板厚 99999 不在 50～65000 之间，请重新输入"},
        {&kThicknessField, L"1e300", false, L"500", L"板厚 “1e300” 不是数，请输入 50～65000 之间的数"},
        {&kThicknessField, L"abc", false, L"500", L"板厚 “abc” 不是数，请输入 50～65000 之间的数"},
        {&kThicknessField, L"  800.9", true, L"801", L"板厚 800.9 已取整为 801"},
        {&kThicknessField, L"800mm", true, L"800", L""},
        {&kElevationField, L"-350", true, L"-350", L""},
        {&kElevationField, L"-1e20", false, L"500", L"标高 “-1e20” 不是数，请输入 -99999～99999 之间的数"},
        {&kPitAngleField, L"15", false, L"500", L"角度 15 不在 20～90 之间，请重新输入"},
        {&kPitAngleField, L"90", true, L"90", L""},
        {&kPitDepthField, L"-2000", false, L"500", L"坑深 -2000 不在 100～65000 之间，请重新输入"},
        {&kPitDepthField, L"100", true, L"100", L""},
    };
    for (const auto& c : cases) {
        const NumberBoxEdit edit = CheckNumberText(*c.field, c.typed, L"500");
        EXPECT_EQ(edit.taken, c.taken) << c.typed;
        EXPECT_EQ(edit.shown, c.shown) << c.typed;
        EXPECT_EQ(edit.message, c.message) << c.typed;
    }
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
    EXPECT_EQ(CheckNumberText(kThicknessField, nullptr, L"700").shown, L"700");
}

} // namespace
} // namespace nostrel
