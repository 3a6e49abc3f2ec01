// A steel column between two spans shows its steel sections inside its outline, as the column
// gives them at its mid-height; a column without steel, or one that gives none, shows none.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

// Inside korvath the plain name testing means korvath::testing, so the gtest base needs its
// leading colons.
class SupportSteelLinesTest : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    void SetUp() override {
        // The column is 500 wide about x = 6000, and the steel is a 200 square on the same centre,
        // so it lies well inside the outline.
        column.solid.min = {5750, -250, 0};
        column.solid.max = {6250, 250, 3600};
        column.steelOutlines = std::vector<std::vector<sys::Point2d>>{{{5900, -100}, {6100, -100}, {6100, 100}, {5900, 100}}};
        record.kind = kSupportColumn;
        record.hasSteelSection = true;
        record.entity = &column;
        columns[1].support = &record;
        columns[1].top = 3600;
        columns[1].bottom = 0;
    }
    // The middle support, laid out afresh.
    QuickPillarShape& MiddleSupport() {
        form.reset(); // before its working copy and context go
        form = Open();
        // The reference is good only until the next call, which destroys the form before it opens
        // a new one.
        return *form->helpDraw.SupportShapes().at(1);
    }

    korvath::testing::SupportMemberDouble column{"CZhuGouJian"};
    BeamSupport record;
    // Declared last so that it is destroyed first, while the column, the record and the base's
    // working copy and context are still alive.
    std::unique_ptr<BeamEditForm> form;
};

TEST_F(SupportSteelLinesTest, TheSectionsAtTheColumnsMidHeightLieInsideItsOutline) {
    const QuickPillarShape& support = MiddleSupport();
    EXPECT_EQ(column.steelElevation, 1800); // (3600 + 0) / 2
    ASSERT_EQ(support.steelLines.size(), 1u);
    const std::vector<sys::Point2d> expected{{5900, -100}, {6100, -100}, {6100, 100}, {5900, 100}};
    ASSERT_EQ(support.steelLines[0].size(), 4u);
    // Each corner is looked for anywhere in the line, so the outline may start at another corner
    // or run the other way round.
    for (const sys::Point2d& p : expected)
        EXPECT_NE(std::find(support.steelLines[0].begin(), support.steelLines[0].end(), p), support.steelLines[0].end())
            << p.x << "," << p.y;
}

TEST_F(SupportSteelLinesTest, WithoutABottomTheSectionIsCutHalfThePiecesHeightBelowTheTop) {
    // With the solid's lower end unknown, the height comes from the piece in columns: (3600 - 600)
    // / 2 = 1500 below the top, which is 2100. The bottom of 600 keeps this apart from the 1800
    // that the solid gives.
    column.solid.min.z = kUnknownElevation;
    columns[1].top = 3600;
    columns[1].bottom = 600;
    MiddleSupport();
    EXPECT_EQ(column.steelElevation, 3600 - 1500);
}

TEST_F(SupportSteelLinesTest, AColumnWithoutSteelOrWithoutAnAnswerShowsNoSections) {
    // Each step below takes away one condition while the others hold: first the steel flag, then
    // the column's answer, then the column kind.
    record.hasSteelSection = false;
    EXPECT_TRUE(MiddleSupport().steelLines.empty());
    record.hasSteelSection = true;
    column.steelOutlines.reset();
    EXPECT_TRUE(MiddleSupport().steelLines.empty());
    // The flag is still set and outlines are given again, so it is the wall kind alone that keeps
    // the steel lines empty.
    record.kind = kSupportWall;
    column.steelOutlines = std::vector<std::vector<sys::Point2d>>{{{5900, -100}, {6100, -100}, {6100, 100}}};
    EXPECT_TRUE(MiddleSupport().steelLines.empty());
}

} // namespace
} // namespace korvath
