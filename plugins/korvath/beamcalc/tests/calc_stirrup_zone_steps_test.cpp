#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/recompute_group.h"
#include "plugins/korvath/beamcalc/stirrup_positions.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "plugins/korvath/notation/haunch_spec.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

BarRun RowOf(std::size_t bars) {
    BarRun run;
    run.bars.assign(bars, nullptr);
    return run;
}

TEST(CalcStirrupZoneSteps, ReferenceBarCountBySource) {
    struct Case {
        int reference;
        int legs;
        int start;
        int expected;
    };
    // Top: left 4, right 6, middle 5; bottom: left 7.
    const Case cases[] = {
        {1, 4, 0, 6}, // largest first top row
        {2, 4, 0, 7}, // the bottom rows count too
        {0, 4, 5, 5}, // no source: the caller's count stays
        {1, 8, 0, 0}, // fewer bars than legs
        {0, 4, 0, 0}, // zero stays zero
    };
    const BeamSettings saved = ModuleBeamSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.reference << "/" << c.legs);
        ModuleBeamSettings().innerStirrupMode = static_cast<std::uint8_t>(c.reference);
        BeamRebarCalculator calc;
        calc.topLeftBars.runs.push_back(RowOf(4));
        calc.topRightBars.runs.push_back(RowOf(6));
        calc.topMidBars.runs.push_back(RowOf(5));
        calc.bottomLeftBars.runs.push_back(RowOf(7));
        int count = c.start;
        calc.ReferenceBarCount(c.legs, count);
        EXPECT_EQ(count, c.expected);
    }
    ModuleBeamSettings() = saved;
}

TEST(CalcStirrupZoneSteps, RebuildFromTheStoredZones) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators.front().get();
    c->SetUp();
    c->BuildStirrupZones();
    const std::vector<CalcStirrupZone> built = c->stirrupZones;
    ASSERT_EQ(built.size(), 3u);
    c->RebuildStirrupZones();
    ASSERT_EQ(c->stirrupZones.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c->stirrupZones[i].start, built[i].start);
        EXPECT_EQ(c->stirrupZones[i].length, built[i].length);
        EXPECT_EQ(c->stirrupZones[i].kind, built[i].kind);
        EXPECT_EQ(c->stirrupZones[i].spacing, built[i].spacing);
        EXPECT_EQ(c->stirrupZones[i].group, built[i].group);
    }

    // An edited store: a haunch zone and a run-on zone come back as their calculator kinds.
    BeamSpanModel& span = f.beam->spans[0];
    span.stirrupZoneStart = -200;
    span.stirrupZones.insert(span.stirrupZones.begin(), StirrupZone{8, 200, 100, 0, 0});
    span.stirrupZones[1].kind = 4;
    c->RebuildStirrupZones();
    ASSERT_EQ(c->stirrupZones.size(), 4u);
    EXPECT_EQ(c->stirrupZones[0].kind, CalcStirrupZone::kRunOn);
    EXPECT_EQ(c->stirrupZones[0].start, -200);
    EXPECT_EQ(c->stirrupZones[1].kind, CalcStirrupZone::kHaunch);
    EXPECT_EQ(c->stirrupZones[1].start, 0);
    EXPECT_EQ(c->stirrupZones[1].group, 1);
}

TEST(CalcStirrupZoneSteps, ExtraRangesAlongTheBeamAxis) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators.front().get();
    c->SetUp();
    c->BuildStirrupZones();
    const std::size_t before = c->stirrupZones.size();
    c->MarkExtraRange(c->station.start - 100, 200, false);
    EXPECT_EQ(c->stirrupZones.size(), before) << "a start before the group is ignored";
    c->MarkExtraRange(c->station.start + 2000, 300, false);
    bool found = false;
    for (const CalcStirrupZone& z : c->stirrupZones)
        if (z.kind == CalcStirrupZone::kExtraRange) {
            found = true;
            EXPECT_EQ(z.start, 2000);
            EXPECT_EQ(z.length, 300);
        }
    EXPECT_TRUE(found);
}

TEST(CalcStirrupZoneSteps, TiesAlternateBetweenStaggeredSets) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators.front().get();
    c->SetUp();
    c->BuildStirrupZones();
    // Two side-bar rows; the tie spec has no spacing, so ties stand 2 x 200 apart.
    c->sideBars.runs.push_back(BarRun{});
    c->sideBarOffsets = {150, 300};
    c->sideBarTies.runs.clear();
    c->CreateTransverseBars(nullptr, 0);
    ASSERT_EQ(c->sideBarTies.runs.size(), 1u) << "no partitions: one run";
    const BarRun& run = c->sideBarTies.runs.front();
    EXPECT_EQ(run.code, 1);
    ASSERT_GE(run.bars.size(), 4u);
    std::vector<double> row0;
    std::vector<double> row1;
    const double top = run.bars.front()->vertices.front().z;
    for (const BeamBar* bar : run.bars) {
        ASSERT_EQ(bar->vertices.size(), 2u);
        EXPECT_NEAR(bar->vertices[1].y - bar->vertices[0].y, 250.0, 1e-6) << "300 less the covers, across";
        EXPECT_EQ(std::abs(bar->startShape.SegmentTurn(0)), 135);
        (std::abs(bar->vertices.front().z - top) < 1.0 ? row0 : row1).push_back(bar->vertices.front().x);
    }
    ASSERT_GE(row0.size(), 2u);
    ASSERT_GE(row1.size(), 2u);
    for (std::size_t i = 1; i < row0.size(); ++i)
        EXPECT_GE(row0[i] - row0[i - 1], 395.0);
    // The second row is the other set: it never shares a position with the first.
    for (double x : row1)
        for (double y : row0)
            EXPECT_GT(std::abs(x - y), 1.0);
}

