#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A 300 wide span folded in plan: 5000 along +x, then 5000 turning by `turnDegrees` (positive
// to the left). Neighbouring groups on both sides, so the span is no cantilever.
class FoldedSpan : public ::testing::Test {
protected:
    testing::ScopedFakeRuleHost rules;
    BeamSettings saved = ModuleBeamSettings();
    BeamCalcContext context;
    BeamRebarCalculator before;
    BeamRebarCalculator calc;
    BeamRebarCalculator after;

    void SetUp() override {
        calc.context = &context;
        calc.previous = &before;
        calc.next = &after;
        calc.section.width = 300;
        calc.sideCover = 25;
        calc.topLeftBars.kind = 1;
        calc.sideBars.kind = 3;
        ModuleBeamSettings().foldedAnchorage = L"500";
        ModuleBeamSettings().foldedMinimumHook = L"200";
        ModuleBeamSettings().breakToFarSide = 0;
    }
    void TearDown() override { ModuleBeamSettings() = saved; }

    std::vector<sys::Point3d> Path(std::vector<double> turns) {
        std::vector<sys::Point3d> path{{0, 0, 0}};
        double heading = 0;
        for (std::size_t i = 0; i <= turns.size(); ++i) {
            if (i > 0) heading += turns[i - 1] * kPi / 180.0;
            const sys::Point3d& p = path.back();
            path.push_back({p.x + 5000 * std::cos(heading), p.y + 5000 * std::sin(heading), 0});
        }
        calc.centreLine.clear();
        for (const sys::Point3d& p : path)
            calc.centreLine.push_back({p.x, p.y});
        return path;
    }

    BeamBar* AddBar(BarRun& run, const std::vector<sys::Point3d>& path) {
        auto bar = std::make_unique<BeamBar>();
        bar->vertices = path;
        bar->bulges.assign(path.size(), 0.0);
        bar->startKind = kBarAtStartSupport;
        bar->endKind = kBarAtEndSupport;
        bar->startCalc = bar->endCalc = &calc;
        bar->startSpacing = 11;
        bar->endSpacing = 22;
        bar->kindSpec.spec.grade = 3;
        bar->kindSpec.spec.diameter = 20;
        BeamBar* held = context.AdoptBar(std::move(bar));
        run.bars.push_back(held);
        return held;
    }
};

// The setting counts the inner angle in whole degrees: a 10 degree turn is an inner angle of
// 170, which a break angle of 170 breaks and 169 does not.
TEST_F(FoldedSpan, BreakAngleDecidesAtTheInnerAngle) {
    struct Case {
        int breakAngle;
        bool breaks;
    };
    for (const Case c : {Case{170, true}, Case{169, false}}) {
        SCOPED_TRACE(c.breakAngle);
        ModuleBeamSettings().foldedBreakAngle = static_cast<std::uint8_t>(c.breakAngle);
        calc.topLeftBars.runs.assign(1, BarRun{});
        BarRun& run = calc.topLeftBars.runs[0];
        const std::vector<sys::Point3d> path = Path({10});
        BeamBar* bar = AddBar(run, path);
        AddBar(run, path);
        calc.BreakAtPlanKinks();
        ASSERT_EQ(run.bars.size(), c.breaks ? 3u : 2u);
        if (!c.breaks) {
            EXPECT_EQ(bar->vertices.size(), 3u);
            EXPECT_EQ(bar->startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
            continue;
        }
        // The first bar is cut at the corner; the piece in front keeps the bar's start.
        const BeamBar* piece = run.bars[2];
        EXPECT_EQ(piece->startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
        EXPECT_EQ(piece->endKind, 5u);
        EXPECT_EQ(piece->passFlags, 8u);
        EXPECT_EQ(piece->status, 1u);
        EXPECT_EQ(piece->startSpacing, 11);
        EXPECT_EQ(bar->startKind, 5u);
        EXPECT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarAtEndSupport));
        // A fold length of 500 is short of the far side (about 708 away): both ends run
        // straight on by 500 and get no hook.
        ASSERT_EQ(piece->vertices.size(), 2u);
        EXPECT_NEAR(piece->vertices.back().x, 5500, 1e-6);
        EXPECT_NEAR(piece->vertices.back().y, 0, 1e-6);
        EXPECT_EQ(piece->trailingCount, 0u);
        ASSERT_EQ(bar->vertices.size(), 2u);
        EXPECT_NEAR(bar->vertices.front().x, 5000 - 500 * std::cos(kPi / 18), 1e-6);
        EXPECT_NEAR(bar->vertices.front().y, -500 * std::sin(kPi / 18), 1e-6);
        EXPECT_EQ(bar->leadingCount, 0u);
        // The last bar of the run stays whole at a left turn.
        EXPECT_EQ(run.bars[1]->vertices.size(), 3u);
    }
}

