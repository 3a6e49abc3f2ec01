// The span shapes' axes and outlines when a span runs on over joined segments or is curved.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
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
    // Outlined and ended on its own axis.
    EXPECT_DOUBLE_EQ(spans[0]->Right(), 6000.0);
    ExpectPoints(spans[0]->outlines.at(0), {{0, -150}, {6000, -150}, {6000, 150}, {0, 150}});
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

TEST_F(BeamLayoutAxesTest, ABentBeamIsLaidOutAlongTheDirectionMostOfItsLengthRuns) {
    // Span 0 climbs at 45 degrees for 2000 x 2000 (2828 mm); span 1 runs along x for 6000 mm
    // from (2000, 2000). Longest direction: (1, 0), 6000 against 2828.
    *stored.GetSpan(0) = BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(2000, 2000));
    *stored.GetSpan(1) = BeamSpanModel(sys::Point2d(2000, 2000), sys::Point2d(8000, 2000));
    stored.shapeMode = ZrdFoucs::kShapeFolded;
    OpenContext();
    context->calculators[0]->centreLine = {{0, 0}, {2000, 2000}};
    context->calculators[1]->centreLine = {{2000, 2000}, {8000, 2000}};
    BeamEditForm form(context.get(), copy.get(), stored.Handle());
    const BeamEditorState& state = EditorState();
    EXPECT_NEAR(state.direction.x, 1.0, 1e-9);
    EXPECT_NEAR(state.direction.y, 0.0, 1e-9);
    std::vector<QuickKuaShape*> spans;
    form.helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_EQ(spans.size(), 2u);
    // Span 1 lies along the layout's x: from x = 2000 to 8000 at y = 2000 - 0 = 2000 across.
    ExpectPoints(spans[1]->axis, {{2000, 2000}, {8000, 2000}});

    // The same spans unflagged: the first span's own direction, (0.7071, 0.7071).
    stored.shapeMode = 0;
    OpenContext();
    context->calculators[0]->centreLine = {{0, 0}, {2000, 2000}};
    context->calculators[1]->centreLine = {{2000, 2000}, {8000, 2000}};
    BeamEditForm straight(context.get(), copy.get(), stored.Handle());
    EXPECT_NEAR(state.direction.x, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(state.direction.y, std::sqrt(0.5), 1e-9);
}

// A C-shaped start support 5000 wide, open towards the beam: x from -5000 to 0, y from -500 to
// 500, with the notch x > -3000, |y| < 200 cut out. Trimmed to the 2000 next to the beam
// (x from -2000 to 0) it leaves the two arms, each 2000 x 300: two outlines, not one ring
// joined along the cut line.
TEST_F(BeamLayoutAxesTest, TrimmingAConcaveEndSupportKeepsEveryPieceApart) {
    QuickPillarShape support;
    support.outlines = {{{-5000, -500}, {0, -500}, {0, -200}, {-3000, -200}, {-3000, 200}, {0, 200}, {0, 500}, {-5000, 500}}};
    support.startPoint = {-5000, 0};
    support.endPoint = {0, 0};
    BeamEditForm::TrimEndSupport(support, true);
    EXPECT_DOUBLE_EQ(support.Left(), -2000.0);
    EXPECT_DOUBLE_EQ(support.Right(), 0.0);
    ASSERT_EQ(support.outlines.size(), 2u);
    for (const auto& ring : support.outlines) {
        double area = 0.0;
        double lowX = 1e300, highX = -1e300;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const sys::Point2d& a = ring[i];
            const sys::Point2d& b = ring[(i + 1) % ring.size()];
            area += a.x * b.y - b.x * a.y;
            lowX = std::min(lowX, a.x), highX = std::max(highX, a.x);
        }
        // 2000 x 300 = 600000 mm² each.
        EXPECT_NEAR(std::abs(area) / 2, 600000.0, 1.0);
        EXPECT_NEAR(lowX, -2000.0, 1e-6);
        EXPECT_NEAR(highX, 0.0, 1e-6);
    }

    // The same outline mirrored as an end support from x = 0 to 5000: kept x from 0 to 2000.
    QuickPillarShape end;
    end.outlines = {{{5000, -500}, {5000, 500}, {0, 500}, {0, 200}, {3000, 200}, {3000, -200}, {0, -200}, {0, -500}}};
    end.startPoint = {0, 0};
    end.endPoint = {5000, 0};
    BeamEditForm::TrimEndSupport(end, false);
    EXPECT_DOUBLE_EQ(end.Right(), 2000.0);
    EXPECT_EQ(end.outlines.size(), 2u);

    // Narrower than 2000 (1999 wide): left whole.
    QuickPillarShape narrow;
    narrow.outlines = {{{-1999, -250}, {0, -250}, {0, 250}, {-1999, 250}}};
    narrow.startPoint = {-1999, 0};
    narrow.endPoint = {0, 0};
    BeamEditForm::TrimEndSupport(narrow, true);
    EXPECT_DOUBLE_EQ(narrow.Left(), -1999.0);
    ASSERT_EQ(narrow.outlines.size(), 1u);
    EXPECT_EQ(narrow.outlines.front().size(), 4u);
}

} // namespace
} // namespace korvath
