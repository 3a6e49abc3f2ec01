// The isolated footing's rows in the property pane and its texts typed in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/foundation/rotation_row.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath {
namespace {

// Applies a row; the shown text, or "(refused)".
std::wstring Apply(ZrdFoot& foot, const wchar_t* name, const wchar_t* text) {
    sys::Variant value = sys::Variant::FromString(text);
    if (!foot.SetProperty(name, &value)) return L"(refused)";
    const wchar_t* shown = value.GetString();
    return shown != nullptr ? shown : L"";
}

TEST(ZrdFootEdits, CoverRotationGradeAndSize) {
    testing::HostFixture host;
    host.document.covers[0] = 40;
    ZrdFoot foot;
    // The cover is the whole part of the number at the front of the text: below 10 it is 0 (the
    // project's), above 250 it is 250, without a word.
    const struct {
        const wchar_t* text;
        int stored;
        const wchar_t* shown;
        const wchar_t* said; // empty: nothing said
    } covers[] = {
        {L"5", 0, L"按设置[40]", L""},
        {L"300", 250, L"250", L""},
        {L"10", 10, L"10", L""},
        {L"40.9", 40, L"40", L""},
        {L"abc", 0, L"按设置[40]", L""},
        {L"0", 0, L"按设置[40]", L""},
    };
    for (const auto& c : covers) {
        host.app.prompts.clear();
        EXPECT_EQ(Apply(foot, L"底保护层", c.text), c.shown) << c.text;
        EXPECT_EQ(foot.cover, c.stored) << c.text;
        EXPECT_EQ(host.app.prompts, std::wstring(c.said).empty() ? std::vector<std::wstring>{}
                                                                  : std::vector<std::wstring>{c.said})
            << c.text;
    }

    EXPECT_EQ(Apply(foot, L"X向", L"无"), L"");
    EXPECT_TRUE(foot.params.barsX.spec.IsEmpty());
    EXPECT_EQ(Apply(foot, L"筏板底筋", L"断开"), L"断开");
    EXPECT_TRUE(foot.params.RaftBottomBarsBroken());
    EXPECT_EQ(Apply(foot, L"其它", L"1"), L"(refused)");

    foot.SetLocked(true);
    EXPECT_EQ(Apply(foot, L"编号", L"J-9"), L"(refused)");
    foot.SetTextField(1, L"J-9", 0);
    EXPECT_EQ(foot.params.name, L"J-9") << "a name typed in place applies to a locked footing too";
}

// 尺寸, 旋转角度 and 砼强度 as the rows read what is typed, without a word: the sizes are the
// text's runs of digits, the first three raised to 200 and none capped; the rotation the whole
// degrees at the front of the text brought into 0..360 by whole turns; the grade the whole part
// of the number after the first character, refused only where the byte holding grade x 2 and
// the lock bit would wrap.
TEST(ZrdFootEdits, TypedSizeRotationAndGradeAreReadAsTheRowsReadThem) {
    testing::HostFixture host;
    host.document.covers[0] = 40;
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        const wchar_t* shown; // "(refused)" when not taken
        const wchar_t* said;  // empty: nothing said
    };
    const Case cases[] = {
        // A stepped footing: 长x宽x高+高.
        {L"尺寸", L"2000x1600x500+300", L"2000x1600x500+300", L""},
        {L"尺寸", L"150x1600x100", L"200x1600x200+300", L""},
        {L"尺寸", L"2000x1600x999999", L"2000x1600x999999+300", L""},
        // Fewer than three numbers: not applied, the sizes kept.
        {L"尺寸", L"2000x1600", L"(refused)", L""},
        {L"尺寸", L"abc", L"(refused)", L""},
        {L"尺寸", L"1200 800 400", L"1200x800x400+300", L""},
        {L"尺寸", L"1200*800*400+0", L"1200x800x400+0", L""},
        // -90 is 270; 720 is 360 (two turns off, one put back: the row stops at 360).
        {L"旋转角度", L"-90", L"270", L""},
        {L"旋转角度", L"720", L"360", L""},
        {L"旋转角度", L"400", L"40", L""},
        {L"旋转角度", L"45度", L"45", L""},
        {L"旋转角度", L"89.9", L"89", L""},
        {L"旋转角度", L"abc", L"0", L""},
        {L"砼强度", L"C35", L"C35", L""},
        {L"砼强度", L"C40.8", L"C40", L""},
        // No grade letter: the number after the first character, 5.
        {L"砼强度", L"35", L"C5", L""},
        // No number after the letter: grade 0, the floor's.
        {L"砼强度", L"Cabc", L"默认[C30]", L""},
        {L"砼强度", L"C127", L"C127", L""},
        // 200 x 2 does not fit the byte: 144 would read back as C72.
        {L"砼强度", L"C200", L"(refused)", L"砼强度 200 不在 0～127 之间，请重新输入"},
        {L"砼强度", L"C-5", L"(refused)", L"砼强度 -5 不在 0～127 之间，请重新输入"},
    };
    ZrdFoot foot(FootingParams::ForKind(FootingBlock::kStepped));
    foot.params.tiers[1].height = 300;
    for (const Case& c : cases) {
        host.app.prompts.clear();
        const std::wstring before = c.row == std::wstring(L"砼强度") ? foot.ConcreteGradeText()
                                    : c.row == std::wstring(L"尺寸")   ? foot.params.SizeText()
                                                                       : L"";
        const std::wstring shown = Apply(foot, c.row, c.typed);
        EXPECT_EQ(shown, c.shown) << c.row << " " << c.typed;
        if (c.row == std::wstring(L"尺寸"))
            EXPECT_EQ(foot.params.SizeText(), shown == L"(refused)" ? before : shown) << c.typed;
        if (c.row == std::wstring(L"旋转角度"))
            EXPECT_EQ(std::to_wstring(RotationRowDegrees(foot.params.rotation)), c.shown) << c.typed;
        if (c.row == std::wstring(L"砼强度"))
            EXPECT_EQ(foot.ConcreteGradeText(), shown == L"(refused)" ? before : shown) << c.typed;
        EXPECT_EQ(host.app.prompts, std::wstring(c.said).empty() ? std::vector<std::wstring>{}
                                                                  : std::vector<std::wstring>{c.said})
            << c.row << " " << c.typed;
    }
    // -90: 270 degrees stored as the single-precision 0.017453292 x 270 = 4.71238899 rad.
    Apply(foot, L"旋转角度", L"-90");
    EXPECT_FLOAT_EQ(static_cast<float>(foot.params.rotation), 4.71238899F);
}

