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

    // The cover is the integer part of its leading decimal number (40.7 is 40, abc 0), nothing
    // said; only one past the int's end is refused, keeping both values.
    struct Case {
        const wchar_t* cover;
        const wchar_t* hook;
        int storedCover;
        const wchar_t* storedHook;
        bool taken;
    } cases[] = {
        {L"40", L"15d", 40, L"15d", true},
        {L"40.7", L"15d", 40, L"15d", true},
        {L"35mm", L"15d", 35, L"15d", true},
        {L"0", L"15d", 0, L"15d", true},
        // The dialog hands its texts whole: a hook formula of eleven characters stays one.
        {L"1234567890", L"max(12d,150)", 1234567890, L"max(12d,150)", true},
        {L"abc", L"15d", 0, L"15d", true},
        {L"40x", L"15d", 40, L"15d", true},
        {L"", L"15d", 0, L"15d", true},
        {L"-5.9", L"15d", -5, L"15d", true},
        {L"1e3", L"15d", 1000, L"15d", true},
        {L"1e30", L"15d", 50, L"12d", false},
        {L"2147483648", L"15d", 50, L"12d", false},
    };
    for (const Case& c : cases) {
        FengDingValues v;
        EXPECT_EQ(ConfirmTopClosing(v, c.cover, c.hook), c.taken) << c.cover;
        EXPECT_EQ(v.topCover, c.storedCover) << c.cover;
        EXPECT_EQ(v.hookLength, c.storedHook) << c.cover;
        EXPECT_TRUE(v.onlyUnconnected) << "the flag is the check box's, not the boxes'";
    }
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

// The beam's height is the text's leading whole number and its legs the whole number after the
// character that follows the notation, nothing said: "abc" is a beam of height 0 and the legs of
// "C10@150(x)" are 0. The height is kept in 16 bits and the legs in a byte of the wall's record:
// a number past them is refused, keeping the beam, its stirrup with it.
TEST(CopingDialogValues, TheHeightAndTheLegsAreLeadingWholeNumbers) {
    const struct {
        int id;
        const wchar_t* typed;
        bool taken;
        std::int32_t height, legs;
    } cases[] = {
        {kBeamHeightText, L"abc", true, 0, 2},
        {kBeamHeightText, L"0", true, 0, 2},
        {kBeamHeightText, L"250.5mm", true, 250, 2},
        {kBeamHeightText, L"32767", true, 32767, 2},
        {kBeamHeightText, L"32768", false, 200, 2},
        {kBeamHeightText, L"", true, 0, 2},
        {kBeamStirrupText, L"C10@150(x)", true, 200, 0},
        {kBeamStirrupText, L"C10@150(6)", true, 200, 6},
        {kBeamStirrupText, L"C10@150 4", true, 200, 4},
        {kBeamStirrupText, L"C10@150(256)", false, 200, 2},
        {kBeamStirrupText, L"C10@150(-1)", false, 200, 2},
    };
    for (const auto& c : cases) {
        CopingDialogValues v;
        const std::wstring stirrup = Shown(v, kBeamStirrupText);
        EXPECT_EQ(SetCopingSchematicValue(v, c.id, c.typed, 1), c.taken) << c.typed;
        EXPECT_EQ(v.beam.height, c.height) << c.typed;
        EXPECT_EQ(v.beam.legs, c.legs) << c.typed;
        if (!c.taken) {
            EXPECT_EQ(Shown(v, kBeamStirrupText), stirrup) << c.typed;
        }
    }
    CopingDialogValues v;
    EXPECT_TRUE(SetCopingSchematicValue(v, kCopingBarsText, L"4C12", 1)) << "a bar list is no number";
}

} // namespace
} // namespace durvane