// A fold length beyond the far side stops the piece at the side line and hooks it with the
// rest of the length (at least the smallest hook).
TEST_F(FoldedSpan, PieceReachingTheFarSideIsHooked) {
    ModuleBeamSettings().foldedBreakAngle = 170;
    ModuleBeamSettings().foldedAnchorage = L"1000";
    calc.topLeftBars.runs.assign(1, BarRun{});
    BarRun& run = calc.topLeftBars.runs[0];
    const std::vector<sys::Point3d> path = Path({10});
    AddBar(run, path);
    AddBar(run, path);
    calc.BreakAtPlanKinks();
    ASSERT_EQ(run.bars.size(), 3u);
    const BeamBar* piece = run.bars[2];
    ASSERT_EQ(piece->vertices.size(), 3u);
    EXPECT_EQ(piece->trailingCount, 1u);
    EXPECT_EQ(piece->bulges.size(), 3u);
    // The outer side line of the second leg lies 123 from its axis; along +x it is reached
    // 123 / sin 10 from the corner.
    const double reach = 123 / std::sin(kPi / 18) + 0.5;
    const sys::Point3d end = piece->vertices[1];
    EXPECT_NEAR(end.x, 5000 + std::trunc(reach), 1e-6);
    const sys::Point3d hook = piece->vertices[2];
    EXPECT_NEAR(std::hypot(hook.x - end.x, hook.y - end.y), 1000 - reach, 1e-6);
    EXPECT_NEAR(std::atan2(hook.y - end.y, hook.x - end.x), kPi / 18, 1e-9) << "hooked along the next leg";
}

// At a right turn the first bar of the run stays whole and the last is broken; side bars go
// by their row instead; a bar with an arc at the corner is never broken.
TEST_F(FoldedSpan, WhichBarsBreak) {
    ModuleBeamSettings().foldedBreakAngle = 170;
    {
        calc.topLeftBars.runs.assign(1, BarRun{});
        BarRun& run = calc.topLeftBars.runs[0];
        const std::vector<sys::Point3d> path = Path({-10});
        BeamBar* first = AddBar(run, path);
        BeamBar* last = AddBar(run, path);
        calc.BreakAtPlanKinks();
        EXPECT_EQ(first->vertices.size(), 3u);
        EXPECT_EQ(last->vertices.size(), 2u);
        EXPECT_EQ(run.bars.size(), 3u);
    }
    {
        calc.topLeftBars.runs.clear();
        calc.sideBars.runs.assign(2, BarRun{});
        calc.sideBars.runs[0].code = 1;
        calc.sideBars.runs[1].code = 2;
        const std::vector<sys::Point3d> path = Path({10});
        BeamBar* row1 = AddBar(calc.sideBars.runs[0], path);
        BeamBar* row2 = AddBar(calc.sideBars.runs[1], path);
        calc.BreakAtPlanKinks();
        EXPECT_EQ(row1->vertices.size(), 3u) << "row 1 at a left turn";
        EXPECT_EQ(row2->vertices.size(), 2u);
    }
    {
        calc.sideBars.runs.clear();
        calc.topLeftBars.runs.assign(1, BarRun{});
        BarRun& run = calc.topLeftBars.runs[0];
        const std::vector<sys::Point3d> path = Path({10});
        BeamBar* arc = AddBar(run, path);
        arc->bulges[0] = 0.1;
        AddBar(run, path);
        calc.BreakAtPlanKinks();
        EXPECT_EQ(arc->vertices.size(), 3u);
        EXPECT_EQ(run.bars.size(), 2u);
    }
}

