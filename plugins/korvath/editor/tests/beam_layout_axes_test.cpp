// The span shapes' axes and outlines when a span runs on over joined segments or is curved.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"

namespace korvath {
namespace {

using testing::TwoSpanBeam;

void ExpectPoints(const std::vector<sys::Point2d>& got, const std::vector<sys::Point2d>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << i;
    }
}

class BeamLayoutAxesTest : public ::testing::Test, public TwoSpanBeam {
protected:
    void SetUp() override { EditorState().step = 0; }
    void TearDown() override { EditorState().step = 0; }
};

TEST_F(BeamLayoutAxesTest, ASpanThatRunsOnOverAJoinedSegmentIsLaidOutAlongBoth) {
    OpenContext();
    BeamRebarCalculator& first = *context->calculators[0];
    BeamRebarCalculator& second = *context->calculators[1];
    first.centreLine = {{0, 0}, {6000, 0}};
    // The joined segment turns at the joint, so a dropped joint point would cut the corner.
    second.centreLine = {{6000, 0}, {12000, 1000}};
    first.members = {&second};
    second.owner = &first;
    BeamEditForm form(context.get(), copy.get(), stored.Handle());
    std::vector<QuickKuaShape*> spans;
    form.helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_EQ(spans.size(), 2u);
    // The layout frame runs along the first span from (0, 0), so plan and layout points agree.
    // The joint at 6000 once, not twice and not dropped; the span's own axis kept as the second list.
    ExpectPoints(spans[0]->axis, {{0, 0}, {6000, 0}, {12000, 1000}});
    ExpectPoints(spans[0]->ownAxis, {{0, 0}, {6000, 0}});
    EXPECT_DOUBLE_EQ(spans[0]->Right(), 12000.0);
    // The joined segment has none joined to it: its own axis only.
    ExpectPoints(spans[1]->axis, {{6000, 0}, {12000, 1000}});
    EXPECT_TRUE(spans[1]->ownAxis.empty());
}

TEST_F(BeamLayoutAxesTest, ACurvedSpanShowsItsCurvedOutlineAStraightOneItsBand) {
    // Span 0 picked on its outer face through (3000, 1000): an arc of the 300-wide beam.
    *stored.GetSpan(0) = BeamSpanModel(std::vector<sys::Point2d>{{0, 0}, {3000, 1000}, {6000, 0}}, 300);
    *stored.GetSpan(1) = BeamSpanModel(sys::Point2d(6000, 0), sys::Point2d(12000, 0));
    auto form = Open();
    BeamSpanModel& arc = *copy->GetSpan(0);
    ASSERT_TRUE(arc.HasArcSegment());
    std::vector<sys::Point2d> plan;
    arc.ArcEdgePoints(plan, copy.get());
    ASSERT_GT(plan.size(), 4u);
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_EQ(spans.size(), 2u);
    // The layout frame: x along the span's first chord from its first point, y across it.
    const BeamEditorState& state = EditorState();
    std::vector<sys::Point2d> local;
    for (const sys::Point2d& p : plan)
        local.emplace_back((p - state.origin).Dot(state.direction), (p - state.origin).Dot(state.direction.Perpendicular()));
    ASSERT_EQ(spans[0]->outlines.size(), 1u);
    ExpectPoints(spans[0]->outlines.front(), local);
    // A straight span keeps the band of its width: 6000 long, 300 wide.
    ASSERT_EQ(spans[1]->outlines.size(), 1u);
    EXPECT_EQ(spans[1]->outlines.front().size(), 4u);
    std::vector<sys::Point2d> straight;
    copy->GetSpan(1)->ArcEdgePoints(straight, copy.get());
    EXPECT_TRUE(straight.empty());
}

} // namespace
} // namespace korvath
