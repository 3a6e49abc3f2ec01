#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/calculated_span_ends.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;
using testing::Rectangle;
using testing::SupportMemberDouble;

// Two spans meeting without a support, the second 100 lower: one group whose bar levels step
// once. The support rows stop at the step and nothing runs through the middle; the level
// change then finishes both ends there (code 7): the upper rows are pulled back and bent
// down into the lower span, the lower rows run on straight into the upper span's section.
TEST(CalcLevelSteps, GroupWhoseTopStepsOnceEndsItsRowsAtTheStep) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.AddSpan(0, 4000);
    f.AddSpan(4000, 9000);
    f.ColumnAt(9000);
    f.beam->spans[1].topNote.SetElevation(-100);
    auto context = f.Context();
    BeamRebarCalculator* owner = context->calculators[0].get();
    BeamRebarCalculator* member = context->calculators[1].get();
    ASSERT_EQ(member->owner, owner);
    testing::RunSetUpOnly(*context);
    EXPECT_EQ(owner->topLevelRuns.size(), 2u);
    EXPECT_EQ(member->topLevel, owner->topLevel - 100);
    EXPECT_EQ(member->topBarLevel, member->topLevel - owner->topCover - 4) << "the owner's covers";
    EXPECT_EQ(member->sideCover, owner->sideCover);
    EXPECT_TRUE(owner->topMidBars.runs.empty());
    ASSERT_FALSE(owner->topLeftBars.runs.empty());
    ASSERT_FALSE(owner->topRightBars.runs.empty());
    ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1), 0);
    for (const BeamBar* bar : owner->topLeftBars.runs[0].bars) {
        EXPECT_EQ(bar->endKind, 7u);
        ASSERT_EQ(bar->vertices.size(), 2u);
        EXPECT_NEAR(bar->vertices.back().x, 4000 - 25, 1e-6) << "the start span's rows end at the step";
        EXPECT_NEAR(bar->vertices.front().z, owner->topBarLevel - 6, 1e-6);
        // laE = 40d of C25 plus the height above the lower span's top, turned at its own bottom
        // bar level since the leg is deeper than the section.
        const int above = static_cast<int>(bar->vertices.back().z - member->topLevel);
        ASSERT_EQ(bar->endShape.header, 58);
        int first = 0;
        int second = 0;
        bar->endShape.SegmentLength(0, &first);
        bar->endShape.SegmentLength(1, &second);
        EXPECT_EQ(first + second, 1000 + above);
    }
    for (const BeamBar* bar : owner->topRightBars.runs[0].bars) {
        EXPECT_EQ(bar->startKind, 7u);
        EXPECT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarAtEndSupport));
        ASSERT_EQ(bar->vertices.size(), 2u);
        EXPECT_NEAR(bar->vertices.front().x, 4000 - 1000, 1e-6) << "on by laE into the upper span";
        EXPECT_EQ(bar->startShape.header, 0);
        EXPECT_GT(bar->vertices.back().x, 8700) << "anchored into the end column, past its face";
        EXPECT_NEAR(bar->vertices.front().z, member->topBarLevel - 6, 1e-6);
    }
    // No bar is shared between the start and the end groups (the groups are not linked).
    for (const BeamBar* a : owner->topLeftBars.runs[0].bars) {
        for (const BeamBar* b : owner->topRightBars.runs[0].bars)
            EXPECT_NE(a, b);
    }
}

TEST(CalcLevelSteps, SpanKindsAndSlabOfARoofFollowingBeam) {
    CalcBeamFixture f;
    ModuleBeamSettings().slabThickness = 120;
    f.AddSpan(-2000, -300);
    f.ColumnAt(0);
    f.AddSpan(300, 6000);
    auto context = f.Context();
    BeamRebarCalculator* tip = context->calculators[0].get();
    BeamRebarCalculator* last = context->calculators[1].get();
    tip->MarkSpanKinds();
    EXPECT_EQ(f.beam->spans[0].GetSpanKind(), SpanKind::LeftCantilever);
    EXPECT_EQ(f.beam->spans[1].GetSpanKind(), SpanKind::RightCantilever);

    // A slab of 150 over the span, its top at the beam's top.
    SupportMemberDouble& slab = f.scene.Add("CBanGouJian");
    slab.outlines = MemberOutlineList{Rectangle(-3000, -3000, 7000, 3000)};
    slab.solid =
        sys::Bound3d(sys::Point3d(-3000, -3000, f.kStorey - 150), sys::Point3d(7000, 3000, f.kStorey));
    BeamSupport& record = f.scene.Gather(slab);
    record.kind = kSupportSlab;
    last->FindSlabThickness();
    EXPECT_EQ(last->slabThickness, 150);
    f.beam->shapeMode = ZrdFoucs::kShapeTopProfile;
    last->FindSlabThickness();
    EXPECT_EQ(last->slabThickness, 120) << "a beam following a roof takes the setting";
}

