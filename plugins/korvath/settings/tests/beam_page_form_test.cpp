#include "plugins/korvath/settings/beam_page_form.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

class BeamPageFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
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
    ModuleBeamSettings().topFloorLLStirrupSpacing = 100;
    BeamPageForm page;
    page.LoadPage();
    ASSERT_EQ(page.rows().size(), 31u);
    ASSERT_EQ(page.rows()[14]->id(), 12);
    ASSERT_TRUE(page.rows()[14]->SetValue(L"5"));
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