// Two kinks make three pieces; only the first takes the bar's start code and values, and a
// second pass leaves the pieces alone.
TEST_F(FoldedSpan, TwoKinksMakeThreePieces) {
    ModuleBeamSettings().foldedBreakAngle = 150;
    calc.topLeftBars.runs.assign(1, BarRun{});
    BarRun& run = calc.topLeftBars.runs[0];
    const std::vector<sys::Point3d> path = Path({40, 40});
    BeamBar* bar = AddBar(run, path);
    AddBar(run, path);
    calc.BreakAtPlanKinks();
    ASSERT_EQ(run.bars.size(), 4u);
    EXPECT_EQ(run.bars[2]->startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
    EXPECT_EQ(run.bars[2]->startSpacing, 11);
    EXPECT_EQ(run.bars[3]->startKind, 5u);
    EXPECT_EQ(run.bars[3]->startSpacing, 0);
    EXPECT_EQ(run.bars[3]->endKind, 5u);
    // The middle piece starts with the hook of the first break, which stays out of its body.
    EXPECT_EQ(run.bars[3]->leadingCount, 1u);
    EXPECT_EQ(run.bars[3]->vertices.size(), 4u);
    EXPECT_EQ(bar->startKind, 5u);
    EXPECT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarAtEndSupport));
    const std::size_t bars = context.BarCount();
    calc.BreakAtPlanKinks();
    EXPECT_EQ(run.bars.size(), 4u);
    EXPECT_EQ(context.BarCount(), bars);
}