// Classifying the spans for a drawing leaves the beam and its calculation as they were: no
// bars are laid for the later groups, and a span without bottom bars does not mark the
// beam's calculation incomplete, as the set-up step would. Every span's stale top line goes.
TEST(CalcLevelSteps, ClassifyingTheSpansLaysNoBarsAndMarksNothing) {
    CalcBeamFixture f;
    f.beam->notation.BottomBars = L"";
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(12000);
    f.AddSpan(300, 5700);
    BeamSpanModel& second = f.AddSpan(6300, 11700);
    auto context = f.Context();
    ASSERT_EQ(context->calculators.size(), 2u);
    second.topProfile = {{6300, 0, 3300}, {11700, 0, 3300}};
    const std::size_t bars = context->BarCount();
    context->calculators[0]->MarkSpanKinds();
    EXPECT_EQ(f.beam->spans[0].GetSpanKind(), SpanKind::Ordinary);
    EXPECT_EQ(f.beam->spans[1].GetSpanKind(), SpanKind::Ordinary);
    EXPECT_EQ(context->BarCount(), bars);
    EXPECT_TRUE(context->calculators[1]->bottomLeftBars.runs.empty());
    EXPECT_FALSE(f.beam->IsCalcIncomplete());
    EXPECT_TRUE(f.beam->spans[1].topProfile.empty());
}

// A beam never calculated, as the formwork edition has them, measured for its formwork: its
// spans are classified by their supports (columns at 0 and 6000, the second span running on
// free to 8000 is a right cantilever), and the level beam's stale top line goes.
TEST(CalcLevelSteps, AFormworkDrawingClassifiesTheSpansOfABeamNeverCalculated) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(300, 5700);
    BeamSpanModel& second = f.AddSpan(6300, 8000);
    second.topProfile = {{6300, 0, 3300}, {8000, 0, 3200}};
    ASSERT_EQ(f.beam->spans[0].GetSpanKind(), SpanKind::Unclassified);
    ASSERT_EQ(f.beam->spans[1].GetSpanKind(), SpanKind::Unclassified);
    const auto context = FormworkCalcContext(*f.beam, &f.scene.supports);
    ASSERT_EQ(context->calculators.size(), 2u);
    EXPECT_EQ(f.beam->spans[0].GetSpanKind(), SpanKind::Ordinary);
    EXPECT_EQ(f.beam->spans[1].GetSpanKind(), SpanKind::RightCantilever);
    EXPECT_TRUE(f.beam->spans[1].topProfile.empty());
}

