/*
 * Checks two steps of the bar layout on hand-made rows instead of calculated ones: laying a row
 * along a curved span, and putting the top runs in order. In both, the context adopts the bars and
 * the runs hold bare pointers to them, so a test can keep a pointer and inspect or compare that
 * bar after the step has run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// A half circle of radius 3000 from (0, 0) to (6000, 0): bars on the centre line follow the
// arc, trimmed along it.
TEST(CalcLayout, BarsOfAnArcSpanFollowTheArc) {
    CalcBeamFixture f;
    BeamSpanModel& span = f.AddSpan(0, 6000);
    // A bulge is the tangent of a quarter of the arc's angle, so 1 gives 180 degrees: the 6000
    // chord is the diameter.
    span.centreLine[0].bulge = 1.0f;
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators.front().get();
    ASSERT_EQ(c->hasArc, 1);
    EXPECT_EQ(context->arcFlag, 1);
    EXPECT_NEAR(c->length, 3000 * std::acos(-1.0), 30.0) << "the arc divided into points";

    BarGroup group;
    group.kind = 1;
    BarRun run;
    BeamBar* bar = context->AdoptBar(
        NewRowBar(KindSpec::FromSpec(RebarSpec{3, 25}), 2, 4, c, sys::Point3d(0, 150, 3265), 0, c));
    // The trim must be set before the bars are laid, and the bar added before the run is copied
    // into the group.
    bar->startTrim = 1000;
    run.bars.push_back(bar);
    group.runs.push_back(run);
    c->LayBarsAlongSpan(group, c->length);
    ASSERT_GE(bar->vertices.size(), 2u);
    EXPECT_EQ(bar->bulges.size(), bar->vertices.size());
    EXPECT_TRUE(bar->HasArc());
    const sys::Point2d centre(3000, 0);
    for (const sys::Point3d& p : bar->vertices) {
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), 3000, 1e-6);
        EXPECT_DOUBLE_EQ(p.z, 3265);
    }
    // 1000 along the arc from its start: an angle of 1/3 radian.
    const sys::Point3d& first = bar->vertices.front();
    const double angle = std::atan2(first.y - centre.y, first.x - centre.x);
    // The untrimmed start lies at pi as seen from the centre; 1000 / 3000 leaves about 2.808. The
    // inner abs accepts an arc on either side of the chord.
    EXPECT_NEAR(std::abs(std::abs(angle) - std::acos(-1.0)), 1.0 / 3.0, 1e-6);
}

TEST(CalcLayout, TopRunsRegroupByRowKeepingThroughRunsFirst) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.AddSpan(0, 5700);
    f.ColumnAt(6000);
    f.AddSpan(6300, 12000);
    f.ColumnAt(12000);
    auto context = f.Context();
    BeamRebarCalculator* a = context->calculators[0].get();
    BeamRebarCalculator* b = context->calculators[1].get();
    auto run = [&](int code, BeamRebarCalculator* from, BeamRebarCalculator* to, std::uint32_t start,
                   std::uint32_t end) {
        BarRun r;
        r.code = code;
        r.bars.push_back(context->AdoptBar(
            NewRowBar(KindSpec::FromSpec(RebarSpec{3, 25}), start, end, from, sys::Point3d(), 0, to)));
        context->TopBars().runs.push_back(r);
        return r.bars[0];
    };
    // Added out of order on purpose. This run has the same row and end kinds as the through run,
    // so only its calculators, b to b instead of a to b, set it apart.
    BeamBar* second1 = run(1, b, b, 2, 4);
    BeamBar* row2 = run(2, a, a, 2, 2);
    BeamBar* through = run(1, a, b, 2, 4);
    BeamBar* first1 = run(1, a, a, 2, 2);
    context->RegroupBarRuns(true);
    const std::vector<BarRun>& runs = context->TopBars().runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].bars[0], through) << "row 1 first, the run through the beam at its head";
    EXPECT_EQ(runs[1].bars[0], first1);
    EXPECT_EQ(runs[2].bars[0], second1);
    EXPECT_EQ(runs[3].bars[0], row2);
}

} // namespace
} // namespace korvath
