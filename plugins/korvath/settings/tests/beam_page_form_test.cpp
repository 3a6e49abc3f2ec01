/*
 * Drives BeamPageForm the way a user would: load the page, change a row, apply it, then look at
 * the module's settings. The project page, the page of one floor and the colour rows are covered,
 * the last with a hook that answers in place of the colour dialog. The form writes to settings
 * shared by the whole module, so a fixture puts them back after each test.
 */
#include "plugins/korvath/forms/beam_page_form.h"

#include <gtest/gtest.h>

#include "plugins/korvath/settings/tests/settings_boxes.h"

namespace korvath {
namespace {

class BeamPageFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Whole copies are taken, so a test may change any field or clear the floor store without
        // affecting the tests that run after it.
        saved_ = ModuleBeamSettings();
        savedFloors_ = FloorBeamSettingsOfModule();
    }
    void TearDown() override
    {
        ModuleBeamSettings() = saved_;
        FloorBeamSettingsOfModule() = savedFloors_;
    }

private:
    BeamSettings saved_;
    FloorBeamSettingsStore savedFloors_;
};

TEST_F(BeamPageFormTest, ProjectPageAppliesItsRowsAndOnlyWhenApplied)
{
    // Starts at 100 so that the entry of 0 is a visible change: the field must still be 100 after
    // SetValue and become 0 only through ApplyPage.
    ModuleBeamSettings().topFloorLLStirrupSpacing = 100;
    BeamPageForm page;
    page.LoadPage();
    ASSERT_EQ(page.rows().size(), 31u);
    // The grid holds every row with the children under their groups (those of "垫铁",
    // "布置" and "钢筋通断" start hidden).
    EXPECT_EQ(page.grid().RowCount(), 31 + 4 + 3 + 4 + 4 + 2 + 2 + 6 + 2 + 2 + 3);
    EXPECT_EQ(page.grid().RowProperty(0), page.rows()[0].get());
    ASSERT_EQ(page.rows()[14]->id(), 12);
    SettingsBoxes boxes; // a refusal would show a box
    ASSERT_TRUE(page.rows()[14]->SetValue(L"0"));
    EXPECT_TRUE(boxes.Take().empty());
    EXPECT_EQ(ModuleBeamSettings().topFloorLLStirrupSpacing, 100) << "nothing before apply";
    page.ApplyPage();
    EXPECT_EQ(ModuleBeamSettings().topFloorLLStirrupSpacing, 0);
    const BeamSettings once = ModuleBeamSettings();
    page.ApplyPage();
    EXPECT_TRUE(ModuleBeamSettings() == once);
    // Loading again replaces the rows rather than adding a second set.
    page.LoadPage();
    EXPECT_EQ(page.rows().size(), 31u);
}

TEST_F(BeamPageFormTest, FloorPageCreatesTheRecordOfANewFloor)
{
    // With the store emptied first, the text 2*H found for floor 77 can only have come from
    // ApplyPage.
    FloorBeamSettingsOfModule().Clear();
    BeamPageForm page;
    page.boundFloor = 77;
    page.LoadPage();
    ASSERT_EQ(page.rows().size(), 4u);
    ASSERT_TRUE(page.rows()[1]->SetValue(L"2*H"));
    page.ApplyPage();
    EXPECT_EQ(FloorBeamSettingsOfModule().Get(77).denseZone, L"2*H");
}

} // namespace
} // namespace korvath

#include "platform/windows.h"
#include "plugins/korvath/settings/common_uint32_node.h"
#include "plugins/korvath/settings/node_array.h"

namespace korvath {
namespace {

struct ColorAnswer {
    COLORREF chosen = 0;
    COLORREF offered = 0;
    // The result the hook returns for the colour dialog: 1 accepts the choice, 0 cancels it.
    int answer = 1;
};

int CALLBACK AnswerColor(void* context, UINT kind, void* record)
{
    if (kind != PLATFORM_CDLG_COLOR)
        return -1;
    auto* a = static_cast<ColorAnswer*>(context);
    auto* dialog = static_cast<CHOOSECOLORW*>(record);
    // The first custom colour is noted before the choice is written, so the test can check what
    // the form put into the dialog.
    a->offered = dialog->lpCustColors[0];
    dialog->rgbResult = a->chosen;
    return a->answer;
}

TEST_F(BeamPageFormTest, ColourRowsTakeTheDialogsChoiceButNotADarkOne)
{
    BeamPageForm page;
    page.LoadPage();
    auto* colors = dynamic_cast<NodeArray*>(page.rows().back().get());
    ASSERT_NE(colors, nullptr);
    auto* first = dynamic_cast<CommonUINT32Node*>(colors->child(0));
    ASSERT_NE(first, nullptr);
    const std::uint32_t before = first->color();
    ColorAnswer answer{0x101010, 0, 1};
    PlatformSetCommonDialogHook(&AnswerColor, &answer);
    page.OnColorRowClick(&page.grid(), first);
    EXPECT_EQ(answer.offered, before) << "the row's colour offered first";
    EXPECT_EQ(first->color(), before) << "too dark";
    answer.chosen = 0x00FF00;
    // The hook still fills in the new colour but reports a cancel, which shows that the form goes
    // by the answer and not by the colour it finds in the record.
    answer.answer = 0;
    page.OnColorRowClick(&page.grid(), first);
    EXPECT_EQ(first->color(), before) << "cancelled";
    answer.answer = 1;
    page.OnColorRowClick(&page.grid(), first);
    // The hook holds a pointer to the local answer, so it is removed before the test ends.
    PlatformSetCommonDialogHook(nullptr, nullptr);
    EXPECT_EQ(first->color(), 0x00FF00u);
    page.ApplyPage();
    EXPECT_EQ(ModuleBeamSettings().colorDefault, 0x00FF00);
}

} // namespace
} // namespace korvath
