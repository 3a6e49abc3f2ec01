/*
 * Checks how settings become rows of the property grid and how edited rows are written back. A
 * page is built from a settings object, a row may be changed with SetValue, and the Apply function
 * copies the rows into the settings; nothing reaches the settings before that call. Rows are
 * addressed by position, so a change in their order breaks the indexes used here.
 */
#include "plugins/korvath/settings/beam_settings_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/settings/common_uint8_node.h"
#include "plugins/korvath/settings/node_array.h"
#include "plugins/korvath/settings/tests/settings_boxes.h"

namespace korvath {
namespace {

// Returns the text the grid would show for the row. The buffer has the grid's own capacity and
// starts zeroed, so a row that writes nothing gives an empty string.
std::wstring Shown(CommonNode& row)
{
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row.GetValue(buffer);
    return buffer;
}

TEST(BeamSettingsTree, ProjectPageHas31RowsWithThreeGroupsCollapsed)
{
    BeamSettings s;
    SettingsRows rows = BuildBeamSettingsTree(s);
    ASSERT_EQ(rows.size(), 31u);
    const std::vector<int> ids = {33, 81, 3,  24, 30, 40, 25, 35, 36, 37, 39, 71, 27, 10, 12, 61,
                                  11, 16, 75, 80, 87, 20, 82, 74, 90, 7,  70, 66, 41, 91, 59};
    std::vector<int> collapsed;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->id(), ids[i]) << i;
        // Plain rows cannot collapse, so the cast filters out everything but groups.
        if (auto* group = dynamic_cast<NodeArray*>(rows[i].get()); group && group->IsCollapsed())
            collapsed.push_back(group->id());
    }
    EXPECT_EQ(collapsed, (std::vector<int>{20, 82, 66}));
}

TEST(BeamSettingsTree, ApplyingTheProjectPageTwiceChangesNothing)
{
    BeamSettings s;
    // 0x25 is 32 + 4 + 1. Applying the page must keep all these bits, including any that no row
    // shows.
    s.label = 0x25;
    s.tieBar = L"W\u2264350 C6";
    s.hangerBars.spec.number = 2;
    s.hangerBars.spec.spec = RebarSpec{3, 10};
    SettingsRows rows = BuildBeamSettingsTree(s);
    // An edit, as the grid would hand it.
    SettingsBoxes boxes; // a refusal would show a box
    // Row 14 has id 12 in the list above; its value ends up in topFloorLLStirrupSpacing.
    ASSERT_TRUE(rows[14]->SetValue(L"250"));
    EXPECT_TRUE(boxes.Take().empty());
    ApplyBeamSettingsRows(rows, &s);
    const BeamSettings once = s;
    ApplyBeamSettingsRows(rows, &s);
    EXPECT_TRUE(s == once);
    EXPECT_EQ(s.topFloorLLStirrupSpacing, 250);
    EXPECT_EQ(s.label, 0x25);
    EXPECT_EQ(s.hangerBars.spec.number, 2);
    // Rebuilding from the applied settings and applying again keeps them too.
    SettingsRows again = BuildBeamSettingsTree(s);
    ApplyBeamSettingsRows(again, &s);
    EXPECT_TRUE(s == once);
}

TEST(BeamSettingsTree, FloorPageOfANewRecordShowsItsDefaults)
{
    FloorBeamSettings floor;
    SettingsRows rows = BuildFloorSettingsRows(floor);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Shown(*rows[0]), L"点击编辑");
    EXPECT_EQ(Shown(*rows[1]), L"1.5*H");
    EXPECT_EQ(Shown(*rows[2]), L"按工程");
    EXPECT_EQ(Shown(*rows[3]), L"按工程");
    // The choice is held by the row until the rows are applied; there it becomes attr 1.
    ASSERT_TRUE(rows[2]->SetValue(L"均设吊筋"));
    ApplyFloorSettingsRows(rows, &floor);
    EXPECT_EQ(floor.hangerBars.attr, 1);
}

TEST(BeamSettingsTree, ContinuityGroupShowsWaistAndBottom)
{
    BeamSettings s;
    s.SetContinuity(BeamSettings::kContinuitySide, 0);
    s.SetContinuity(BeamSettings::kContinuityNonLBottom, 1);
    SettingsRows rows = BuildBeamSettingsTree(s);
    // Row 27 is the group with id 66, one of the three that start collapsed, so this summary is
    // what the user sees of it. Value 0 shows as 自动 and 1 as 连通.
    EXPECT_EQ(Shown(*rows[27]), L"腰(自动)|底(连通)");
}

} // namespace
} // namespace korvath