// The tie length by hand (22G101-1, a 300 wide beam, side cover 25 to the stirrups' outer
// faces, ties of the dense stirrup spec C8 since the tie rule is empty):
//   ties round the main bars ("拉主筋"): 300 - 2 x 25 = 250;
//   ties round the stirrups ("拉箍筋"): 300 - 2 x 25 + 2 x 8 = 266, rounded up to 10: 270.
TEST(CalcStirrupZoneSteps, TieLengthFollowsWhatTheTiesHoldOn) {
    for (const bool roundStirrups : {false, true}) {
        SCOPED_TRACE(roundStirrups);
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
        ModuleBeamSettings().SetTieOption1(roundStirrups);
        auto context = f.Context();
        BeamRebarCalculator* c = context->calculators.front().get();
        c->SetUp();
        c->BuildStirrupZones();
        c->sideBars.runs.push_back(BarRun{});
        c->sideBarOffsets = {150};
        c->sideBarTies.runs.clear();
        c->CreateTransverseBars(nullptr, 0);
        ASSERT_FALSE(c->sideBarTies.runs.empty());
        for (const BeamBar* bar : c->sideBarTies.runs.front().bars) {
            ASSERT_EQ(bar->vertices.size(), 2u);
            EXPECT_NEAR(bar->vertices[1].y - bar->vertices[0].y, roundStirrups ? 270.0 : 250.0, 1e-6);
            EXPECT_EQ(bar->kindSpec.spec, (RebarSpec{3, 8}));
        }
    }
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// The editor changed the stored zones: the recalculation keeps them and counts the stirrups
// in them; the extra ranges given replace the span's.
TEST(CalcStirrupZoneSteps, RecomputeKeepsTheEditedZones) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators.front().get();
    c->SetUp();
    c->BuildStirrupZones();
    BeamSpanModel& span = f.beam->spans[0];
    ASSERT_EQ(span.stirrupZones.size(), 3u);
    // A shorter start zone and a longer middle one.
    span.stirrupZones[0].length -= 300;
    span.stirrupZones[1].length += 300;
    const std::vector<StirrupZone> edited = span.stirrupZones;
    std::vector<std::vector<BeamSpanModel::ExtraStirrupRange>> extra(1);
    extra[0].push_back({2000, 300});
    EXPECT_EQ(RecomputeGroup(*context, 0, 77, &extra), c);
    ASSERT_EQ(span.stirrupZones.size(), edited.size());
    for (std::size_t i = 0; i < edited.size(); ++i) {
        EXPECT_EQ(span.stirrupZones[i].length, edited[i].length);
        EXPECT_EQ(span.stirrupZones[i].kind, edited[i].kind);
    }
    EXPECT_EQ(span.stirrupZones[0].stirrupCount, 7) << "600 at spacing 100 from 50";
    EXPECT_EQ(span.extraStirrupRanges, extra[0]);
    EXPECT_EQ(c->singleGroup, 0);
    bool marked = false;
    for (const CalcStirrupZone& z : c->stirrupZones)
        marked = marked || (z.kind == CalcStirrupZone::kExtraRange && z.start == 2000);
    EXPECT_TRUE(marked);
    EXPECT_EQ(RecomputeGroup(*context, 5, 77, nullptr), nullptr);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// A span whose stirrups run on 200 into the start support: a kind-7 zone in front, the
// stored zones start 200 before the span and the stirrup path with them.
TEST(CalcStirrupZoneSteps, RunOnIntoTheStartSupport) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators.front().get();
    c->SetUp();
    BeamSpanModel& span = f.beam->spans[0];
    span.startExtension = 200;
    c->startSupportHolds = 1;
    ModuleBeamSettings().topFloorLLStirrupSpacing = 150;
    c->BuildStirrupZones();
    ASSERT_EQ(c->stirrupZones.size(), 4u);
    EXPECT_EQ(c->stirrupZones[0].kind, CalcStirrupZone::kRunOn);
    EXPECT_EQ(c->stirrupZones[0].start, -200);
    EXPECT_EQ(c->stirrupZones[0].length, 200);
    EXPECT_EQ(c->stirrupZones[0].spacing, 150);
    EXPECT_EQ(span.stirrupZoneStart, -200);
    ASSERT_EQ(span.stirrupZones.size(), 4u);
    EXPECT_EQ(span.stirrupZones[0].kind, 8);
    EXPECT_EQ(span.stirrupZones[0].legs, 0);

    // The span runs between the column faces at 300 and 5700.
    std::vector<sys::Point3d> path;
    BuildStirrupPath(*c, path);
    ASSERT_GE(path.size(), 2u);
    EXPECT_NEAR(path.front().x, 100.0, 1e-6);
    EXPECT_NEAR(path.back().x, 5700.0, 1e-6) << "the path is as long as the zones";
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Haunches at both columns: haunch zones at the ends (the haunch dense length is 0 by
// default, so no dense zone beside them), counted with the stirrups laid in them.
TEST(CalcStirrupZoneSteps, HaunchZonesAtBothEnds) {
    CalcBeamFixture f;
    notation::HaunchSpec haunch;
    haunch.length = 500;
    haunch.height = 250;
    haunch.bars.spec = RebarSpec{3, 25};
    haunch.bars.number = 4;
    f.beam->notation.Haunch = haunch;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators.front().get();
    c->SetUp();
    c->BuildStirrupZones();
    BeamSpanModel& span = f.beam->spans[0];
    std::vector<int> kinds;
    for (const StirrupZone& z : span.stirrupZones)
        kinds.push_back(z.kind);
    ASSERT_EQ(kinds, (std::vector<int>{4, 0, 4}));
    EXPECT_EQ(c->stirrupZones.front().kind, CalcStirrupZone::kHaunch);
    EXPECT_EQ(c->stirrupZones.front().length, 500);
    EXPECT_EQ(c->stirrupZones.back().start, 4900);
    c->CreateTransverseBars(nullptr, 0);
    for (const StirrupZone& z : span.stirrupZones)
        EXPECT_GT(z.stirrupCount, 0) << static_cast<int>(z.kind);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Two spans joined at one level and one section make a group of one stirrup run: its zones
// are the dense ends and the normal middle, and a rebuild from the store gives them back as
// they were built, the dense ends dense with the dense spec, not as zones of a run.
TEST(CalcStirrupZoneSteps, OneLevelGroupRebuildsItsDenseEnds) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 6000);
    f.AddSpan(6000, 12000);
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators.front().get();
    ASSERT_EQ(c->members.size(), 1u) << "the spans form one group";
    c->SetUp();
    ASSERT_LE(c->topLevelRuns.size(), 1u);
    ASSERT_LE(c->bottomLevelRuns.size(), 1u);
    c->BuildStirrupZones();
    const std::vector<CalcStirrupZone> built = c->stirrupZones;
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0].kind, CalcStirrupZone::kDense);
    EXPECT_EQ(built[2].kind, CalcStirrupZone::kDense);
    c->RebuildStirrupZones();
    EXPECT_TRUE(c->stirrupRuns.empty());
    ASSERT_EQ(c->stirrupZones.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c->stirrupZones[i].start, built[i].start);
        EXPECT_EQ(c->stirrupZones[i].length, built[i].length);
        EXPECT_EQ(c->stirrupZones[i].kind, built[i].kind);
        EXPECT_EQ(c->stirrupZones[i].group, built[i].group);
    }
}

