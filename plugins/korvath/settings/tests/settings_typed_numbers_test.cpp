// Numbers typed into the settings pages' rows, the beam page's pictures and the foundation
// page's start-distance sketch: a text that is no number, or a number out of the field's range,
// is refused in a box naming the field, the text and the range, and the value is kept; a
// fraction is rounded to the millimetre and said; a number in range is taken as typed.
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

TEST(SettingsTypedNumbers, RowsRefuseWhatIsNoNumberOrOutOfRangeAndKeepTheirValue)
{
    const RowCase cases[] = {
        // 顶层LL箍筋间距: 0 (不加箍) or 10 to 250.
        {false, 12, L"12ab", false, 42, L"顶层LL箍筋间距|顶层LL箍筋间距 “12ab” 不是数，请输入 10～250 之间的数"},
        {false, 12, L"5", false, 42, L"顶层LL箍筋间距|顶层LL箍筋间距 5 不在 10～250 之间，请重新输入"},
        {false, 12, L"300", false, 42, L"顶层LL箍筋间距|顶层LL箍筋间距 300 不在 10～250 之间，请重新输入"},
        {false, 12, L"", false, 42, L"顶层LL箍筋间距|顶层LL箍筋间距 未填写，请输入 10～250 之间的数"},
        {false, 12, L"不加箍", true, 0, nullptr},
        {false, 12, L"0", true, 0, nullptr},
        {false, 12, L"250", true, 250, nullptr},
        {false, 12, L"120.4", true, 120, L"顶层LL箍筋间距|顶层LL箍筋间距 120.4 已取整为 120"},
        // 加宽长度 0 to 50, 直锚附加长度 and 端部保护层 0 to 250.
        {false, 14, L"60", false, 42, L"加宽长度|加宽长度 60 不在 0～50 之间，请重新输入"},
        {false, 14, L"3x", false, 42, L"加宽长度|加宽长度 “3x” 不是数，请输入 0～50 之间的数"},
        {false, 81, L"251", false, 42, L"直锚附加长度|直锚附加长度 251 不在 0～250 之间，请重新输入"},
        {false, 81, L"-7", false, 42, L"直锚附加长度|直锚附加长度 -7 不在 0～250 之间，请重新输入"},
        {false, 84001, L"250", true, 250, nullptr},
        {false, 84001, L"abc", false, 42, L"端部保护层|端部保护层 “abc” 不是数，请输入 0～250 之间的数"},
        // 透明度 5 to 100, 角度 120 to 165, 折筋拉直角度 0 or 10 to 30.
        {false, 60, L"2", false, 42, L"透明度|透明度 2 不在 5～100 之间，请重新输入"},
        {false, 67003, L"30.5", true, 31, L"透明度|透明度 30.5 已取整为 31"},
        {false, 740002, L"100", false, 42, L"角度|角度 100 不在 120～165 之间，请重新输入"},
        {false, 740002, L"165", true, 165, nullptr},
        {false, 90, L"5", false, 42, L"折筋拉直角度|折筋拉直角度 5 不在 10～30 之间，请重新输入"},
        {false, 90, L"99", false, 42, L"折筋拉直角度|折筋拉直角度 99 不在 10～30 之间，请重新输入"},
        {false, 90, L"0", true, 0, nullptr},
        {false, 90, L"20", true, 20, nullptr},
        // 忽略柱脚长度 and 删除长度 0 to 1000, 端支座扣减 and 端部缩进 10 to 500, the 字体 rows 50 to 500,
        // the lengths 0 to the 65535 the row holds.
        {true, 45, L"1001", false, 120, L"忽略柱脚长度|忽略柱脚长度 1001 不在 0～1000 之间，请重新输入"},
        {true, 46, L"12ab", false, 120, L"删除长度|删除长度 “12ab” 不是数，请输入 0～1000 之间的数"},
        {true, 46, L"1000", true, 1000, nullptr},
        {true, 76, L"5", false, 120, L"端支座扣减|端支座扣减 5 不在 10～500 之间，请重新输入"},
        {true, 89, L"501", false, 120, L"端部缩进|端部缩进 501 不在 10～500 之间，请重新输入"},
        {true, 89, L"75mm", true, 75, nullptr},
        {true, 730001, L"20", false, 120, L"规格编号|规格编号 20 不在 50～500 之间，请重新输入"},
        {true, 730003, L"600", false, 120, L"长度|长度 600 不在 50～500 之间，请重新输入"},
        {true, 730004, L"250", true, 250, nullptr},
        {true, 50000001, L"70000", false, 120, L"长度1|长度1 70000 不在 0～65535 之间，请重新输入"},
        {true, 50000002, L"-5", false, 120, L"长度2|长度2 -5 不在 0～65535 之间，请重新输入"},
        {true, 70000001, L"1500.5", true, 1501, L"长度1|长度1 1500.5 已取整为 1501"},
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

TEST(SettingsTypedNumbers, TheDropDownRowsTakeOnlyTheirChoices)
{
    SettingsBoxes boxes;
    CommonUINT8Node shape(0, 30);
    EXPECT_TRUE(shape.SetValue(L"造型3"));
    EXPECT_EQ(shape.value(), 2);
    EXPECT_FALSE(shape.SetValue(L"造型9"));
    EXPECT_EQ(shape.value(), 2);
    CommonUINT8Node fill(0, 68002);
    EXPECT_TRUE(fill.SetValue(L"类型4"));
    EXPECT_EQ(fill.value(), 4);
    EXPECT_TRUE(fill.SetValue(L"纯色填充"));
    EXPECT_EQ(fill.value(), 0);
    EXPECT_FALSE(fill.SetValue(L"类型4x"));
    EXPECT_EQ(Shown(fill), L"绘制钢筋");
    EXPECT_TRUE(boxes.Take().empty());
}

struct PictureCase {
    int picture;
    int id;
    const wchar_t* typed;
    const wchar_t* shown; // the value afterwards
    const wchar_t* box;   // null: no box
};

TEST(SettingsTypedNumbers, PictureNumbersOfTheBeamPageAreReadByTheRule)
{
    // The picture values start at: 保护层小值 and 保护层大值 50, 梁端部保护层 300, 箍筋左右保护层 25, LL箍筋保护层 30, 各排缩进 20,
    // 悬挑梁保护层 25, 腹板高 450, 板厚 120, 腰筋S1 30 over S2 10, 距离 80, 面起步距 300.
    const PictureCase cases[] = {
        {103, 1, L"12ab", L"300", L"梁端部保护层|梁端部保护层 “12ab” 不是数，请输入 0～65535 之间的数"},
        {103, 1, L"70000", L"300", L"梁端部保护层|梁端部保护层 70000 不在 0～65535 之间，请重新输入"},
        {103, 4, L"-10", L"25", L"箍筋左右保护层|箍筋左右保护层 -10 不在 0～65535 之间，请重新输入"},
        {103, 4, L" 35 ", L"35", nullptr},
        {103, 2, L"25x,30,35", L"50", L"保护层小值|保护层小值 “25x” 不是数，请输入 0～200 之间的数"},
        {103, 3, L"30,250", L"50", L"保护层大值|保护层大值 250 不在 0～200 之间，请重新输入"},
        {103, 3, L"0,0", L"50", L"保护层大值|保护层大值 0 不在 1～200 之间，请重新输入"},
        {103, 3, L" ", L"50", L"保护层大值|保护层大值 未填写，请输入 1～200 之间的数"},
        {103, 2, L"25,30,35", L"25 30 35", nullptr},
        {103, 6, L"151", L"30", L"LL箍筋保护层|LL箍筋保护层 151 不在 0～150 之间，请重新输入"},
        {103, 6, L"25.5", L"26", L"LL箍筋保护层|LL箍筋保护层 25.5 已取整为 26"},
        {106, 3, L"51", L"20", L"各排缩进|各排缩进 51 不在 0～50 之间，请重新输入"},
        {109, 3, L"", L"25", L"悬挑梁保护层|悬挑梁保护层 未填写，请输入 0～50 之间的数"},
        {206, 1, L"70000", L"450", L"腹板高|腹板高 70000 不在 0～65535 之间，请重新输入"},
        {206, 1, L"-5", L"450", L"腹板高|腹板高 -5 不在 0～65535 之间，请重新输入"},
        {206, 4, L"70000", L"120", L"板厚|板厚 70000 不在 0～65535 之间，请重新输入"},
        {206, 4, L"150.4", L"150", L"板厚|板厚 150.4 已取整为 150"},
        {206, 2, L"300", L"30", L"腰筋S1|腰筋S1 300 不在 10～250 之间，请重新输入"},
        {206, 2, L"5", L"30", L"腰筋S1|腰筋S1 5 不在 10～250 之间，请重新输入"},
        {206, 2, L"10", L"10", nullptr},
        {206, 8, L"50", L"10", L"腰筋S2|腰筋S2 50 不在 0～30 之间，请重新输入"},
        {206, 8, L"S", L"S", nullptr},
        {220, 5, L"250", L"80", L"距离|距离 250 不在 0～200 之间，请重新输入"},
        {220, 5, L"-30", L"80", L"距离|距离 -30 不在 0～200 之间，请重新输入"},
        {224, 1, L"-5", L"300", L"面起步距|面起步距 -5 不在 0～65535 之间，请重新输入"},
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
    values.Set(1062, 1, L"32767");
    EXPECT_EQ(floor.beamEndCover, 32767);
    EXPECT_TRUE(boxes.Take().empty());
}

class StartDistanceTest : public ::testing::Test {
protected:
    void SetUp() override { saved_.Assign(FoundationOptionsOfModule()); }
    void TearDown() override { FoundationOptionsOfModule().Assign(saved_); }
    FoundationOptions saved_;
};

TEST_F(StartDistanceTest, ANumberIsReadWithin10To300AndAFormulaKeptAsTyped)
{
    struct Case {
        int id;
        const wchar_t* typed;
        const wchar_t* stored; // the flat one starts at 25, the others at S/2
        const wchar_t* box;
    };
    const Case cases[] = {
        {1, L"5", L"25", L"平面起步距|平面起步距 5 不在 10～300 之间，请重新输入"},
        {1, L"999", L"25", L"平面起步距|平面起步距 999 不在 10～300 之间，请重新输入"},
        {1, L"", L"25", L"平面起步距|平面起步距 未填写，请输入 10～300 之间的数"},
        {1, L"1.2.3", L"25", L"平面起步距|平面起步距 “1.2.3” 不是数，请输入 10～300 之间的数"},
        {2, L"-50", L"S/2", L"垂面起步距|垂面起步距 -50 不在 10～300 之间，请重新输入"},
        {3, L" 100 ", L"100", nullptr},
        {4, L"75.5", L"76", L"斜面起步距|斜面起步距 75.5 已取整为 76"},
        {5, L"  S/3  ", L"S/3", nullptr},
        {1, L"min(S/2,75)", L"min(S/2,75)", nullptr},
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
