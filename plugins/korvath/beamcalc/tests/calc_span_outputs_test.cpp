/*
 * Checks results that the beam calculation leaves for other code: formwork pieces cut where a
 * column's concrete is stronger, the widest bar rows, haunch bars with the marks on their span's
 * ends, and the supports cached for a floor. Where a context is needed, notation, columns and
 * spans are set first, because Context() makes the calculators from them. One haunch test then
 * runs the set-up step, while the joining test puts hand-made bars into the calculators instead.
 * The floor caches belong to the module and not to a fixture, so their test clears them before and
 * after.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "plugins/korvath/beam/span_joint_zone_solids.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/calculated_span_ends.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "plugins/korvath/notation/haunch_spec.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// What the calculation context gives the span solids: only a column of stronger concrete
// than the beam's takes the end of the span next to it.
TEST(CalcSpanOutputs, JointZoneAtTheStrongerColumnOnly) {
    CalcBeamFixture f;
    const int beamGrade = f.beam->ConcreteGrade();
    BeamSupport& strong = f.ColumnAt(0);
    BeamSupport& same = f.ColumnAt(6000);
    strong.entity->SetHandle(21);
    same.entity->SetHandle(22);
    strong.concreteGrade = static_cast<unsigned>(beamGrade + 10);
    same.concreteGrade = static_cast<unsigned>(beamGrade);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    const ContextSpanEnds ends(*context);
    BeamSpanModel& span = f.beam->spans[0];
    BuildJointZoneSolids(span, f.beam.get(), &ends, 0);
    ASSERT_EQ(span.formworkPieces.size(), 2u) << "the start piece and the rest";
    EXPECT_EQ(span.formworkPieces[0].ownerId, 21u);
    EXPECT_EQ(span.formworkPieces[1].ownerId, 0u);

    // Neither the context nor the ends object is rebuilt, so the new grade counts only if it is
    // read from the support while the solids are built. Both columns now exceed the beam's grade,
    // by 10 and 20, which gives an end piece, a start piece and the rest. A total of 3, not 5,
    // also shows that a build replaces the earlier pieces.
    same.concreteGrade = static_cast<unsigned>(beamGrade + 20);
    BuildJointZoneSolids(span, f.beam.get(), &ends, 0);
    ASSERT_EQ(span.formworkPieces.size(), 3u);
    EXPECT_EQ(span.formworkPieces[0].ownerId, 22u) << "the end piece first";

    BuildJointZoneSolids(span, f.beam.get(), &ends, 1);
    EXPECT_TRUE(span.formworkPieces.empty()) << "no calculator for that span";
}

// Per row, the most bars over all spans' support and middle texts, and the width there.
TEST(CalcSpanOutputs, RowExtentsKeepTheWidestRowOfEachRowNumber) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(12000);
    f.AddSpan(0, 6000);
    f.AddSpan(6000, 12000);
    f.beam->spans[0].supportNotes[0].SetText(L"4C25/2C22");
    f.beam->spans[1].bottomNote.Section.Set(350, 600);
    f.beam->spans[1].supportNotes[2].SetText(L"5C25 5/2");
    auto context = f.Context();
    std::vector<double> extents;
    f.beam->CollectRowExtents(context.get(), 1, &extents);
    // The list holds pairs of bar count and width, one pair per row number. Row 1 takes the second
    // span's 5 bars at 350 over the first span's 4 at 300; row 2 has 2 bars at the first span's
    // 300.
    EXPECT_EQ(extents, (std::vector<double>{5, 350, 2, 300}));
    // The same vector is passed again and comes back with the bottom row alone, so the call must
    // drop what it held.
    f.beam->CollectRowExtents(context.get(), 2, &extents);
    EXPECT_EQ(extents, (std::vector<double>{4, 300}));
}

TEST(CalcSpanOutputs, HaunchesAtColumnsMarkTheSpanEnds) {
    struct Case {
        const char* name;
        double end; // of the span, which starts at 0
        int bars;   // haunch runs built
        bool start;
        bool finish;
    };
    const Case cases[] = {
        {"long span", 6000, 2, true, true},
        {"span shorter than the haunch", 400, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        notation::HaunchSpec haunch;
        haunch.length = 500;
        haunch.height = 250;
        haunch.bars.spec = RebarSpec{3, 25};
        haunch.bars.number = 4;
        f.beam->notation.Haunch = haunch;
        // The columns are placed by their faces, at x 0 and c.end, so the clear span is exactly
        // 6000 or 400. The second is less than the haunch length of 500.
        f.scene.Column(-600, -300, 0, 300, 0, f.kStorey);
        f.scene.Column(c.end, -300, c.end + 600, 300, 0, f.kStorey);
        f.AddSpan(0, c.end);
        auto context = f.Context();
        testing::RunSetUpOnly(*context);
        BeamRebarCalculator& calc = *context->calculators.front();
        EXPECT_EQ(calc.haunchBars.runs.size(), static_cast<std::size_t>(c.bars));
        EXPECT_EQ(f.beam->spans[0].StartCondition(), c.start);
        EXPECT_EQ(f.beam->spans[0].EndCondition(), c.finish);
        // Without haunch runs, indexing runs[0] below would be out of range.
        if (c.bars == 0) continue;
        // The run at the start support comes first and has code 1; the one at the end support
        // follows with code 0.
        const BarRun& atStart = calc.haunchBars.runs[0];
        EXPECT_EQ(atStart.code, 1);
        ASSERT_EQ(atStart.bars.size(), 4u);
        const std::vector<sys::Point3d>& v = atStart.bars[0]->vertices;
        ASSERT_EQ(v.size(), 2u);
        EXPECT_NEAR(v[0].x, 0, 1e-6) << "from the column face";
        EXPECT_NEAR(v[1].x, 500, 1e-6) << "the haunch length into the span";
        EXPECT_NEAR(v[1].z - v[0].z, 250, 1e-6) << "down the haunch depth at the support";
        EXPECT_EQ(atStart.bars[0]->startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
        EXPECT_EQ(atStart.bars[0]->endKind, static_cast<std::uint32_t>(kBarCutInSpan));
        EXPECT_EQ(calc.haunchBars.runs[1].code, 0);
    }
}

TEST(CalcSpanOutputs, HaunchBarsJoinAcrossASupportBelowTwentyApart) {
    // The two values sit on either side of the limit, which is exclusive: 19 joins, 20 does not.
    for (const double rise : {19.0, 20.0}) {
        SCOPED_TRACE(rise);
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.ColumnAt(12000);
        f.AddSpan(0, 5700);
        f.AddSpan(6300, 12000);
        auto context = f.Context();
        BeamRebarCalculator* a = context->calculators[0].get();
        BeamRebarCalculator* b = context->calculators[1].get();
        // Set-up is not run here, so these runs are the only haunch bars. The codes follow the
        // set-up's convention: 0 for a haunch at a span's end, 1 for one at its start.
        auto run = [&](BeamRebarCalculator* c, int code, double x0, double x1, double z0, double z1) {
            BarRun r;
            r.code = code;
            r.bars.push_back(
                context->AdoptBar(NewShapeBar(RebarSpec{3, 25}, c, {{x0, 0, z0}, {x1, 0, z1}}, 0)));
            c->haunchBars.runs.push_back(r);
            return r.bars[0];
        };
        BeamBar* left = run(a, 0, 5200, 5700, 2700, 2450);
        BeamBar* right = run(b, 1, 6300, 6800, 2450 + rise, 2700);
        a->JoinHaunchBarsAcross();
        const bool joined = rise < 20;
        // After joining, both spans' runs point at the same bar, which has taken in the other's
        // points: 2 + 2 = 4 vertices.
        EXPECT_EQ(b->haunchBars.runs[0].bars[0] == left, joined);
        EXPECT_EQ(left->vertices.size(), joined ? 4u : 2u);
        EXPECT_EQ(left->status, joined ? 1 : 0);
        (void)right;
    }
}

TEST(CalcSpanOutputs, FloorCachesAreBuiltOncePerFloor) {
    CalcBeamFixture f;
    ClearFloorCalcCaches();
    PrepareFloorCalcCaches(f.beam.get(), nullptr, 10, false);
    FloorCalcCaches& caches = ModuleFloorCalcCaches();
    EXPECT_EQ(caches.floorId, 10u);
    // An extra support serves as a marker: it survives while the caches are kept and disappears
    // when they are rebuilt.
    caches.supports.push_back(std::make_unique<BeamSupport>());
    const std::size_t count = caches.supports.size();
    PrepareFloorCalcCaches(f.beam.get(), nullptr, 10, false);
    EXPECT_EQ(caches.supports.size(), count) << "the same floor: kept";
    PrepareFloorCalcCaches(f.beam.get(), nullptr, 11, false);
    EXPECT_EQ(caches.floorId, 11u);
    EXPECT_LT(caches.supports.size(), count) << "another floor: rebuilt";
    caches.supports.push_back(std::make_unique<BeamSupport>());
    ClearFloorCalcCaches();
    EXPECT_EQ(caches.floorId, 0u);
    EXPECT_EQ(caches.roofBottom, 0);
    PrepareFloorCalcCaches(f.beam.get(), nullptr, 11, false);
    EXPECT_EQ(caches.floorId, 11u);
    // The clear left 0 here, so INT_MAX can only come from a new preparation.
    EXPECT_EQ(caches.roofBottom, INT_MAX) << "after a clear the same floor is prepared again";
    ClearFloorCalcCaches();
}

} // namespace
} // namespace korvath
