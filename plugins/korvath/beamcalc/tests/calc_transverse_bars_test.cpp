#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beam/span_mark.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/hanger_geometry.h"
#include "plugins/korvath/beamcalc/stirrup_positions.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;
using Created = std::vector<std::pair<std::int32_t, std::unique_ptr<ZrdDiaoJin>>>;

SpanMark CalcTransverseBarsCrossing(int position, int width, int hangers, int extra = 0) {
    SpanMark m;
    m.position = position;
    m.width = static_cast<std::uint16_t>(width);
    if (hangers > 0) m.hangerBar.Set(3, 20, hangers);
    m.extraStirrups = static_cast<std::uint8_t>(extra);
    return m;
}

// One 6000 span between two columns, set up and zoned.
struct OneSpan {
    CalcBeamFixture f;
    std::unique_ptr<BeamCalcContext> context;
    BeamRebarCalculator* c = nullptr;

    explicit OneSpan(int height = 600, int legs = 2) {
        f.beam->notation.Section.Set(300, height);
        f.beam->notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, legs);
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
    }
    void Start() {
        context = f.Context();
        c = context->calculators.front().get();
        c->SetUp();
        c->BuildStirrupZones();
    }
};

TEST(CalcTransverseBars, HangerShapeByBeamHeight) {
    struct Case {
        int sectionHeight;
        int angle;
    };
    const Case cases[] = {{800, 45}, {801, 60}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sectionHeight);
        const HangerShape shape = HangerShapeFor(k.sectionHeight, 720);
        EXPECT_EQ(shape.angle, k.angle);
        EXPECT_EQ(shape.slope, k.angle == 45 ? 1018 : 831);

        OneSpan s(k.sectionHeight);
        s.f.beam->spans[0].marks.push_back(CalcTransverseBarsCrossing(3000, 250, 2));
        s.Start();
        Created created;
        s.c->CreateTransverseBars(&created, 77);
        ASSERT_EQ(created.size(), 1u);
        const ZrdDiaoJin& h = *created[0].second;
        EXPECT_EQ(h.angle, k.angle);
        EXPECT_EQ(h.height, k.sectionHeight - 80) << "the default height formula H-80";
        // Hand working: the bottom of a hanger under a secondary beam b = 250 wide runs 50
        // past each of its faces: b + 2 x 50 = 350.
        EXPECT_EQ(h.bottomLength, 350);
        EXPECT_EQ(created[0].first, -1);
    }
}

TEST(CalcTransverseBars, HangerBarsSpreadAcrossTheBeam) {
    const HangerSpread spread = HangerSpreadFor(300, 25, 3);
    EXPECT_EQ(spread.reach, 202);
    EXPECT_EQ(spread.spacing, 101);
    EXPECT_EQ(HangerSpreadFor(300, 25, 1).spacing, 0);

    for (bool foundation : {false, true}) {
        SCOPED_TRACE(foundation);
        OneSpan s;
        if (foundation) s.f.beam->notation.Kind = kBeamKindJL;
        s.f.beam->spans[0].marks.push_back(CalcTransverseBarsCrossing(2000, 250, 3));
        s.f.beam->spans[0].marks.push_back(CalcTransverseBarsCrossing(5000, 300, 3));
        s.Start();
        std::vector<sys::Point3d> path;
        BuildStirrupPath(*s.c, path);
        ASSERT_GE(path.size(), 2u);
        Created created;
        s.c->CreateTransverseBars(&created, 77);
        ASSERT_EQ(created.size(), 2u) << "bottom lengths 250 + 100 and 300 + 100: two entities";
        const ZrdDiaoJin& h = *created[0].second;
        ASSERT_EQ(h.placements.size(), 1u);
        ASSERT_EQ(created[1].second->placements.size(), 1u);
        const HangerPlacement& first = h.placements[0];
        EXPECT_EQ(first.count, 3);
        // Along x the beam's left is +y: the first bar stands half the reach to the right
        // (101 with the side cover 25 of a frame beam).
        const int half = HangerSpreadFor(300, s.c->sideCover, 3).spacing;
        if (!foundation) {
            ASSERT_EQ(s.c->sideCover, 25);
            EXPECT_EQ(half, 101);
        }
        EXPECT_NEAR(first.base.y, -half, 1e-6);
        // The bottoms start 50 before the secondary beams' faces: 2000 - 125 - 50 and
        // 5000 - 150 - 50.
        EXPECT_NEAR(first.base.x - path[0].x, 1825.0, 1e-6);
        EXPECT_NEAR(created[1].second->placements[0].base.x - path[0].x, 4800.0, 1e-6);
        if (foundation) {
            EXPECT_EQ(first.spacing, -half);
            EXPECT_NEAR(first.across.y, -1.0, 1e-9);
            EXPECT_NEAR(first.base.z, path[0].z, 1e-6)
                << "a foundation beam's hangers start at the axis level";
        } else {
            EXPECT_EQ(first.spacing, half);
            EXPECT_NEAR(first.across.y, 1.0, 1e-9);
            EXPECT_NEAR(first.base.z, path[0].z - h.height, 1e-6);
        }
        EXPECT_EQ(first.label, L"1跨");
    }
}

