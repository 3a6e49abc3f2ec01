// Numbers typed into the settings pages' rows, the beam page's pictures and the foundation
// page's start-distance sketch, each read as its page reads it: the number at the start of the
// entry, held to or ignored outside the field's limits without a word; only a number the field
// cannot hold (past its byte or 16 bits) is refused in a box naming the field and the range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/settings/beam_picture_values.h"
#include "plugins/korvath/settings/common_uint16_node.h"
#include "plugins/korvath/settings/common_uint8_node.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/settings/foundation_page_form.h"
#include "plugins/korvath/settings/tests/settings_boxes.h"

namespace korvath {
namespace {

std::wstring Shown(CommonNode& row)
{
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row.GetValue(buffer);
    return buffer;
}

std::vector<std::wstring> Boxes(const wchar_t* box)
{
    return box == nullptr ? std::vector<std::wstring>{} : std::vector<std::wstring>{box};
}

struct RowCase {
    bool word;           // a 16-bit row, else a byte row
    int id;
    const wchar_t* typed;
    bool accepted;
    int stored;          // the row starts at 42 (a byte row) or 120 (a 16-bit row)
    const wchar_t* box;  // null: no box
};

// A row's entry is its leading whole number (0 for none), held to the row's limits without a
// word; rows 14 and 60 refuse what their rows refuse (silently), and a number a row cannot keep
// in its byte or 16 bits is refused in a box.
TEST(SettingsTypedNumbers, RowsTakeTheLeadingWholeNumberWithinTheirLimits)
{
    const RowCase cases[] = {
        // 顶层LL箍筋间距: below 10 gives 0 (不加箍), above 250 gives 250.
        {false, 12, L"12ab", true, 12, nullptr},
        {false, 12, L"5", true, 0, nullptr},
        {false, 12, L"9", true, 0, nullptr},
        {false, 12, L"10", true, 10, nullptr},
        {false, 12, L"300", true, 250, nullptr},
        {false, 12, L"", true, 0, nullptr},
        {false, 12, L"不加箍", true, 0, nullptr},
        {false, 12, L"-20", true, 0, nullptr},
        {false, 12, L"120.9", true, 120, nullptr},
        // 加宽长度 0 to 50, outside refused; 直锚附加长度 and 端部保护层 above 250 give 250.
        {false, 14, L"60", false, 42, nullptr},
        {false, 14, L"-1", false, 42, nullptr},
        {false, 14, L"3x", true, 3, nullptr},
        {false, 14, L"abc", true, 0, nullptr},
        {false, 81, L"251", true, 250, nullptr},
        {false, 81, L"-7", false, 42, L"直锚附加长度|直锚附加长度 -7 不在 0～250 之间，请重新输入"},
        {false, 84001, L"250", true, 250, nullptr},
        {false, 84001, L"abc", true, 0, nullptr},
        {false, 84001, L"99999", true, 250, nullptr},
        // 透明度 5 to 100 (a negative one refused), 角度 120 to 165, 折筋拉直角度 0 or 10 to 30.
        {false, 60, L"2", true, 5, nullptr},
        {false, 60, L"-3", false, 42, nullptr},
        {false, 60, L"500", true, 100, nullptr},
        {false, 67003, L"30.5", true, 30, nullptr},
        {false, 740002, L"100", true, 120, nullptr},
        {false, 740002, L"400", true, 165, nullptr},
        {false, 740002, L"150x", true, 150, nullptr},
        {false, 90, L"5", true, 0, nullptr},
        {false, 90, L"99", true, 30, nullptr},
        {false, 90, L"0", true, 0, nullptr},
        {false, 90, L"20", true, 20, nullptr},
        {false, 90, L"12.5", true, 12, nullptr},
        // 忽略柱脚长度 and 删除长度 up to 1000, 端支座扣减 and 端部缩进 10 to 500, the 字体 rows 50 to
        // 500, a negative entry 0; the lengths as typed, refused past the 65535 the row holds.
        {true, 45, L"1001", true, 1000, nullptr},
        {true, 46, L"12ab", true, 12, nullptr},
        {true, 46, L"-40", true, 0, nullptr},
        {true, 46, L"1000", true, 1000, nullptr},
        {true, 76, L"5", true, 10, nullptr},
        {true, 76, L"-5", true, 10, nullptr},
        {true, 89, L"501", true, 500, nullptr},
        {true, 89, L"75mm", true, 75, nullptr},
        {true, 730001, L"20", true, 50, nullptr},
        {true, 730003, L"600", true, 500, nullptr},
        {true, 730004, L"250", true, 250, nullptr},
        {true, 50000001, L"70000", false, 120, L"长度1|长度1 70000 不在 0～65535 之间，请重新输入"},
        {true, 50000002, L"-5", true, 0, nullptr},
        {true, 50000002, L"abc", true, 0, nullptr},
        {true, 70000001, L"1500.5", true, 1500, nullptr},
        {true, 70000002, L"65535", true, 65535, nullptr},
    };
    SettingsBoxes boxes;
    for (const RowCase& c : cases) {
        CommonUINT8Node byteRow(42, c.id);
        CommonUINT16Node wordRow(120, c.id);
        CommonNode& row = c.word ? static_cast<CommonNode&>(wordRow) : byteRow;
        EXPECT_EQ(row.SetValue(c.typed), c.accepted) << c.id << " " << c.typed;
        EXPECT_EQ(c.word ? wordRow.value() : byteRow.value(), c.stored) << c.id << " " << c.typed;
        EXPECT_EQ(boxes.Take(), Boxes(c.box)) << c.id << " " << c.typed;
    }
}

// Row 90 offers 5 among its choices, and a custom value of rows 12 and 90 joins the front.
TEST(SettingsTypedNumbers, RowsTwelveAndNinetyOfferTheirCustomValues)
{
    SettingsBoxes boxes;
    CommonUINT8Node angle(0, 90);
    EXPECT_EQ(angle.choices(), (std::vector<std::wstring>{L"0", L"5", L"10", L"15", L"20", L"25", L"30"}));
    ASSERT_TRUE(angle.SetValue(L"12"));
    EXPECT_EQ(angle.choices().front(), L"12");
    CommonUINT8Node stirrups(0, 12);
    ASSERT_TRUE(stirrups.SetValue(L"300"));
    EXPECT_EQ(stirrups.choices().front(), L"250");
    ASSERT_TRUE(stirrups.SetValue(L"5"));
    EXPECT_EQ(Shown(stirrups), L"不加箍");
    EXPECT_TRUE(boxes.Take().empty());
}

// The picture rows read the number after their first two characters: 造型 n is code n - 1 and
// 类型 n is n; a code past the row's pictures (or the style's bits) is refused silently.
TEST(SettingsTypedNumbers, ThePictureRowsReadTheNumberAfterTwoCharacters)
{
    SettingsBoxes boxes;
    struct Case {
        int id;
        const wchar_t* typed;
        bool accepted;
        int stored; // the row starts at 1
    };
    const Case cases[] = {
        {30, L"造型3", true, 2},   {30, L"造型5", true, 4},   {30, L"xx2", true, 1},
        {30, L"造型9", false, 1},  {30, L"造型0", false, 1},  {30, L"造型", false, 1},
        {68002, L"类型4", true, 4}, {68002, L"纯色填充", true, 0}, {68002, L"绘制钢筋", true, 0},
        {68002, L"类型4x", true, 4}, {68002, L"类型9", false, 1}, {68002, L"类型", true, 0},
        {67002, L"类型6", true, 6}, {67002, L"纯色填充", true, 0}, {67002, L"类型7", false, 1},
        {88002, L"类型-1", false, 1},
    };
    for (const Case& c : cases) {
        CommonUINT8Node row(1, c.id);
        EXPECT_EQ(row.SetValue(c.typed), c.accepted) << c.id << " " << c.typed;
        EXPECT_EQ(row.value(), c.stored) << c.id << " " << c.typed;
    }
    EXPECT_TRUE(boxes.Take().empty());
}

struct PictureCase {
    int picture;
    int id;
    const wchar_t* typed;
    const wchar_t* shown; // the value afterwards
    const wchar_t* box;   // null: no box
};

// A picture's number is the number at the start of its entry (0 for none), a negative one
// ignored, each field's range held or ignored as the beam page keeps it, without a word; a number
// past a 16-bit field would be stored wrapped and is refused in a box.
TEST(SettingsTypedNumbers, PictureNumbersOfTheBeamPageAreReadAsThePageReadsThem)
{
    // The picture values start at: 保护层小值 and 保护层大值 50, 梁端部保护层 300, 箍筋左右保护层 25, LL箍筋保护层 30, 各排缩进 20,
    // 悬挑梁保护层 25, 腹板高 450, 板厚 120, 腰筋S1 30 over S2 10, 距离 80, 面起步距 300.
    const PictureCase cases[] = {
        {103, 1, L"12ab", L"12", nullptr},
        {103, 1, L"70000", L"300", L"梁端部保护层|梁端部保护层 70000 不在 0～65535 之间，请重新输入"},
        {103, 4, L"-10", L"25", nullptr},
        {103, 4, L" 35 ", L"35", nullptr},
        {103, 4, L"abc", L"0", nullptr},
        {103, 2, L"25x,30,35", L"25 30 35", nullptr},
        {103, 2, L"25,30,35", L"25 30 35", nullptr},
        {103, 2, L"30,30,30", L"30", nullptr},
        {103, 2, L"30,40", L"30", nullptr},
        {103, 3, L"250", L"200", nullptr},
        {103, 3, L"30,250", L"30", nullptr},
        {103, 3, L"0,0", L"50", nullptr},
        {103, 3, L" ", L"50", nullptr},
        {103, 3, L"abc", L"50", nullptr},
        {103, 6, L"151", L"30", nullptr},
        {103, 6, L"-1", L"30", nullptr},
        {103, 6, L"25.5", L"25", nullptr},
        {106, 3, L"51", L"20", nullptr},
        {106, 3, L"50", L"50", nullptr},
        {109, 3, L"", L"0", nullptr},
        {109, 3, L"60", L"25", nullptr},
        {206, 1, L"70000", L"450", nullptr},
        {206, 1, L"-5", L"0", nullptr},
        {206, 1, L"600.9", L"600", nullptr},
        {206, 4, L"70000", L"200", nullptr},
        {206, 4, L"150.4", L"150", nullptr},
        {206, 2, L"300", L"250", nullptr},
        {206, 2, L"5", L"30", nullptr},
        {206, 2, L"10", L"10", nullptr},
        {206, 8, L"50", L"10", nullptr},
        {206, 8, L"20", L"20", nullptr},
        {206, 8, L"S", L"S", nullptr},
        {220, 5, L"250", L"200", nullptr},
        {220, 5, L"-30", L"0", nullptr},
        {224, 1, L"-5", L"0", nullptr},
        {224, 1, L"70000", L"300", L"面起步距|面起步距 70000 不在 0～65535 之间，请重新输入"},
        {224, 2, L"不计算", L"不计算", nullptr},
        {224, 4, L"150", L"150", nullptr},
    };
    SettingsBoxes boxes;
    for (const PictureCase& c : cases) {
        BeamSettings s;
        s.beamEndCover = 300;
        s.coverSmall = L"50";
        s.coverLarge = L"50";
        s.stirrupCoverSides = 25;
        s.llStirrupCover = 30;
        s.rowIndent = 20;
        s.cantileverCover = 25;
        s.webHeight = 450;
        s.slabThickness = 120;
        s.sideBarS1 = 30;
        s.sideBarS2 = 10;
        s.steelColumnDistance = 80;
        s.padTopStart = 300;
        BeamPictureValues values(&s, nullptr, nullptr);
        values.Set(c.picture, c.id, c.typed);
        EXPECT_EQ(values.Get(c.picture, c.id), c.shown) << c.picture << "/" << c.id << " " << c.typed;
        EXPECT_EQ(boxes.Take(), Boxes(c.box)) << c.picture << "/" << c.id << " " << c.typed;
    }
}

// The floor's covers are signed 16-bit fields: past them refused in a box, a negative entry
// ignored.
TEST(SettingsTypedNumbers, FloorCoversAreReadWithinTheSignedField)
{
    SettingsBoxes boxes;
    BeamSettings project;
    BeamSettings working;
    FloorBeamSettings floor;
    floor.useProject = false;
    floor.beamEndCover = 40;
    BeamPictureValues values(&working, &floor, &project);
    values.Set(1062, 1, L"70000");
    EXPECT_EQ(floor.beamEndCover, 40);
    EXPECT_EQ(boxes.Take(), Boxes(L"梁端部保护层|梁端部保护层 70000 不在 0～32767 之间，请重新输入"));
    values.Set(1062, 1, L"-5");
    EXPECT_EQ(floor.beamEndCover, 40);
    values.Set(1062, 1, L"32767");
    EXPECT_EQ(floor.beamEndCover, 32767);
    values.Set(1062, 2, L"25,30,35");
    EXPECT_EQ(floor.coverSmall, L"25 30 35");
    EXPECT_TRUE(boxes.Take().empty());
}

class StartDistanceTest : public ::testing::Test {
protected:
    void SetUp() override { saved_.Assign(FoundationOptionsOfModule()); }
    void TearDown() override { FoundationOptionsOfModule().Assign(saved_); }
    FoundationOptions saved_;
};

// An entry of digits alone (an empty one too) is a distance held to 10～300 without a word; any
// other entry is kept as a formula, its outer blanks trimmed, at most 14 characters.
TEST_F(StartDistanceTest, DigitsAreADistanceHeldTo10To300AndAnyOtherEntryAFormula)
{
    struct Case {
        int id;
        const wchar_t* typed;
        const wchar_t* stored; // the flat one starts at 25, the others at S/2
        const wchar_t* box;
    };
    const Case cases[] = {
        {1, L"5", L"10", nullptr},
        {1, L"999", L"300", nullptr},
        {1, L"", L"10", nullptr},
        {1, L"0", L"10", nullptr},
        {1, L"0075", L"75", nullptr},
        {1, L"99999999999", L"300", nullptr},
        {1, L"1.2.3", L"1.2.3", nullptr},
        {2, L"-50", L"-50", nullptr},
        {3, L" 100 ", L"100", nullptr},
        {4, L"75.5", L"75.5", nullptr},
        {4, L"+80", L"+80", nullptr},
        {5, L"  S/3  ", L"S/3", nullptr},
        {1, L"min(S/2,75)", L"min(S/2,75)", nullptr},
        {2, L"min(S/2,75)+1234567890", L"min(S/2,75)+12", nullptr},
    };
    SettingsBoxes boxes;
    for (const Case& c : cases) {
        FoundationPageForm page;
        page.LoadPage();
        page.SetStartDistanceText(1, L"25");
        for (int id = 2; id <= 5; ++id)
            page.SetStartDistanceText(id, L"S/2");
        boxes.Take();
        page.SetStartDistanceText(c.id, c.typed);
        EXPECT_EQ(page.GetStartDistanceText(c.id), c.stored) << c.id << " " << c.typed;
        EXPECT_EQ(boxes.Take(), Boxes(c.box)) << c.id << " " << c.typed;
    }
}

} // namespace
} // namespace korvath
