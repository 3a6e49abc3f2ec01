// The section page of the placement form: the sections with a level on the current floor listed
// with that level's thickness, a left press selecting the item under the mouse, and a section
// copied into a wall: its rows face by face, its ties, its level range as the wall's offsets.
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/placement_form/qiang_pmt_control.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/walltable/apply_wall_type.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/ui/control/event_args.h"

namespace durvane {
namespace {

using testing::WallHost;

// An editor whose ShowPanel puts the form into a real window. The tests need that window: they
// send a message to the list's handle and pass mouse positions to be matched against its items.
class SectionPaneEditor final : public korvath::testing::NullEditor {
public:
    ui::Form pane;
    SectionPaneEditor() { pane.ShowModeless(nullptr); }
    LRESULT ShowPanel(ui::Control* form) override {
        // Only a ui::Form is embedded; another kind of control is left alone, and the answer is 0
        // either way.
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 320, 700};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 0;
    }
};

QiangLayerSpec Bars(const wchar_t* horizontal, const wchar_t* vertical) {
    QiangLayerSpec spec;
    spec.horizontal = sys::RebarAltSpacingSpec::FromText(horizontal);
    spec.vertical = sys::RebarAltSpacingSpec::FromText(vertical);
    return spec;
}

// Floor 101 runs from 3000 to 6000 and floor 102 from 6000 to 9000, with 101 current. The section
// table and the placement form belong to the module, not to the fixture, so they are cleared both
// before and after a test.
class SectionTab : public ::testing::Test {
protected:
    void SetUp() override {
        host.document.editor = &editor;
        host.database.AddFloor(101, 3000).bottomElevation = 3000;
        host.database.AddFloor(102, 3000).bottomElevation = 6000;
        host.database.currentFloor = 101;
        ClearSectionTable();
        ModuleWallForms().placementForm.reset();
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the form goes while the
        // pane it was embedded in still exists.
        ModuleWallForms().placementForm.reset();
        ClearSectionTable();
    }
    // The levels are worked out from the section's range and the floors, so bottom and top must be
    // set before ResetLevels. The tests change the stored record through the returned reference,
    // and finish with it before another section is added.
    WallSectionRecord& AddSection(const wchar_t* name, std::int32_t bottom, std::int32_t top) {
        std::vector<SectionFloor> floors;
        FillSectionFloors(floors);
        WallSectionRecord section;
        section.name = name;
        section.bottom = bottom;
        section.top = top;
        section.ResetLevels(floors);
        CurrentSectionList().push_back(section);
        return CurrentSectionList().back();
    }
    WallHost host;
    SectionPaneEditor editor;
};

TEST_F(SectionTab, OnlySectionsWithALevelOnTheFloorAreListed) {
    WallSectionRecord& low = AddSection(L"WQ1", 0, 6000);
    ASSERT_EQ(low.levels.size(), 2u);
    low.levels[1].thickness = 250;
    // WQ2 starts at 6000, exactly where floor 101 ends; touching the floor's top gives it no level
    // there, so it must be missing from the list.
    AddSection(L"WQ2", 6000, 9000);
    AddSection(L"WQ3", 1500, 4500);
    ShowPlaceWallForm();
    ASSERT_NE(PlaceWallFormInstance(), nullptr);
    QiangPmt_Control& page = PlaceWallFormInstance()->sections;
    page.RefreshSections();
    ASSERT_EQ(page.sectionList.GetCount(), 2);
    wchar_t text[50] = {};
    page.sectionList.GetItemText(0, text);
    EXPECT_STREQ(text, L"WQ1 250");
    page.sectionList.GetItemText(1, text);
    EXPECT_STREQ(text, L"WQ3 200");
    // WQ2 is skipped, so list position 1 holds section 2 of the table; the item data must carry
    // the table's index, not the list's.
    EXPECT_EQ(SendMessageW(page.sectionList.Hwnd(), LB_GETITEMDATA, 1, 0), 2) << "the item knows its section";

    page.sectionList.SetSelectedIndex(-1);
    // The first number is the button, 2 for right and 1 for left, followed by x and y. The point
    // 5, 5 lies on the first item, while y 600 is below both.
    ui::MouseEventArgs right{2, 5, 5};
    page.OnListMouseDown(&page.sectionList, &right);
    EXPECT_EQ(page.sectionList.GetSelectedIndex(), -1) << "the right button does nothing";
    ui::MouseEventArgs left{1, 5, 5};
    page.OnListMouseDown(&page.sectionList, &left);
    EXPECT_EQ(page.sectionList.GetSelectedIndex(), 0);
    ui::MouseEventArgs below{1, 5, 600};
    page.sectionList.SetSelectedIndex(-1);
    page.OnListMouseDown(&page.sectionList, &below);
    EXPECT_EQ(page.sectionList.GetSelectedIndex(), -1) << "a press below the items selects none";
}

TEST_F(SectionTab, ASectionIsCopiedIntoTheWallFaceByFace) {
    WallSectionRecord& section = AddSection(L"WQ1(地下)", 1500, 4500);
    ASSERT_EQ(section.levels.size(), 2u);
    WallSectionLevel& here = section.levels[1];
    here.thickness = 300;
    here.layers = 4;
    here.right = Bars(L"C10@200", L"C12@200");
    here.left = Bars(L"C14@200", L"C16@200");
    here.middle = Bars(L"C8@200", L"C8@150");
    here.ties = sys::RebarTieSpec::FromText(L"C8@400x400梅");
    CQiangGouJian wall;
    // Any value other than 1 would do here, so that the reset by ApplyWallSection shows.
    wall.hookStyle = 7;
    ApplyWallSection(wall, section);
    EXPECT_EQ(wall.memberName, L"WQ1(地下)");
    EXPECT_EQ(wall.hookStyle, 1) << "the horizontal bars' hooks go back to 自动";
    EXPECT_EQ(wall.thickness, 300);
    ASSERT_EQ(wall.rowCount, 4);
    EXPECT_EQ(wall.rows[0], here.right);
    EXPECT_EQ(wall.rows[1], here.middle);
    EXPECT_EQ(wall.rows[2], here.middle);
    EXPECT_EQ(wall.rows[3], here.left);
    EXPECT_TRUE(wall.tieSpec.Equals(here.ties));
    EXPECT_EQ(wall.fromSection, 1);
    // The section starts at 1500, but its level on this floor is cut at the floor's bottom, 3000,
    // which gives 0. At the top, 4500 - 6000 = -1500.
    EXPECT_EQ(wall.bottomOffset, 0) << "the level spans the floor's bottom";
    EXPECT_EQ(wall.topOffset, -1500) << "the section ends 1500 below the floor's top";

    // The same wall is filled again, so its row count has to fall from 4 to 2; with two layers the
    // middle bars are not used.
    here.layers = 2;
    ApplyWallSection(wall, section);
    EXPECT_EQ(wall.rowCount, 2);
    EXPECT_EQ(wall.rows[0], here.right);
    EXPECT_EQ(wall.rows[1], here.left);

    // Floor 102 starts at 6000, above the section's top of 4500, so the new wall must keep its
    // initial name and source mark.
    host.database.currentFloor = 102;
    CQiangGouJian untouched;
    ApplyWallSection(untouched, section);
    EXPECT_EQ(untouched.memberName, L"Q1") << "no level on the floor: nothing copied";
    EXPECT_EQ(untouched.fromSection, 0);
}

} // namespace
} // namespace durvane