TEST(ZrdFootEdits, InPlaceSecondTierAndSides) {
    FootingParams params = FootingParams::ForKind(FootingBlock::kStepped);
    params.tiers[0].length = 2000;
    params.tiers[0].width = 1600;
    ZrdFoot foot(params);
    foot.SetTextField(0x102, L"==600", 0);
    EXPECT_EQ(foot.params.tiers[1].x, 600);
    EXPECT_EQ(foot.params.tiers[1].length, 800);
    EXPECT_EQ(foot.params.tiers[1].y, 600);
    EXPECT_EQ(foot.params.tiers[1].width, 400);

    ZrdFoot sized(params);
    sized.SetTextField(0x103, L"600", 0);
    EXPECT_EQ(sized.params.tiers[1].x, 700);
    EXPECT_EQ(sized.params.tiers[1].length, 600);

    foot.SetTextField(0x12, L"=sj", 0);
    EXPECT_EQ(foot.reductionModes, 0x55);
    foot.SetTextField(0x12, L"BSJ", 0);
    EXPECT_EQ(foot.ReductionMode(2), kDoNotReduce);
    EXPECT_EQ(foot.ReductionMode(1), kReduce);
    foot.SetTextField(0x11, L"s", 0);
    EXPECT_EQ(foot.ReductionMode(1), kReduce) << "s alone changes nothing";
    foot.SetTextField(0x11, L"0", 0);
    EXPECT_EQ(foot.ReductionMode(1), kReduceAutomatic);
}