// Two spans joined without a support between them, the second deeper: the group splits into
// two stirrup runs, one zone each, marked with the run index.
TEST(CalcStirrupZoneSteps, SplitGroupGivesOneZonePerRun) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(12000);
    f.AddSpan(0, 6000);
    f.AddSpan(6000, 12000).bottomNote.Section.Set(300, 700);
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators.front().get();
    ASSERT_EQ(c->members.size(), 1u) << "the spans form one group";
    c->SetUp();
    ASSERT_TRUE(c->topLevelRuns.size() > 1 || c->bottomLevelRuns.size() > 1);
    c->BuildStirrupZones();
    ASSERT_EQ(c->stirrupRuns.size(), 2u);
    ASSERT_EQ(c->stirrupZones.size(), 2u);
    EXPECT_EQ(c->stirrupZones[0].group, CalcStirrupZone::RunGroup(0));
    EXPECT_EQ(c->stirrupZones[1].group, CalcStirrupZone::RunGroup(1));
    EXPECT_LT(c->stirrupZones[0].group, 0);
    EXPECT_EQ(c->stirrupZones[1].start, c->stirrupZones[0].length);
    EXPECT_EQ(c->stirrupZones[0].spacing, 100) << "a run's zone takes its dense spacing";
    EXPECT_EQ(f.beam->spans[0].stirrupZones.size(), 2u);

    // Rebuilt from the store, the zones find their runs again.
    c->RebuildStirrupZones();
    ASSERT_EQ(c->stirrupZones.size(), 2u);
    EXPECT_EQ(c->stirrupZones[1].group, CalcStirrupZone::RunGroup(1));

    // The stirrups of both runs are laid along the whole group and counted per run.
    c->BuildStirrupZones();
    c->CreateTransverseBars(nullptr, 0);
    const std::vector<StirrupZone>& stored = f.beam->spans[0].stirrupZones;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_GT(stored[0].stirrupCount, 40);
    EXPECT_GT(stored[1].stirrupCount, 40);
}

} // namespace
} // namespace korvath