// Hand working for 2C20 hangers in a main beam 300 x 600 under a secondary beam b = 250:
//   height between the bars' levels: the default rule H - 80 = 600 - 80 = 520;
//   h <= 800, so the legs rise at 45 degrees: each leg 520 / sin 45 = 735.4 -> 735;
//   top ends 20d = 20 x 20 = 400 each; bottom b + 2 x 50 = 350;
//   one bar: 2 x 400 + 2 x 735 + 350 = 2620.
TEST(CalcTransverseBars, AHangersPartsFollowTheHandWorking) {
    OneSpan s;
    s.f.beam->spans[0].marks.push_back(CalcTransverseBarsCrossing(3000, 250, 2));
    s.Start();
    Created created;
    s.c->CreateTransverseBars(&created, 77);
    ASSERT_EQ(created.size(), 1u);
    const ZrdDiaoJin& h = *created[0].second;
    EXPECT_EQ(h.angle, 45);
    EXPECT_EQ(h.slopeLength, 735);
    EXPECT_EQ(h.straightLength, 400);
    EXPECT_EQ(h.bottomLength, 350);
    EXPECT_EQ(2 * h.straightLength + 2 * h.slopeLength + h.bottomLength, 2620);
}

TEST(CalcTransverseBars, EqualHangersShareOneEntity) {
    OneSpan s;
    s.f.beam->spans[0].marks.push_back(CalcTransverseBarsCrossing(4000, 250, 2));
    s.f.beam->spans[0].marks.push_back(CalcTransverseBarsCrossing(2000, 250, 2));
    s.Start();
    Created created;
    s.c->CreateTransverseBars(&created, 77);
    ASSERT_EQ(created.size(), 1u);
    ASSERT_EQ(created[0].second->placements.size(), 2u);
    // The marks are taken in order along the span.
    EXPECT_LT(created[0].second->placements[0].base.x, created[0].second->placements[1].base.x);
}

TEST(CalcTransverseBars, NoEntityListMakesNoHangers) {
    OneSpan s;
    s.f.beam->spans[0].marks.push_back(CalcTransverseBarsCrossing(3000, 250, 2));
    s.Start();
    s.c->CreateTransverseBars(nullptr, 77);
    EXPECT_TRUE(s.f.beam->spans[0].topProfile.empty()) << "the profile is dropped after the step";
}

TEST(CalcTransverseBars, AdditionalStirrupZonesBesideACrossing) {
    struct Case {
        int extra;
        int firstStart;
        int length;
    };
    const Case cases[] = {{1, 2825, 50}, {3, 2775, 100}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.extra);
        OneSpan s;
        s.f.beam->spans[0].marks.push_back(CalcTransverseBarsCrossing(3000, 250, 0, k.extra));
        s.Start();
        s.c->CreateTransverseBars(nullptr, 0);
        std::vector<std::pair<int, int>> extraZones;
        for (const CalcStirrupZone& z : s.c->stirrupZones)
            if (z.kind == CalcStirrupZone::kAdditional) extraZones.emplace_back(z.start, z.length);
        EXPECT_EQ(extraZones, (std::vector<std::pair<int, int>>{{k.firstStart, k.length}, {3125, k.length}}));
    }
}

