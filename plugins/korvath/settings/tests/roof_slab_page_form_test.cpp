/*
 * Drives the roof slab page form through its load, edit and apply cycle. LoadPage builds the rows
 * from the module settings, an edit by sketch number or by row changes the page's rows, and
 * ApplyPage carries them into the settings. Those settings are one object shared by the whole
 * program, so the fixture puts them back after each test.
 */
#include "plugins/korvath/settings/roof_slab_page_form.h"

#include <gtest/gtest.h>

#include "plugins/korvath/settings/common_text_node.h"
#include "plugins/korvath/settings/node_array.h"

namespace korvath {
namespace {

class RoofSlabPageFormTest : public ::testing::Test {
protected:
    // TearDown runs even when an ASSERT ends the test early, so the copy taken here is put back in
    // that case too.
    void SetUp() override { saved_ = ModuleRoofSlabSettings().project; }
    void TearDown() override { ModuleRoofSlabSettings().project = saved_; }

private:
    RoofSlabProjectSettings saved_;
};

std::wstring Shown(CommonNode& row)
{
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row.GetValue(buffer);
    return buffer;
}

TEST_F(RoofSlabPageFormTest, SketchEditsReachTheirRowAndTheSettingsOnApply)
{
    ModuleRoofSlabSettings().project = RoofSlabProjectSettings{};
    RoofSlabPageForm page;
    page.LoadPage();
    ASSERT_EQ(page.rows().size(), 5u);
    auto* cover = dynamic_cast<NodeArray*>(page.rows()[4].get());
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(RoofSlabPageForm::SketchOf(*cover->child(2)), 181);
    EXPECT_EQ(RoofSlabPageForm::SketchOf(*cover->child(6)), 0);
    EXPECT_EQ(page.SketchValue(2), L"15d");

    page.SetSketchValue(2, L"12d");
    EXPECT_EQ(Shown(*cover->child(2)), L"12d") << "支座弯钩, not 颜色";
    EXPECT_EQ(ModuleRoofSlabSettings().project.coverSupportHook, L"15d") << "nothing before apply";
    // This second edit goes to another sketch, so the one apply below has to carry both pending
    // texts.
    page.SetSketchValue(1, L"Ln/3");
    page.ApplyPage();
    EXPECT_EQ(ModuleRoofSlabSettings().project.coverSupportHook, L"12d");
    EXPECT_EQ(ModuleRoofSlabSettings().project.bottomAnchorage, L"Ln/3");

    // An edit of a sketch row in the grid shows in its sketch.
    auto* top = dynamic_cast<NodeArray*>(page.rows()[2].get());
    ASSERT_TRUE(top->child(3)->SetValue(L"20*d"));
    page.OnRowValueChanged(*top->child(3));
    EXPECT_EQ(page.SketchValue(4), L"20*d");
}

TEST_F(RoofSlabPageFormTest, MiddleLabelOffersTwoModesAndTheRowsShowTheLastApplied)
{
    // Set before LoadPage, because the rows take their texts while loading; the 150 then shows in
    // child 5.
    ModuleRoofSlabSettings().project.coverSupportDeduction = 150;
    RoofSlabPageForm page;
    page.LoadPage();
    auto* cover = dynamic_cast<NodeArray*>(page.rows()[4].get());
    EXPECT_EQ(cover->child(4)->ListTexts(), (std::vector<std::wstring>{L"到支座边", L"到支座中"}));
    EXPECT_EQ(Shown(*cover->child(5)), L"150");
    EXPECT_EQ(Shown(*cover->child(3)), L"到支座边");
}

} // namespace
} // namespace korvath