// A step typed in place is the whole number after its equals signs ("=" first: symmetric;
// "=" second: both directions), 0 when no digit follows, without a word. From a tier placed at
// 600 / 800 / 600 along the 2000 long base (1600 wide): "abc" is a near offset of 0, "=abc"
// takes the tier off the length as "=0" does, "=-300" would leave a negative offset and is
// ignored by the block, 600.4 on the middle part is 600 (700 either side).
TEST(ZrdFootEdits, AStepTextIsTheNumberAfterItsEqualsSigns) {
    testing::HostFixture host;
    FootingParams params = FootingParams::ForKind(FootingBlock::kStepped);
    params.tiers[0].length = 2000;
    params.tiers[0].width = 1600;
    const struct {
        int key;
        const wchar_t* typed;
        double x, length, y, width;
    } cases[] = {
        {0x102, L"abc", 0, 800, 0, 0},      {0x102, L"=abc", 0, 0, 0, 0},      {0x102, L"300ab", 300, 800, 0, 0},
        {0x102, L"=-300", 600, 800, 0, 0},  {0x102, L"", 0, 800, 0, 0},        {0x102, L" 300", 0, 800, 0, 0},
        {0x102, L"==500", 500, 1000, 500, 600}, {0x103, L"600.4", 600, 600, 0, 0},
        // A far offset of 200 moves the 800 tier: near offset 2000 - 200 - 800 = 1000.
        {0x104, L"200x", 1000, 800, 0, 0},
    };
    for (const auto& c : cases) {
        ZrdFoot foot(params);
        foot.SetTextField(0x102, L"=600", 0);
        ASSERT_EQ(foot.params.tiers[1].x, 600);
        host.app.prompts.clear();
        foot.SetTextField(c.key, c.typed, 0);
        EXPECT_EQ(foot.params.tiers[1].x, c.x) << c.typed;
        EXPECT_EQ(foot.params.tiers[1].length, c.length) << c.typed;
        EXPECT_EQ(foot.params.tiers[1].y, c.y) << c.typed;
        EXPECT_EQ(foot.params.tiers[1].width, c.width) << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
}

// 顶标高(m) and 底标高(m) read as the members' top elevation texts are read, without a word: a
// number with a point, or below 10, is metres, a whole number of 10 or more millimetres, the
// number at the front of the text and three decimals at most read; a real elevation in brackets
// wins when the offset is left as it was. Only a text with no number (the no-value mark would
// put the footing 2147 km up) and a level past an int are refused aloud, the top kept at -0.5.
TEST(ZrdFootEdits, LevelRowsReadTheTopElevationTexts) {
    testing::HostFixture host; // the floor's top at 3000
    const std::wstring kNoLevel = L"” 不是标高，请输入 随层、米数（如 -0.5）或毫米数（如 3000），可在括号中写实际标高";
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        int top; // the top offset afterwards, mm
        std::wstring said;
    };
    FootingParams params = FootingParams::ForKind(FootingBlock::kRectangular);
    params.tiers[0].height = 600;
    const Case cases[] = {
        {L"顶标高(m)", L"3.5ab", 3500, L""},
        {L"顶标高(m)", L"-0.05123", -51, L""},
        {L"顶标高(m)", L"-600", -600, L""},
        {L"顶标高(m)", L"-0.6", -600, L""},
        {L"顶标高(m)", L"-1", -1000, L""},
        {L"顶标高(m)", L"12", 12, L""},
        {L"顶标高(m)", L"随层", 0, L""},
        {L"顶标高(m)", L"", 0, L""},
        // The offset as shown and the real top typed as 5.000: 5000 - 3000 = 2000.
        {L"顶标高(m)", L"-0.500(5.000)", 2000, L""},
        {L"顶标高(m)", L"abc", -500, L"顶标高(m) “abc" + kNoLevel},
        // The bottom 1.5 m below the floor's top: the top 600 above it.
        {L"底标高(m)", L"-1.5", -900, L""},
        {L"底标高(m)", L"-1.5ab", -900, L""},
        // The bottom's offset as shown (-1.100) and its real level typed as 1.000: the bottom at
        // 1000 - 3000 = -2000, the top at -1400.
        {L"底标高(m)", L"-1.100(1.000)", -1400, L""},
        {L"底标高(m)", L"abc", -500, L"底标高(m) “abc" + kNoLevel},
        // Offsets the rows cannot show, their levels above the floor's top at 3000 or the top 600
        // above the bottom beyond an int: the range the row can take is named, INT_MIN + 600 to
        // INT_MAX - 3000 for the top, 600 lower for the bottom.
        {L"顶标高(m)", L"2147483.647", -500, L"顶标高(m) 2147483.647 不在 -2147483.048～2147480.647 之间，请重新输入"},
        {L"底标高(m)", L"2147483.647", -500, L"底标高(m) 2147483.647 不在 -2147483.648～2147480.047 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        ZrdFoot foot(params);
        foot.params.topOffset = -500;
        host.app.prompts.clear();
        const std::wstring shown = Apply(foot, c.row, c.typed);
        EXPECT_EQ(shown == L"(refused)", !c.said.empty()) << c.typed;
        EXPECT_EQ(foot.params.topOffset, c.top) << c.typed;
        EXPECT_EQ(host.app.prompts, c.said.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.said})
            << c.typed;
    }
}

