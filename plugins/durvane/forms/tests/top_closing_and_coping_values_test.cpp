// The values of the top-closing and coping dialogs: their initial values, the reading of the
// top-closing boxes, and the coping schematic's value callbacks.
#include <string>

#include <gtest/gtest.h>

#include "plugins/durvane/forms/coping_dialog_values.h"
#include "plugins/durvane/forms/top_closing_values.h"

namespace durvane {
namespace {

TEST(TopClosingValues, InitiallyCover50AndHook12dAndTheBoxesAsConfirmed) {
    const FengDingValues initial;
    EXPECT_TRUE(initial.onlyUnconnected);
    EXPECT_EQ(initial.topCover, 50);
    EXPECT_EQ(initial.hookLength, L"12d");
    EXPECT_EQ(ModuleFengDingValues().topCover, 50);

    // The cover was once read by its leading number and cut toward zero: 40.7 was 40, abc 0 and
    // 1e30 the int's end. Each is read by the rule now, and a refused cover keeps both values.
    struct Case {
        const wchar_t* cover;
        const wchar_t* hook;
        int storedCover;
        const wchar_t* storedHook;
        bool taken;
        const wchar_t* said;
    } cases[] = {
        {L"40", L"15d", 40, L"15d", true, L""},
        // 40.7 rounds half away from zero to 41.
        {L"40.7", L"15d", 41, L"15d", true, L"顶保护层 40.7 已取整为 41"},
        {L"35mm", L"15d", 35, L"15d", true, L""},
        {L"0", L"15d", 0, L"15d", true, L""},
        // The dialog hands its texts whole: a hook formula of eleven characters stays one.
        {L"1234567890", L"max(12d,150)", 1234567890, L"max(12d,150)", true, L""},
        {L"abc", L"15d", 50, L"12d", false, L"顶保护层 “abc” 不是数，请输入 0～2147483647 之间的数"},
        {L"40x", L"15d", 50, L"12d", false, L"顶保护层 “40x” 不是数，请输入 0～2147483647 之间的数"},
        {L"1e30", L"15d", 50, L"12d", false, L"顶保护层 “1e30” 不是数，请输入 0～2147483647 之间的数"},
        {L"", L"15d", 50, L"12d", false, L"顶保护层 未填写，请输入 0～2147483647 之间的数"},
        {L"-5", L"15d", 50, L"12d", false, L"顶保护层 -5 不在 0～2147483647 之间，请重新输入"},
        {L"2147483648", L"15d", 50, L"12d", false, L"顶保护层 2147483648 不在 0～2147483647 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        FengDingValues v;
        const ui::TypedNumber read = ConfirmTopClosing(v, L"顶保护层", c.cover, c.hook);
        EXPECT_EQ(read.taken, c.taken) << c.cover;
        EXPECT_EQ(read.message, c.said) << c.cover;
        EXPECT_EQ(v.topCover, c.storedCover) << c.cover;
        EXPECT_EQ(v.hookLength, c.storedHook) << c.cover;
        EXPECT_TRUE(v.onlyUnconnected) << "the flag is the check box's, not the boxes'";
    }
    FengDingValues v;
    EXPECT_EQ(ConfirmTopClosing(v, L"墙顶保护层", L"abc", L"15d").message,
              L"墙顶保护层 “abc” 不是数，请输入 0～2147483647 之间的数")
        << "the dialog's box is named by its own caption";
}

std::wstring Shown(CopingDialogValues& v, int id) {
    wchar_t buffer[256] = {};
    const int n = CopingSchematicValue(v, id, 1, buffer);
    EXPECT_EQ(n, static_cast<int>(std::wstring(buffer).size()));
    return buffer;
}

TEST(CopingDialogValues, TheSchematicShowsAndEditsTheCopingAndTheBeam) {
    CopingDialogValues v;
    EXPECT_EQ(v.beam.height, 200);
    EXPECT_EQ(v.beam.legs, 2);
    EXPECT_EQ(CopingSchematicValue(v, kCopingBarsCheck, 1, nullptr), 1);
    EXPECT_EQ(CopingSchematicValue(v, kCopingBeamCheck, 1, nullptr), 0);
    EXPECT_EQ(CopingSchematicValue(v, kCopingBarsCheck, 2, nullptr), 0) << "another user value";
    EXPECT_EQ(Shown(v, kBeamHeightText), L"200");

    SetCopingSchematicValue(v, kCopingBeamCheck, L"x", 1);
    EXPECT_EQ(v.kind, 1);
    EXPECT_EQ(CopingSchematicValue(v, kCopingBarsCheck, 1, nullptr), 0) << "never both checked";
    SetCopingSchematicValue(v, kCopingBeamCheck, nullptr, 1);
    EXPECT_EQ(v.kind, 2);

    const std::wstring plain = Shown(v, kBeamStirrupText);
    SetCopingSchematicValue(v, kBeamStirrupText, L"C10@150(4)", 1);
    EXPECT_EQ(v.beam.legs, 4);
    const std::wstring four = Shown(v, kBeamStirrupText);
    EXPECT_EQ(four.substr(four.size() - 3), L"(4)");
    SetCopingSchematicValue(v, kBeamStirrupText, L"C10@150(2)", 1);
    EXPECT_EQ(Shown(v, kBeamStirrupText), four.substr(0, four.size() - 3)) << "two legs are not shown";
    SetCopingSchematicValue(v, kBeamStirrupText, L"C10@150", 1);
    EXPECT_EQ(v.beam.legs, 0);
    EXPECT_EQ(Shown(v, kBeamStirrupText).substr(four.size() - 3), L"(0)");
    EXPECT_NE(plain, four.substr(0, four.size() - 3)) << "C8@200 before";

    SetCopingSchematicValue(v, kBeamHeightText, L"300", 1);
    EXPECT_EQ(v.beam.height, 300);
    SetCopingSchematicValue(v, kCopingBarsText, L"4C12", 1);
    EXPECT_EQ(v.bars.topBars.Items().size(), 1u);
    EXPECT_EQ(v.bars.topBars.Items()[0].count, 4);
    SetCopingSchematicValue(v, kBeamBottomText, L"3C14", 2);
    EXPECT_EQ(v.beam.bottomBars.Items()[0].count, 2) << "another user value changes nothing";
}

// The beam's height is kept in 16 bits and its legs in a byte of the wall's record: each is read
// by the one rule for typed numbers, where _wtoi took "abc" as a beam of height 0 and the legs
// of "C10@150(x)" were 0. A refusal keeps the beam, its stirrup with it.
TEST(CopingDialogValues, AHeightOrLegsItCannotTakeAreRefusedKeepingTheBeam) {
    const struct {
        int id;
        const wchar_t* typed;
        const wchar_t* said;
    } cases[] = {
        {kBeamHeightText, L"abc", L"梁高 “abc” 不是数，请输入 1～32767 之间的数"},
        {kBeamHeightText, L"0", L"梁高 0 不在 1～32767 之间，请重新输入"},
        {kBeamHeightText, L"32768", L"梁高 32768 不在 1～32767 之间，请重新输入"},
        {kBeamHeightText, L"", L"梁高 未填写，请输入 1～32767 之间的数"},
        {kBeamStirrupText, L"C10@150(x)", L"箍筋肢数 “x” 不是数，请输入 0～255 之间的数"},
        {kBeamStirrupText, L"C10@150(256)", L"箍筋肢数 256 不在 0～255 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        CopingDialogValues v;
        const std::wstring stirrup = Shown(v, kBeamStirrupText);
        const ui::TypedNumber read = SetCopingSchematicValue(v, c.id, c.typed, 1);
        EXPECT_FALSE(read.taken) << c.typed;
        EXPECT_EQ(read.message, c.said);
        EXPECT_EQ(v.beam.height, 200) << c.typed;
        EXPECT_EQ(v.beam.legs, 2) << c.typed;
        EXPECT_EQ(Shown(v, kBeamStirrupText), stirrup) << c.typed;
        EXPECT_STREQ(CopingSchematicFieldName(c.id), c.id == kBeamHeightText ? L"梁高" : L"箍筋肢数");
    }
    CopingDialogValues v;
    const ui::TypedNumber height = SetCopingSchematicValue(v, kBeamHeightText, L"250.5mm", 1);
    EXPECT_TRUE(height.taken);
    EXPECT_EQ(v.beam.height, 251);
    EXPECT_EQ(height.message, L"梁高 250.5mm 已取整为 251");
    EXPECT_TRUE(SetCopingSchematicValue(v, kBeamStirrupText, L"C10@150(6)", 1).taken);
    EXPECT_EQ(v.beam.legs, 6);
    EXPECT_TRUE(SetCopingSchematicValue(v, kCopingBarsText, L"4C12", 1).taken) << "a bar list is no number";
}

} // namespace
} // namespace durvane
