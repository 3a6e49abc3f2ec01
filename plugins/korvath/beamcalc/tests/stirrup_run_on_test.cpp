/*
 * Checks how far stirrups run on past the ends of a span and which side bar depths are gathered
 * for ties. Bars are placed by hand into a calculator's runs, then ComputeStirrupRunOn writes its
 * result into the span models of the beam, and CollectSideBarOffsets into the calculators. Both
 * may change more than the calculator they are called on: the neighbour across a narrow gap, or
 * the other spans of a group. Bars, end kinds, preset extensions and the foundation flag must
 * therefore be in place before the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// In these tests start kind 2 and end kind 4 mark an anchored end, and 3 one that is not anchored.
BeamBar* TopBar(BeamCalcContext& context, BeamRebarCalculator* calc, std::vector<sys::Point3d> points,
                int diameter, std::uint32_t startKind, std::uint32_t endKind) {
    // The context adopts the bar and the runs keep only the raw pointer, so the context has to
    // outlive them. The cast is needed because braces reject narrowing an int; a diameter above
    // 255 would wrap.
    BeamBar* bar = context.AdoptBar(
        NewShapeBar(RebarSpec{3, static_cast<std::uint8_t>(diameter)}, calc, std::move(points), 0));
    bar->startKind = startKind;
    bar->endKind = endKind;
    return bar;
}

// Code 2 marks a run shared by a group of spans; the default 1 is a run of the calculator's own.
void AddRun(BarGroup& group, std::vector<BeamBar*> bars, int code = 1) {
    BarRun run;
    run.code = code;
    run.bars = std::move(bars);
    group.runs.push_back(std::move(run));
}

// One 6000 span between 600 columns at x 0 and 6600 (faces at 300 and 6300).
struct OneSpan {
    // Declared before the context so that it is destroyed after it, as members go in reverse
    // order. The calc pointer refers into the context and is valid only as long as that is.
    CalcBeamFixture f;
    std::unique_ptr<BeamCalcContext> context;
    BeamRebarCalculator* calc = nullptr;
    OneSpan() {
        f.ColumnAt(0);
        f.ColumnAt(6600);
        f.AddSpan(300, 6300);
        context = f.Context();
        calc = context->calculators.front().get();
    }
    // The extensions are read from the beam's own span model, which is where ComputeStirrupRunOn
    // stores them.
    BeamSpanModel& Span() { return f.beam->spans.front(); }
};

TEST(StirrupRunOn, RunOnIsTheStraightAnchorageOfTheThickestAnchoredTopBarOrWhatTheBarReaches) {
    // The fake rules give laE = 40d: 1000 for C25, 800 for C20.
    OneSpan s;
    BeamRebarCalculator& c = *s.calc;
    const double z = 565;
    // At 40d the C20 would give 800 and the C28 1120, so 1000 shows that the C25 was chosen: not
    // the first bar, nor the thickest regardless of anchorage. None of these bars is anchored at
    // its end, so the end value has to come from the right bars.
    AddRun(c.topMidBars,
           {TopBar(*s.context, &c, {sys::Point3d(-100, 0, z), sys::Point3d(3000, 0, z)}, 20, 2, 3),
            TopBar(*s.context, &c, {sys::Point3d(-200, 0, z), sys::Point3d(3000, 0, z)}, 25, 2, 3),
            TopBar(*s.context, &c, {sys::Point3d(-290, 0, z), sys::Point3d(3000, 0, z)}, 28, 3, 3)});
    AddRun(c.topRightBars,
           {TopBar(*s.context, &c, {sys::Point3d(4000, 0, z), sys::Point3d(6500, 0, z)}, 25, 3, 4)});
    c.ComputeStirrupRunOn();
    // Start: the C25 (the C28 is not anchored there) reaches 3200 past its inner point:
    // the anchorage holds. End: its 2500 long last segment is longer than 1000 too.
    EXPECT_EQ(s.Span().startExtension, 1000);
    EXPECT_EQ(s.Span().endExtension, 1000);

    OneSpan t;
    BeamRebarCalculator& d = *t.calc;
    // A bar whose first segment is shorter than the anchorage runs on by that segment.
    AddRun(d.topMidBars,
           {TopBar(*t.context, &d,
                   {sys::Point3d(-200, 0, z), sys::Point3d(400, 0, z), sys::Point3d(3000, 0, z)}, 25, 2, 3)});
    // The first segment runs from -200 to 400, which is 600 and less than the 1000 of a C25, so
    // the smaller value wins. The later segment does not count towards it.
    d.ComputeStirrupRunOn();
    EXPECT_EQ(t.Span().startExtension, 600);
    EXPECT_EQ(t.Span().endExtension, 0) << "no bar anchored at the end";
}

TEST(StirrupRunOn, ASupportFoundAlongTheProbeTakesTheEndCoverOff) {
    OneSpan s;
    BeamRebarCalculator& c = *s.calc;
    // The probe starts at the centre line's second point, 400 from the column face, and
    // runs back through the column.
    c.centreLine = {sys::Point2d(300, 0), sys::Point2d(700, 0), sys::Point2d(6300, 0)};
    const double z = 565;
    // This is the bar that gave 600 in the test above; with the support found, the result must
    // drop by exactly the cover.
    AddRun(c.topMidBars, {TopBar(*s.context, &c,
                                 {sys::Point3d(-200, 0, z), sys::Point3d(400, 0, z), sys::Point3d(3000, 0, z)},
                                 25, 2, 3)});
    c.ComputeStirrupRunOn();
    // 600 reached, less the large end cover (50) of a support deeper than the end cover.
    EXPECT_EQ(s.Span().startExtension, 550);
}

TEST(StirrupRunOn, EndsWithoutAnchoredBarsAndFoundationBeamsKeepTheirRunOn) {
    for (const bool foundation : {false, true}) {
        SCOPED_TRACE(foundation ? "foundation beam" : "no anchored bar");
        OneSpan s;
        // Values other than 0 are preset so that an end left alone can be told from one reset to
        // 0. On the foundation beam the bar is anchored and would otherwise give 1000 at the
        // start.
        s.Span().startExtension = 120;
        s.Span().endExtension = 130;
        BeamRebarCalculator& c = *s.calc;
        const std::uint32_t startKind = foundation ? 2 : 3;
        AddRun(c.topMidBars, {TopBar(*s.context, &c, {sys::Point3d(-200, 0, 565), sys::Point3d(3000, 0, 565)},
                                     25, startKind, 3)});
        s.context->isFoundationBeam = foundation ? 1 : 0;
        c.ComputeStirrupRunOn();
        EXPECT_EQ(s.Span().startExtension, 120);
        EXPECT_EQ(s.Span().endExtension, 130);
    }
}

// The expected values fit (gap - 100) / 2 for each side once the two requests no longer fit: 300
// gives 100, and 60 would give -20, which becomes 0. At 600 the 400 asked for fits, so both ends
// keep their 200 and stay open.
TEST(StirrupRunOn, CollinearSpansShareANarrowGap) {
    struct Case {
        const char* name;
        double gap;
        int extension; // of both ends at the gap
        bool closed;
    };
    const Case cases[] = {
        {"300 apart, 200 + 200 asked", 300, 100, true},
        {"600 apart, 400 asked", 600, 200, false},
        // A gap below 100 would give a negative run-on: none.
        {"60 apart", 60, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CalcBeamFixture f;
        f.AddSpan(0, 6000);
        f.AddSpan(6000 + k.gap, 12000);
        auto context = f.Context();
        ASSERT_EQ(context->calculators.size(), 2u);
        BeamRebarCalculator* a = context->calculators[0].get();
        BeamRebarCalculator* b = context->calculators[1].get();
        ASSERT_EQ(b->owner, nullptr) << "two groups";
        f.beam->spans[0].endExtension = 200;
        f.beam->spans[1].startExtension = 200;
        // Only the left calculator is run, yet the right span's extension and open flag are
        // checked too: the call settles both sides of the gap.
        a->ComputeStirrupRunOn();
        EXPECT_EQ(f.beam->spans[0].endExtension, k.extension);
        EXPECT_EQ(f.beam->spans[1].startExtension, k.extension);
        EXPECT_EQ(a->endExtensionOpen, k.closed ? 0 : 1);
        EXPECT_EQ(b->startExtensionOpen, k.closed ? 0 : 1);
    }
}

TEST(SideBarOffsets, DepthsOfTheFirstSideRowBelowTheTop) {
    OneSpan s;
    BeamRebarCalculator& c = *s.calc;
    const int top = c.topLevel;
    // A leftover value, to show that collecting replaces the list even when there are no side
    // bars.
    c.sideBarOffsets = {7};
    c.CollectSideBarOffsets();
    EXPECT_TRUE(c.sideBarOffsets.empty()) << "no side bars";

    AddRun(
        c.sideBars,
        {TopBar(*s.context, &c, {sys::Point3d(0, 0, top - 200.6), sys::Point3d(6000, 0, top - 200.6)}, 12, 2,
                4),
         TopBar(*s.context, &c, {sys::Point3d(0, 0, top - 400), sys::Point3d(6000, 0, top - 400)}, 12, 5, 4),
         TopBar(*s.context, &c, {sys::Point3d(0, 0, top - 350), sys::Point3d(6000, 0, top - 350)}, 12, 2,
                4)});
    AddRun(c.sideBars, {TopBar(*s.context, &c,
                               {sys::Point3d(0, 0, top - 100), sys::Point3d(6000, 0, top - 100)}, 12, 2, 4)});
    c.CollectSideBarOffsets();
    // With a top level of 600, for instance, the first bar lies at 399.4, cut to 399, and 399 -
    // 600 is -201; cutting the difference instead would give -200. The bar at -400 is dropped for
    // its start code, the one at -100 for being in the second run.
    EXPECT_EQ(c.sideBarOffsets, (std::vector<int>{-201, -350}))
        << "z truncated first; the first run only; start code 5 takes no tie";
}

TEST(SideBarOffsets, AGroupRunServesTheSpansItCrosses) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.AddSpan(300, 4000);
    f.AddSpan(4000, 8000);
    f.AddSpan(8000, 11700);
    f.ColumnAt(12000);
    auto context = f.Context();
    ASSERT_EQ(context->calculators.size(), 3u);
    BeamRebarCalculator* first = context->calculators[0].get();
    BeamRebarCalculator* second = context->calculators[1].get();
    BeamRebarCalculator* third = context->calculators[2].get();
    ASSERT_EQ(first->members.size(), 2u) << "spans meeting without a support form one group";
    const double top = second->topLevel;
    BeamBar* bar = TopBar(*context, second,
                          {sys::Point3d(4000, 0, top - 300), sys::Point3d(11000, 0, top - 300)}, 12, 2, 4);
    // TopBar sets only the calculator where the bar begins. The end calculator tells how far the
    // bar reaches, and the third span gets its offset from it.
    bar->endCalc = third;
    AddRun(first->sideBars, {bar}, 2);
    AddRun(first->sideBars,
           {TopBar(*context, first, {sys::Point3d(300, 0, top - 100), sys::Point3d(11000, 0, top - 100)}, 12,
                   2, 4)},
           1);
    // Called on the first calculator alone, which holds the runs for the group, this also fills
    // the lists of the second and third. The first span lies before the bar's start at 4000 and
    // gets nothing from it.
    first->CollectSideBarOffsets();
    EXPECT_TRUE(first->sideBarOffsets.empty()) << "its run is not a group run";
    EXPECT_EQ(second->sideBarOffsets, (std::vector<int>{-300}));
    EXPECT_EQ(third->sideBarOffsets, (std::vector<int>{-300}));
}

} // namespace
} // namespace korvath
