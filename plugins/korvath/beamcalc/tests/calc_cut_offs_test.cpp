/*
 * Checks how far top bars reach from a support into the span before they are cut. CutOffForRow
 * answers the distance for a row from the formulas in the module's settings, ComputeCutOffs puts
 * trims on the bars, and LayBarsAlongSpan turns the trims into vertices, so those last two have to
 * run in that order. The settings are global and are read when a distance is worked out, so a test
 * may set them after its context is built; the base fixture puts them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// A 6000 span between the faces of two columns (the centre line runs on into them).
struct SixMetreSpan : CalcBeamFixture {
    // As a member of the derived struct it is destroyed before the base's beam and supports, to
    // which it was given pointers.
    std::unique_ptr<BeamCalcContext> context;
    BeamRebarCalculator* calc = nullptr;

    explicit SixMetreSpan(int kind = kBeamKindKL) {
        beam->notation.Kind = static_cast<std::uint8_t>(kind);
        scene.Column(-600, -300, 0, 300, 0, kStorey);
        scene.Column(6000, -300, 6600, 300, 0, kStorey);
        // Drawn between the column centres, 6600 long; the calculator pulls the ends back to the
        // faces at 0 and 6000.
        AddSpan(-300, 6300);
        context = Context();
        calc = context->calculators.front().get();
    }

    // One top bar of the middle zone, laid from the start (x 0) to the end of the span.
    BeamBar* MiddleBar(BarGroup& group, std::uint32_t startCode, std::uint32_t endCode) {
        group.kind = 1;
        BarRun run;
        run.code = 1;
        // The bar goes to the context and the run keeps only the pointer, so a test's BarGroup
        // must not be used after its fixture is gone.
        BeamBar* bar = context->AdoptBar(NewRowBar(KindSpec::FromSpec(RebarSpec{3, 25}), startCode, endCode,
                                                   calc, sys::Point3d(0, 150, 3265), 0, calc));
        run.bars.push_back(bar);
        group.runs.push_back(run);
        return bar;
    }
};

TEST(CalcCutOffs, SpanEndsSnapOntoTheColumnFaces) {
    SixMetreSpan f;
    ASSERT_EQ(f.calc->centreLine.size(), 2u);
    EXPECT_DOUBLE_EQ(f.calc->centreLine.front().x, 0.0);
    EXPECT_DOUBLE_EQ(f.calc->centreLine.back().x, 6000.0);
    EXPECT_DOUBLE_EQ(f.calc->length, 6000.0);
    EXPECT_FALSE(IsFree(f.calc->leftEnd));
    EXPECT_FALSE(IsFree(f.calc->rightEnd));
}

struct CutOffCase {
    const char* formula;
    double start; // of the laid bar along x
    double end;
    double startTrim;
};

TEST(CalcCutOffs, MiddleBarRunsBetweenTheSupportCutOffs) {
    const CutOffCase cases[] = {
        {"2000", 2000, 4000, 2000},
        {"Ln/3", 2000, 4000, 2000},
        {"Ln/4", 1500, 4500, 1500},
        // Reaching across from both sides: the start is capped at the span.
        {"7000", 6000, 6000, 6000},
    };
    for (const CutOffCase& c : cases) {
        SCOPED_TRACE(c.formula);
        SixMetreSpan f;
        // Widens the text one char at a time, which is enough for these plain ASCII formulas.
        ModuleBeamSettings().firstRowExtension =
            std::wstring(c.formula, c.formula + std::char_traits<char>::length(c.formula));
        BarGroup group;
        BeamBar* bar = f.MiddleBar(group, kBarCutInSpan, kBarCutInSpan);
        // The last argument goes with the zone of the bars: 2 at the start support, 3 in the
        // middle, 4 at the end support. A middle bar leaves out what the support bars cover, so
        // Ln/3 of 6000 takes 2000 off each end and the bar runs from 2000 to 4000.
        f.calc->ComputeCutOffs(group, 1, 3);
        EXPECT_DOUBLE_EQ(bar->startTrim, c.startTrim);
        f.calc->LayBarsAlongSpan(group, f.calc->length);
        // For 7000 both vertices land on 6000: the bar shrinks to a point but keeps two vertices
        // and does not run backwards.
        ASSERT_EQ(bar->vertices.size(), 2u);
        EXPECT_NEAR(bar->vertices.front().x, c.start, 1e-9);
        EXPECT_NEAR(bar->vertices.back().x, c.end, 1e-9);
        EXPECT_DOUBLE_EQ(bar->vertices.front().z, 3265.0) << "the row's level stays";
    }
}

// Here the 2000 is the length kept, not the length cut away: the start bar covers 0 to 2000 and
// the end bar 4000 to 6000, which is just what a middle bar leaves free.
TEST(CalcCutOffs, SupportBarsReachTheirCutOffFromTheirSupport) {
    SixMetreSpan f;
    ModuleBeamSettings().firstRowExtension = L"2000";
    BarGroup start;
    BarGroup end;
    BeamBar* a = f.MiddleBar(start, kBarAtStartSupport, kBarAtStartSupport);
    BeamBar* b = f.MiddleBar(end, kBarAtEndSupport, kBarAtEndSupport);
    f.calc->ComputeCutOffs(start, 1, 2);
    f.calc->ComputeCutOffs(end, 1, 4);
    f.calc->LayBarsAlongSpan(start, f.calc->length);
    f.calc->LayBarsAlongSpan(end, f.calc->length);
    EXPECT_NEAR(a->vertices.front().x, 0, 1e-9);
    EXPECT_NEAR(a->vertices.back().x, 2000, 1e-9);
    EXPECT_NEAR(b->vertices.front().x, 4000, 1e-9);
    EXPECT_NEAR(b->vertices.back().x, 6000, 1e-9);
}

// By its codes alone the first bar would get a start trim of 2000, like the middle bar above.
// Status 1, or a start at a level change, makes ComputeCutOffs leave the start trim at 0.
TEST(CalcCutOffs, HandledBarsKeepTheirDistances) {
    SixMetreSpan f;
    ModuleBeamSettings().firstRowExtension = L"2000";
    BarGroup group;
    BeamBar* settled = f.MiddleBar(group, kBarCutInSpan, kBarCutInSpan);
    settled->status = 1;
    BarGroup stepped;
    BeamBar* atStep = f.MiddleBar(stepped, kBarAtLevelChange, kBarCutInSpan);
    f.calc->ComputeCutOffs(group, 1, 3);
    f.calc->ComputeCutOffs(stepped, 1, 3);
    EXPECT_EQ(settled->startTrim, 0.0);
    EXPECT_EQ(atStep->startTrim, 0.0);
}

// With lEnd at 1 an end support of an L beam takes a fifth of the clear span, 6000 / 5 = 1200, and
// the row's formula is passed over. The last argument picks the span's start (true) or end
// (false); a single span has end supports on both sides, so the two agree.
TEST(CalcCutOffs, SecondaryBeamEndsReachAFifthOfTheSpan) {
    SixMetreSpan f(kBeamKindL);
    ModuleBeamSettings().firstRowExtension = L"2000";
    ModuleBeamSettings().lEnd = 1;
    EXPECT_EQ(f.calc->CutOffForRow(1, 1, RebarSpec{3, 25}, true), 1200);
    EXPECT_EQ(f.calc->CutOffForRow(1, 1, RebarSpec{3, 25}, false), 1200);
    // Changed on the same calculator, which shows that the setting is looked up at each call and
    // not kept from the first.
    ModuleBeamSettings().lEnd = 0;
    EXPECT_EQ(f.calc->CutOffForRow(1, 1, RebarSpec{3, 25}, true), 2000);
}

TEST(CalcCutOffs, InnerSupportsOfSecondaryBeamsFollowTheRowRule) {
    CalcBeamFixture f;
    f.beam->notation.Kind = kBeamKindL;
    ModuleBeamSettings().firstRowExtension = L"ln/3";
    ModuleBeamSettings().secondRowExtension = L"ln/4";
    ModuleBeamSettings().lEnd = 1;
    // Spans of 6000 and 3000 between the faces of three columns.
    f.scene.Column(-600, -300, 0, 300, 0, f.kStorey);
    f.scene.Column(6000, -300, 6600, 300, 0, f.kStorey);
    f.scene.Column(9600, -300, 10200, 300, 0, f.kStorey);
    // The ends at 6100 and 6500 lie inside the middle column and snap to its faces at 6000 and
    // 6600, which leaves clear spans of 6000 and 9600 - 6600 = 3000.
    f.AddSpan(-300, 6100);
    f.AddSpan(6500, 9700);
    auto context = f.Context();
    BeamRebarCalculator* first = context->calculators[0].get();
    ASSERT_DOUBLE_EQ(first->length, 6000.0);
    ASSERT_DOUBLE_EQ(context->calculators[1]->length, 3000.0);
    EXPECT_EQ(first->CutOffForRow(1, 1, RebarSpec{3, 25}, true), 1200) << "the beam's end support";
    EXPECT_EQ(first->CutOffForRow(1, 1, RebarSpec{3, 25}, false), 2000) << "an inner support: ln/3 of 6000";
    EXPECT_EQ(first->CutOffForRow(2, 1, RebarSpec{3, 25}, false), 1500) << "second row: ln/4";
}

// For KZL the second row's own formula is not used; the two formulas differ so that the answer
// shows which one was read.
TEST(CalcCutOffs, FrameSupportBeamSecondRowsUseTheFirstRowRule) {
    SixMetreSpan f(kBeamKindKZL);
    ModuleBeamSettings().firstRowExtension = L"2000";
    ModuleBeamSettings().secondRowExtension = L"1000";
    EXPECT_EQ(f.calc->CutOffForRow(2, 1, RebarSpec{3, 25}, true), 2000);
}

// The span after a group of joined spans reaches by the whole group's length: the calculator
// before it is a member, whose own group length is 0.
TEST(CalcCutOffs, NeighbourLengthIsThatOfTheWholeGroupBefore) {
    CalcBeamFixture f;
    ModuleBeamSettings().firstRowExtension = L"ln/3";
    f.ColumnAt(0);
    f.AddSpan(0, 4000);
    f.AddSpan(4000, 9700);
    f.ColumnAt(10000);
    f.AddSpan(10300, 12300);
    f.ColumnAt(12600);
    auto context = f.Context();
    BeamRebarCalculator* last = context->calculators[2].get();
    ASSERT_EQ(context->calculators[1]->owner, context->calculators[0].get());
    ASSERT_DOUBLE_EQ(context->calculators[0]->GroupLength(), 9400.0);
    ASSERT_DOUBLE_EQ(last->length, 2000.0);
    // At the start the longer side is the group before, 9400 from 300 to 9700, and 9400 / 3 is
    // 3133 in whole numbers. Taking the member's 0 would leave only the span's own 2000 and give
    // 666, the same as at its far end.
    EXPECT_EQ(last->CutOffForRow(1, 1, RebarSpec{3, 25}, true), 9400 / 3);
    EXPECT_EQ(last->CutOffForRow(1, 1, RebarSpec{3, 25}, false), 2000 / 3);
}

// The default rules for the top support bars, against the hand working: KL over two spans
// of clear 6000 and 4500 between columns 600 deep.
//   middle support: ln = the larger clear span = max(6000, 4500) = 6000;
//     first row ln/3 = 2000 into each span, second row ln/4 = 1500 into each span;
//   end supports: ln = the span's own clear span: 6000/3 = 2000 and 4500/3 = 1500.
TEST(CalcCutOffs, TheDefaultRulesReachAThirdAndAQuarterOfTheLargerSpan) {
    CalcBeamFixture f;
    const BeamSettings defaults;
    // Both formulas come from a newly built BeamSettings, so the numbers below do not depend on
    // what the module holds when the test starts, and a changed default shows up here.
    ModuleBeamSettings().firstRowExtension = defaults.firstRowExtension;
    ModuleBeamSettings().secondRowExtension = defaults.secondRowExtension;
    f.ColumnAt(0);
    // These spans are drawn from face to face, so the drawn and the clear lengths agree.
    f.AddSpan(300, 6300);
    f.ColumnAt(6600);
    f.AddSpan(6900, 11400);
    f.ColumnAt(11700);
    auto context = f.Context();
    ASSERT_EQ(context->calculators.size(), 2u);
    BeamRebarCalculator& first = *context->calculators[0];
    BeamRebarCalculator& second = *context->calculators[1];
    ASSERT_DOUBLE_EQ(first.GroupLength(), 6000.0);
    ASSERT_DOUBLE_EQ(second.GroupLength(), 4500.0);
    const RebarSpec c25{3, 25};
    EXPECT_EQ(first.CutOffForRow(1, 1, c25, true), 2000);
    EXPECT_EQ(first.CutOffForRow(1, 1, c25, false), 2000);
    // The shorter span reaches 2000 at its start, not 4500 / 3 = 1500: both sides of a support go
    // by the larger span, so the bars over it reach equally far each way.
    EXPECT_EQ(second.CutOffForRow(1, 1, c25, true), 2000);
    EXPECT_EQ(second.CutOffForRow(1, 1, c25, false), 1500);
    EXPECT_EQ(first.CutOffForRow(2, 1, c25, false), 1500);
    EXPECT_EQ(second.CutOffForRow(2, 1, c25, true), 1500);
}

} // namespace
} // namespace korvath