// "=" second and not first: the step goes to both directions, symmetric in neither. From a
// tier placed with ==600 (600 / 800 along the 2000 length, 600 / 400 across the 1600 width),
// "x=" is a near offset of 0 in both: the tier keeps its sizes and starts at the corner, where
// a symmetric 0 across would take the step off the width.
TEST(ZrdFootEdits, ASecondEqualsSignAloneGivesBothDirectionsTheStepAsTyped) {
    FootingParams params = FootingParams::ForKind(FootingBlock::kStepped);
    params.tiers[0].length = 2000;
    params.tiers[0].width = 1600;
    ZrdFoot foot(params);
    foot.SetTextField(0x102, L"==600", 0);
    ASSERT_EQ(foot.params.tiers[1].width, 400);
    foot.SetTextField(0x102, L"x=", 0);
    EXPECT_EQ(foot.params.tiers[1].x, 0);
    EXPECT_EQ(foot.params.tiers[1].length, 800);
    EXPECT_EQ(foot.params.tiers[1].y, 0);
    EXPECT_EQ(foot.params.tiers[1].width, 400);
}

// A side label typed in place names its mode by the pinyin initials at its front, in either case:
// "sj" (缩减) or "bsj" (不缩减); a text beginning with 0 is 自动, and "=" first gives all four
// sides the mode. The letters are read where they stand: "js", or "sj" after another letter,
// names no mode, and "sjb" begins with "sj".
TEST(ZrdFootEdits, ASideLabelIsReadByTheInitialsAtItsFront) {
    const struct {
        int key;
        const wchar_t* typed;
        int modes; // from 0x29: sides 0..3 reduce, do not reduce, do not reduce, automatic
    } cases[] = {
        {0x13, L"sj", 0x69},    {0x13, L"SJ", 0x69},   {0x13, L"sJ缩减", 0x69}, {0x13, L"sjb", 0x69},
        {0x13, L"bsj", 0xA9},   {0x13, L"BsJ", 0xA9},  {0x10, L"0", 0x28},     {0x10, L"0sj", 0x28},
        {0x13, L"js", 0x29},    {0x13, L"xsj", 0x29},  {0x13, L"s", 0x29},     {0x13, L"bs", 0x29},
        {0x13, L"sbj", 0x29},   {0x13, L" sj", 0x29},  {0x13, L"", 0x29},      {0x13, L"=sj", 0x55},
        {0x11, L"=BSJ", 0xAA},  {0x11, L"=0", 0x00},   {0x11, L"=js", 0x29},
    };
    for (const auto& c : cases) {
        ZrdFoot foot;
        foot.reductionModes = 0x29;
        foot.SetTextField(c.key, c.typed, 0);
        EXPECT_EQ(static_cast<int>(foot.reductionModes), c.modes) << c.typed;
    }
}

} // namespace
} // namespace korvath