TEST(CalcTransverseBars, SingleLegsForOddLegCountsAndStirrupCounts) {
    for (int legs : {2, 3}) {
        SCOPED_TRACE(legs);
        OneSpan s(600, legs);
        s.Start();
        ASSERT_FALSE(s.f.beam->spans[0].stirrupZones.empty());
        s.c->CreateTransverseBars(nullptr, 0);
        // 5400 between the column faces: dense 900 at each end, 3600 normal between.
        // The dense zone's tenth stirrup stands just past its end and still counts there.
        // Hand working (C8@100/200(2), first stirrup 50 off each face, dense 1.5h = 900):
        //   each dense zone (900 - 50) / 100 + 1 = 9.5 -> 10; middle (5400 - 2 x 900) / 200 - 1
        //   = 17; span 10 + 17 + 10 = 37.
        std::vector<int> counts;
        int counted = 0;
        for (const StirrupZone& z : s.f.beam->spans[0].stirrupZones) {
            counts.push_back(z.stirrupCount);
            counted += z.stirrupCount;
        }
        EXPECT_EQ(counts, (std::vector<int>{10, 17, 10}));
        std::size_t legBars = 0;
        for (const BarRun& run : s.c->singleLegBars.runs) {
            EXPECT_EQ(run.code, 4);
            legBars += run.bars.size();
        }
        if (legs == 2) {
            EXPECT_EQ(legBars, 0u);
        } else {
            EXPECT_EQ(static_cast<int>(legBars), counted) << "one single leg per stirrup";
            EXPECT_EQ(s.c->singleLegBars.runs.size(), 1u) << "no partitions: one run";
        }
    }
}

// Two like spans over three columns, run through the whole calculation: each span's stirrups
// make one outer ring record of its 2-leg C8 stirrups (300 - 2 side covers by 600 less the top
// and bottom covers), and the rings of both spans, alike, go into one ring group, labelled by
// their spans.
TEST(CalcTransverseBars, OuterRingsOfLikeSpansShareOneRingGroup) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(12000);
    f.AddSpan(0, 5700);
    f.AddSpan(6300, 12000);
    auto context = f.Context();
    std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
    ASSERT_EQ(context->Calculate(&bars, &rings, &groups, &fixed, nullptr, 77, -1), 0);
    ASSERT_EQ(rings.size(), 1u);
    const auto* group = dynamic_cast<const ZrdGroupRing*>(rings[0].get());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Sets().size(), 2u);
    const BeamRebarCalculator& c = *context->calculators[0];
    std::uint32_t stirrups = 0;
    for (const StirrupZone& z : c.span->stirrupZones)
        stirrups += static_cast<std::uint32_t>(z.stirrupCount);
    ASSERT_GT(stirrups, 20u) << "the span has its stirrups counted";
    const wchar_t* labels[] = {L"1跨", L"2跨"};
    for (std::size_t i = 0; i < 2; ++i) {
        const StirrupSet& set = group->Sets()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(set.label, labels[i]);
        EXPECT_EQ(set.kind, 1);
        EXPECT_EQ(set.spanIndex, static_cast<int>(i));
        EXPECT_EQ(set.spec, (RebarSpec{3, 8}));
        EXPECT_EQ(set.width, static_cast<std::uint32_t>(300 - 2 * c.sideCover));
        EXPECT_EQ(set.height, static_cast<std::uint32_t>(600 - c.topCover - c.bottomCover));
        EXPECT_EQ(set.positions.size(), stirrups) << "a ring at every stirrup of the span";
        EXPECT_EQ(set.positions, group->Sets()[0].positions);
    }
}

// The rebar list's count of the ring group of two like spans, by hand (22G101-1, KL 300 x 600,
// C8@100/200(2), 600 columns at 0, 6000 and 12000, so each clear span is 5400):
//   dense zone max(1.5 h, 500) = 900 at each end; first stirrup 50 off each face;
//   each dense zone (900 - 50) / 100 + 1 = 9.5 -> 10; middle (5400 - 2 x 900) / 200 - 1 = 17;
//   one span 10 + 17 + 10 = 37; the group 2 x 37 = 74 stirrups, listed once (multiplier 1);
//   each stirrup 300 - 2 x 25 = 250 wide and 600 - 2 x 25 = 550 high (outer faces at the cover).
TEST(CalcTransverseBars, TheRingGroupListsTheHandWorkingsStirrupsOfBothSpans) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(12000);
    f.AddSpan(0, 5700);
    f.AddSpan(6300, 12000);
    auto context = f.Context();
    std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
    ASSERT_EQ(context->Calculate(&bars, &rings, &groups, &fixed, nullptr, 77, -1), 0);
    ASSERT_EQ(rings.size(), 1u);
    const auto* group = dynamic_cast<const ZrdGroupRing*>(rings[0].get());
    ASSERT_NE(group, nullptr);
    std::uint16_t multiplier = 0;
    EXPECT_EQ(group->GetCount(&multiplier, 0), 74);
    EXPECT_EQ(multiplier, 1);
    for (const StirrupSet& set : group->Sets()) {
        EXPECT_EQ(set.width, 250u);
        EXPECT_EQ(set.height, 550u);
    }
}

} // namespace
} // namespace korvath
