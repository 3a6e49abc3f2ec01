// The wall filled from the placement form's data, the check of that data before a wall is made,
// and the derived values the bar steps read: the rows, the bars, the tie hook and dowel modes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// What one message box was asked to show, kept by RecordBox so that a test can read it afterwards.
struct Box {
    std::wstring text, caption;
    UINT type = 0;
};

// Takes the place of the real box and answers OK at once. The context must be the vector handed
// over in SetUp, as the cast does not check it; a null text or caption is stored as empty, since a
// wstring cannot be built from null.
int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    static_cast<std::vector<Box>*>(context)->push_back({text ? text : L"", caption ? caption : L"", type});
    return IDOK;
}

class PlacementData : public ::testing::Test {
protected:
    void SetUp() override { PlatformSetMessageBoxHook(&RecordBox, &boxes); }
    // The hook was given the address of this fixture's vector, and the floor record is module
    // state, so both are reset before the fixture goes.
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        SetWallFloorRecord(WallHost::kFloor, WallFloorRecord());
    }
    static QiangLayerSpec Row(const wchar_t* horizontal, const wchar_t* vertical) {
        QiangLayerSpec row;
        row.horizontal = sys::RebarAltSpacingSpec::FromText(horizontal);
        row.vertical = sys::RebarAltSpacingSpec::FromText(vertical);
        return row;
    }
    WallHost host;
    std::vector<Box> boxes;
};

// The limits themselves pass: 10000 and 700 are accepted, 10001 and 701 are not. The complaints
// are gathered into one text in the order thickness, horizontal, vertical, with a line for each.
TEST_F(PlacementData, TheCheckNamesEachValueOutOfRangeInOneBox) {
    struct Case {
        int thickness;
        const wchar_t* horizontal;
        const wchar_t* vertical;
        const wchar_t* secondRow; // both notations of row 1
        const wchar_t* message;   // null: accepted
    } cases[] = {
        {10000, L"C12@700", L"C12@700", L"C12@200", nullptr},
        {10001, L"C12@200", L"C12@200", L"C12@200", L"墙厚度应小于10000\n"},
        {200, L"C12@800", L"C12@800", L"C12@200", L"墙水平筋间距应小于700\n墙立筋间距应小于700\n"},
        {20000, L"C12@200", L"C12@701", L"C12@200", L"墙厚度应小于10000\n墙立筋间距应小于700\n"},
        {200, L"C12@200", L"C12@200", L"C12@800", nullptr}, // only row 0 is tested
    };
    for (const Case& c : cases) {
        // The hook only appends, so without this a case would also see the boxes of the one
        // before.
        boxes.clear();
        CQiangGouJian wall;
        wall.thickness = c.thickness;
        wall.rowCount = 2;
        wall.rows[0] = Row(c.horizontal, c.vertical);
        wall.rows[1] = Row(c.secondRow, c.secondRow);
        EXPECT_EQ(wall.CheckPlacementData(), c.message == nullptr) << c.thickness;
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.empty()) << c.thickness;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.thickness;
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, L"放置墙数据不合理");
        EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    }
}

TEST_F(PlacementData, TheFormsDataFillsItsRowsAndLeavesTheOthers) {
    CQiangGouJian wall;
    // The wall's rows start with a value that differs from the form's, so a row written past the
    // count of 3 would show.
    const QiangLayerSpec kept = Row(L"C8@100", L"C8@100");
    for (QiangLayerSpec& row : wall.rows) row = kept;
    QiangPlacementData data;
    data.memberName = L"Q7";
    data.thickness = 250;
    data.rowCount = 3;
    // All nine rows of the form are filled although its rowCount is 3, so the count and not the
    // content decides what is copied.
    for (int i = 0; i < 9; ++i) data.rows[static_cast<std::size_t>(i)] = Row(L"C10@150", L"C14@200");
    data.tieSpec = sys::RebarTieSpec::FromText(L"C6@600x450梅");
    wall.ApplyPlacementData(data);
    EXPECT_EQ(wall.memberName, L"Q7");
    EXPECT_EQ(wall.thickness, 250);
    EXPECT_EQ(wall.RowCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wall.rows[static_cast<std::size_t>(i)], data.rows[0]) << i;
    for (int i = 3; i < 9; ++i) EXPECT_EQ(wall.rows[static_cast<std::size_t>(i)], kept) << "row " << i << " untouched";
    EXPECT_TRUE(wall.tieSpec.Equals(data.tieSpec));
    EXPECT_EQ(wall.tieSpec.pattern, 0);
    EXPECT_EQ(wall.tieSpec.spacingAlong, 450);
}