TEST(CalcLevelSteps, CrossingItemsAreRecordedAlongTheBeam) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    std::vector<CrossingItem> items(2);
    items[0].points[0] = {4000, -1000};
    items[0].points[1] = {4000, 1000};
    items[1].points[0] = {1000, 1000};
    items[1].points[1] = {1000, -1000};
    auto context = std::make_unique<BeamCalcContext>(f.beam.get(), &f.scene.supports, 0, &items);
    ASSERT_EQ(context->crossingRecords.size(), 2u);
    const CrossingRecord& first = context->crossingRecords[0];
    EXPECT_DOUBLE_EQ(first.sideA.x, 1000) << "sorted along the beam";
    EXPECT_DOUBLE_EQ(first.sideA.y, 150);
    EXPECT_DOUBLE_EQ(first.sideB.y, -150);
    EXPECT_DOUBLE_EQ(std::abs(first.along.x - 1000), 150);
    EXPECT_DOUBLE_EQ(context->crossingRecords[1].sideA.x, 4000);
    EXPECT_NE(first.along.x - 1000, context->crossingRecords[1].along.x - 4000) << "opposite sides";
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(CalcLevelGaps, SlabsHoldingTheOutlineGiveTheirLevelGap) {
    testing::CalcBeamFixture f;
    f.AddSpan(0, 6000);
    auto makeSlab = [&](double x0, double x1, int bottom, int top) -> BeamSupport& {
        testing::SupportMemberDouble& slab = f.scene.Add("CBanGouJian");
        slab.outlines = MemberOutlineList{testing::Rectangle(x0, -3000, x1, 3000)};
        slab.solid = sys::Bound3d(sys::Point3d(x0, -3000, bottom), sys::Point3d(x1, 3000, top));
        BeamSupport& record = f.scene.Gather(slab);
        record.kind = kSupportSlab;
        return record;
    };
    makeSlab(-1000, 7000, 3180, 3300); // holds the outline: gap 120
    makeSlab(-1000, 7000, 2900, 3100); // 200 below the level: not looked at
    makeSlab(2000, 3000, 3000, 3298);  // inside neither way round: partly under the outline
    auto context = f.Context();
    const std::vector<sys::Point2d> outline = {{0, -150}, {6000, -150}, {6000, 150}, {0, 150}};
    int gap = 0;
    context->MaxLevelGap(&gap, outline, 3300);
    EXPECT_EQ(gap, 120);
    SupportPart unknown;
    unknown.top = 3300;
    EXPECT_EQ(LevelGap(unknown), 0) << "a level not known gives no gap";
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(CalcCantilevers, RightCantileverBarsRunFromTheSupportToTheTip) {
    testing::CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 5700);
    f.AddSpan(6300, 8000);
    f.beam->spans[1].supportNotes[0].SetText(L"3C22");
    auto context = f.Context();
    testing::RunSetUpOnly(*context);
    BeamRebarCalculator& tip = *context->calculators[1];
    EXPECT_EQ(f.beam->spans[1].GetSpanKind(), SpanKind::RightCantilever);
    EXPECT_EQ(tip.EndCondition(true), 3);
    ASSERT_EQ(tip.topLeftBars.runs.size(), 1u);
    ASSERT_EQ(tip.topLeftBars.runs[0].bars.size(), 3u);
    // The support bars over the column run on from the back span to the tip.
    ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1), 0);
    for (const BeamBar* bar : tip.topLeftBars.runs[0].bars) {
        EXPECT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarFreeEnd));
        EXPECT_EQ(bar->startCalc, context->calculators[0].get());
        ASSERT_EQ(bar->vertices.size(), 4u);
        EXPECT_NEAR(bar->vertices[2].x, 6300, 1e-6);
        EXPECT_NEAR(bar->vertices.back().x, 8000 - 25, 1e-6) << "the tip's cover";
    }
    ASSERT_EQ(tip.bottomLeftBars.runs.size(), 1u);
    EXPECT_EQ(tip.bottomLeftBars.runs[0].bars.size(), 4u) << "the beam's bottom bars";
    EXPECT_FALSE(f.beam->IsCalcIncomplete());
}

TEST(CalcCantilevers, SideBarsOfJoinedSpansSplitWhereTheirSpecChanges) {
    testing::CalcBeamFixture f;
    f.beam->notation.SideBars.SetCount(3, 12, 4, false);
    f.ColumnAt(0);
    f.AddSpan(0, 4000);
    f.AddSpan(4000, 9000);
    f.ColumnAt(9000);
    f.beam->spans[1].bottomNote.SideBars.SetCount(3, 14, 6, false);
    auto context = f.Context();
    BeamRebarCalculator* owner = context->calculators[0].get();
    ASSERT_EQ(context->calculators[1]->owner, owner);
    context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
    // Two runs of calculators, each with its two side runs, gathered by the owner.
    ASSERT_EQ(owner->sideBars.runs.size(), 4u);
    EXPECT_EQ(owner->sideBars.runs[0].bars.size(), 2u);
    EXPECT_EQ(owner->sideBars.runs[2].bars.size(), 3u);
    const BeamBar* first = owner->sideBars.runs[0].bars[0];
    const BeamBar* second = owner->sideBars.runs[2].bars[0];
    EXPECT_EQ(first->startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
    EXPECT_EQ(first->endKind, static_cast<std::uint32_t>(kBarAtLevelChange));
    EXPECT_EQ(second->startKind, static_cast<std::uint32_t>(kBarAtLevelChange));
    EXPECT_EQ(second->endKind, static_cast<std::uint32_t>(kBarAtEndSupport));
    EXPECT_EQ(second->kindSpec.spec.DiameterMm(), 14);
    EXPECT_TRUE(context->calculators[1]->sideBars.runs.empty()) << "a member hands its runs to its owner";
}

} // namespace
} // namespace korvath