// In elevation top bars break only where the top folds into a valley, bottom and side bars
// only at ridges; without a face in reach the broken ends run straight on by the fold length.
TEST_F(FoldedSpan, ProfileBreaksTopBarsAtValleysOthersAtRidges) {
    ModuleBeamSettings().foldedBreakAngle = 170;
    BeamSpanModel span(sys::Point2d{0, 0}, sys::Point2d{6000, 0});
    span.topProfile = {{0, 0, 3000}, {3000, 0, 2500}, {6000, 0, 3000}};
    calc.span = &span;
    calc.centreLine = {{0, 0}, {6000, 0}};
    struct Case {
        int groupKind;
        double middle; // the z of the middle point against 3000 at both ends
        bool breaks;
    };
    const Case cases[] = {
        {1, 2500, true}, {1, 3500, false}, {2, 3500, true}, {2, 2500, false}, {3, 3500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.groupKind << " " << c.middle);
        BarGroup& group = c.groupKind == 1   ? calc.topLeftBars
                          : c.groupKind == 2 ? calc.bottomLeftBars
                                             : calc.sideBars;
        calc.topLeftBars.runs.clear();
        calc.bottomLeftBars.runs.clear();
        calc.sideBars.runs.clear();
        calc.bottomLeftBars.kind = 2;
        group.runs.assign(1, BarRun{});
        BeamBar* bar = AddBar(group.runs[0], {{0, 0, 3000}, {3000, 0, c.middle}, {6000, 0, 3000}});
        calc.BreakAtProfileKinks();
        EXPECT_EQ(bar->passFlags & 4, 4);
        ASSERT_EQ(group.runs[0].bars.size(), c.breaks ? 2u : 1u);
        if (!c.breaks) continue;
        const BeamBar* piece = group.runs[0].bars[1];
        EXPECT_EQ(piece->startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
        EXPECT_EQ(piece->endKind, 5u);
        ASSERT_EQ(piece->vertices.size(), 2u);
        // On along the first slope by 500 past the fold.
        const double slope = std::hypot(3000.0, 500.0);
        EXPECT_NEAR(piece->vertices.back().x, 3000 + 500 * 3000 / slope, 1e-6);
        EXPECT_NEAR(piece->vertices.back().z, c.middle + 500 * (c.middle - 3000) / slope, 1e-6);
        EXPECT_EQ(bar->startKind, 5u);
        ASSERT_EQ(bar->vertices.size(), 2u);
        EXPECT_NEAR(bar->vertices.front().x, 3000 - 500 * 3000 / slope, 1e-6);
    }
    calc.span = nullptr;
}

// A broken end that meets a face of the beam before the fold length is used up stops 25 inside
// the face: on its plane moved by -25 along its normal, not on the face itself.
TEST_F(FoldedSpan, ABrokenEndMeetingAFaceStopsTwentyFiveInsideIt) {
    ModuleBeamSettings().foldedBreakAngle = 170;
    BeamSpanModel span(sys::Point2d{0, 0}, sys::Point2d{6000, 0});
    span.topProfile = {{0, 0, 3000}, {3000, 0, 2500}, {6000, 0, 3000}};
    calc.span = &span;
    calc.centreLine = {{0, 0}, {6000, 0}};
    // A steep face across the way on from the fold: x 3200 at z 0 to 3400 at z 5000.
    const PlaneFace face({{3200, -500, 0}, {3200, 500, 0}, {3400, 500, 5000}, {3400, -500, 5000}});
    calc.topProfileA = {face};
    calc.topProfileB = {face};
    calc.topLeftBars.runs.assign(1, BarRun{});
    BeamBar* bar = AddBar(calc.topLeftBars.runs[0], {{0, 0, 3000}, {3000, 0, 2500}, {6000, 0, 3000}});
    calc.BreakAtProfileKinks();
    ASSERT_EQ(calc.topLeftBars.runs[0].bars.size(), 2u);
    const BeamBar* piece = calc.topLeftBars.runs[0].bars[1];
    ASSERT_NE(piece, bar);
    // The end it ran on to, before its hook: the vertex beyond the fold.
    const sys::Point3d* end = nullptr;
    for (const sys::Point3d& v : piece->vertices)
        if (v.x > 3100 && v.x < 3400) end = &v;
    ASSERT_NE(end, nullptr);
    const double depth = face.normal.Dot(end->Subtract(face.corners.front()));
    EXPECT_NEAR(depth, -25.0, 1e-6);
    calc.span = nullptr;
}

// A broken end stops at the face it meets first along its way, whatever the faces' order:
// past that face the end has left the beam, and a face farther on lies beyond the concrete.
TEST_F(FoldedSpan, ABrokenEndStopsAtTheFirstFaceOnItsWay) {
    ModuleBeamSettings().foldedBreakAngle = 170;
    BeamSpanModel span(sys::Point2d{0, 0}, sys::Point2d{6000, 0});
    span.topProfile = {{0, 0, 3000}, {3000, 0, 2500}, {6000, 0, 3000}};
    calc.span = &span;
    calc.centreLine = {{0, 0}, {6000, 0}};
    // Two steep faces across the way on from the fold, both within the fold length 500: the
    // farther one (x 3250 at z 0 to 3450 at z 5000) listed before the nearer one (3100 to 3300).
    const PlaneFace far({{3250, -500, 0}, {3250, 500, 0}, {3450, 500, 5000}, {3450, -500, 5000}});
    const PlaneFace near({{3100, -500, 0}, {3100, 500, 0}, {3300, 500, 5000}, {3300, -500, 5000}});
    calc.topProfileA = {far, near};
    calc.topProfileB = {far, near};
    calc.topLeftBars.runs.assign(1, BarRun{});
    BeamBar* bar = AddBar(calc.topLeftBars.runs[0], {{0, 0, 3000}, {3000, 0, 2500}, {6000, 0, 3000}});
    calc.BreakAtProfileKinks();
    ASSERT_EQ(calc.topLeftBars.runs[0].bars.size(), 2u);
    const BeamBar* piece = calc.topLeftBars.runs[0].bars[1];
    ASSERT_NE(piece, bar);
    // The end it ran on to, before its hook.
    ASSERT_EQ(piece->trailingCount, 1);
    ASSERT_GE(piece->vertices.size(), 2u);
    const sys::Point3d& end = piece->vertices[piece->vertices.size() - 2];
    EXPECT_NEAR(near.normal.Dot(end.Subtract(near.corners.front())), -25.0, 1e-6);
    EXPECT_LT(end.x, 3250);
    calc.span = nullptr;
}

} // namespace
} // namespace korvath