TEST_F(PlacementData, RowMinusOneIsRowZeroAndBarsAreHorizontalOrVertical) {
    CQiangGouJian wall;
    wall.rows[0] = Row(L"C10@150", L"C14@200");
    wall.rows[1] = Row(L"C8@100", L"C8@100");
    EXPECT_EQ(wall.LayerSpecAt(-1), wall.LayerSpecAt(0));
    EXPECT_EQ(wall.LayerSpecAt(1), wall.rows[1]);
    EXPECT_FALSE(wall.HasBars());
    wall.verticalBars = {5};
    EXPECT_TRUE(wall.HasBars());
    wall.verticalBars.clear();
    // A default entry with no bar set is enough: HasBars goes by the entries in the lists and does
    // not need a stored bar behind them.
    wall.horizontalBars.push_back(HorizontalBarEntry());
    EXPECT_TRUE(wall.HasBars());
    wall.horizontalBars.clear();
    wall.tieBars = {6};
    wall.copingBars = {7};
    EXPECT_FALSE(wall.HasBars()) << "ties and copings alone do not make a computed wall";
}

// In the first two checks the floor holds the opposite of the wall's value, so an answer taken
// from the floor would fail. With 255 the answer follows the floor's record from 0 to 1 while the
// wall itself stays the same.
TEST_F(PlacementData, TheTieHookIsTheWallsUnlessItFollowsTheFloor) {
    CQiangGouJian wall;
    wall.SetBlockHandle(WallHost::kFloor);
    WallFloorRecord floor;
    floor.TieHook = 1; // the floor's 拉勾弯钩 "5d"
    SetWallFloorRecord(WallHost::kFloor, floor);
    wall.tieHook = 0;
    EXPECT_EQ(wall.EffectiveTieHookMode(), 0) << "the wall's 10d whatever the floor says";
    wall.tieHook = 1;
    floor.TieHook = 0;
    SetWallFloorRecord(WallHost::kFloor, floor);
    EXPECT_EQ(wall.EffectiveTieHookMode(), 1);
    wall.tieHook = 255; // 按楼层
    EXPECT_EQ(wall.EffectiveTieHookMode(), 0);
    floor.TieHook = 1;
    SetWallFloorRecord(WallHost::kFloor, floor);
    EXPECT_EQ(wall.EffectiveTieHookMode(), 1);
}

// Floors 100 (0-3000), 101 (3000-6000) and 102 (6000-9000); the section WQ1 runs from 1500 to
// 4500 with a level on floors 100 and 101, WQ1 again (a later entry) from 6500 on floor 102.
TEST_F(PlacementData, TheSectionLevelsOfTheWallsFloorAndTheOneAbove) {
    host.database.AddFloor(101, 3000).bottomElevation = 3000;
    host.database.AddFloor(102, 3000).bottomElevation = 6000;
    // The section table outlives a test and TearDown does not empty it, so it is cleared here and
    // again at the end.
    ClearSectionTable();
    std::vector<SectionFloor> floors;
    // The levels are made from this list, so the floors have to be added first. A section from
    // 1500 to 4500 crosses the floor line at 3000 and gets two levels; 6500 to 9000 lies within
    // one floor and gets one.
    FillSectionFloors(floors);
    auto add = [&](std::int32_t bottom, std::int32_t top) {
        WallSectionRecord section;
        section.name = L"WQ1";
        section.bottom = bottom;
        section.top = top;
        section.ResetLevels(floors);
        CurrentSectionList().push_back(section);
    };
    add(1500, 4500);
    add(6500, 9000);
    ASSERT_EQ(CurrentSectionList()[0].levels.size(), 2u);
    CurrentSectionList()[0].levels[1].coping.height = 350;
    CQiangGouJian wall;
    wall.memberName = L"WQ1";
    wall.SetBlockHandle(100);
    // The name and the floor already match here; fromSection is what makes the wall look in the
    // table.
    EXPECT_EQ(wall.WallTableEntry(), nullptr) << "not made from a section";
    wall.fromSection = 1;
    const WallSectionRecord* row = nullptr;
    EXPECT_EQ(wall.WallTableEntry(&row), &CurrentSectionList()[0].levels[0]);
    EXPECT_EQ(row, &CurrentSectionList()[0]);
    EXPECT_EQ(wall.WallTableEntryAbove(), &CurrentSectionList()[0].levels[1]);
    wall.SetBlockHandle(101);
    // Above floor 101 lies 102, which the first WQ1 does not reach, so the level comes from the
    // second entry, and row tells which section it belongs to.
    EXPECT_EQ(wall.WallTableEntryAbove(&row), &CurrentSectionList()[1].levels[0])
        << "the first section of the name that has a level on the floor above";
    EXPECT_EQ(row, &CurrentSectionList()[1]);
    // The wall now stands on floor 101, whose level was given the height of 350 above.
    EXPECT_EQ(wall.CopingSpecOf().height, 350) << "the wall's own coping is none: its level's";
    wall.SetBlockHandle(102);
    EXPECT_EQ(wall.WallTableEntryAbove(), nullptr) << "the top floor";
    ClearSectionTable();
}

} // namespace
} // namespace durvane
