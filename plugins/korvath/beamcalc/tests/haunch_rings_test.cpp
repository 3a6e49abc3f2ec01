#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/haunch_rings.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// A span whose start haunch plane falls from z -500 at x 0 to z 0 at x 1000 (and whose end
// haunch plane is the mirror of it at x 6000); stirrup tops at z 560.
struct HaunchSpan {
    CalcBeamFixture f;
    std::unique_ptr<BeamCalcContext> context;
    BeamRebarCalculator* calc = nullptr;
    HaunchSpan() {
        f.ColumnAt(0);
        f.ColumnAt(6600);
        f.AddSpan(300, 6300);
        context = f.Context();
        calc = context->calculators.front().get();
        calc->leftHaunchLine = sys::Line3d(sys::Point3d(0, 0, -500), sys::Point3d(-0.5, 0, 1));
        calc->rightHaunchLine = sys::Line3d(sys::Point3d(6000, 0, -500), sys::Point3d(0.5, 0, 1));
        calc->topCover = 25;
        calc->bottomCover = 25;
    }
};

std::vector<StirrupSite> Sites(const std::vector<double>& xs, int kind, int legs) {
    std::vector<StirrupSite> sites;
    for (double x : xs) {
        StirrupSite s;
        s.point = sys::Point3d(x, 0, 560);
        s.offset = static_cast<int>(x - xs.front());
        s.distance = static_cast<int>(x);
        s.kind = static_cast<std::uint8_t>(kind);
        s.spec = RebarSpec{3, 10};
        s.legs = legs;
        s.along = sys::Point3d(1, 0, 0);
        s.across = sys::Point3d(0, 1, 0);
        s.up = sys::Point3d(0, 0, 1);
        sites.push_back(s);
    }
    return sites;
}

TEST(HaunchRings, ProjectionOntoTheHaunchPlane) {
    HaunchSpan s;
    sys::Point3d p(400, 0, 560);
    s.calc->ProjectOntoHaunch(p, true);
    EXPECT_DOUBLE_EQ(p.z, -300);
    p = sys::Point3d(5600, 0, 560);
    s.calc->ProjectOntoHaunch(p, false);
    EXPECT_DOUBLE_EQ(p.z, -300);
    EXPECT_DOUBLE_EQ(HaunchDepth(*s.calc, Sites({400}, 3, 2)[0]), 860);
    EXPECT_DOUBLE_EQ(HaunchDepth(*s.calc, Sites({5600}, 5, 2)[0]), 860) << "kind 5 uses the end haunch";
    // A vertical plane never meets the vertical line: the point stays.
    s.calc->leftHaunchLine.direction = sys::Point3d(1, 0, 0);
    p = sys::Point3d(400, 0, 560);
    s.calc->ProjectOntoHaunch(p, true);
    EXPECT_DOUBLE_EQ(p.z, 560);
}

TEST(HaunchRings, OneRingPerHaunchTaperedFromTheDeepEnd) {
    struct Case {
        const char* name;
        bool atStart;
        bool foundation;
        std::vector<double> xs;
        std::uint32_t height, second, sideBits;
        double insertZ;
    };
    // Depths: 1035 at x 50 and 585 at x 950 (start); the end haunch mirrors them.
    const Case cases[] = {
        {"start haunch", true, false, {50, 250, 450, 650, 850, 950}, 1035, 585, 2, 556},
        {"end haunch", false, false, {5050, 5250, 5950}, 1035, 585, 1, 556},
        {"foundation start haunch", true, true, {50, 250, 450, 650, 850, 950}, 1585, 1135, 6, 556 + 1035},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HaunchSpan s;
        s.context->isFoundationBeam = c.foundation ? 1 : 0;
        const auto sites = Sites(c.xs, c.atStart ? 3 : 5, 2);
        AddHaunchRings(250, sites, *s.calc, c.atStart);
        ASSERT_EQ(s.calc->stirrupRings.size(), 1u);
        const StirrupRing& r = s.calc->stirrupRings[0];
        EXPECT_EQ(r.kind, 1);
        EXPECT_EQ(r.width, 250u);
        EXPECT_EQ(r.height, c.height);
        EXPECT_EQ(r.SecondHeight(), c.second);
        EXPECT_EQ(r.flags & 7, c.sideBits);
        EXPECT_EQ(r.base, static_cast<int>(c.xs.front()));
        ASSERT_EQ(r.locations.size(), 1u);
        EXPECT_EQ(r.locations[0], sys::Point3d(c.xs.front(), 0, c.insertZ));
        ASSERT_EQ(r.positions.size(), c.xs.size());
        EXPECT_EQ(r.positions.back(), static_cast<std::uint32_t>(c.xs.back() - c.xs.front()));
        EXPECT_EQ(r.spec, (RebarSpec{3, 10}));
    }

    HaunchSpan flat;
    flat.calc->leftHaunchLine.direction = sys::Point3d(0, 0, 1);
    AddHaunchRings(250, Sites({50, 250}, 3, 2), *flat.calc, true);
    ASSERT_EQ(flat.calc->stirrupRings.size(), 1u);
    EXPECT_EQ(flat.calc->stirrupRings[0].flags, 0u) << "one height: no second height, no side bits";
    AddHaunchRings(250, {}, *flat.calc, true);
    EXPECT_EQ(flat.calc->stirrupRings.size(), 1u);
}

TEST(HaunchRings, SingleLegsOnlyForAnOddFirstLegCount) {
    HaunchSpan s;
    auto sites = Sites({50, 250}, 3, 3);
    AddHaunchLegs(500, 8, sites, *s.calc, true);
    ASSERT_EQ(s.calc->singleLegBars.runs.size(), 1u);
    const BarRun& run = s.calc->singleLegBars.runs[0];
    EXPECT_EQ(run.code, 4);
    EXPECT_EQ(run.index, s.calc->spanIndex);
    EXPECT_NEAR(run.direction.x, std::sin(0.7), 1e-12);
    EXPECT_NEAR(run.direction.y, -std::cos(0.7), 1e-12);
    ASSERT_EQ(run.bars.size(), 2u);
    const BeamBar& leg = *run.bars[0];
    // Depth 1035 plus twice 8, up to the next 10: 1060 down from the stirrup top.
    EXPECT_EQ(leg.vertices[0], sys::Point3d(50, 0, 560));
    EXPECT_EQ(leg.vertices[1], sys::Point3d(50, 0, -500));
    EXPECT_EQ(leg.status, 1);
    // One segment each, a 90-degree start and a 135-degree end, no length.
    EXPECT_EQ(leg.startShape.SegmentCount(), 1);
    EXPECT_EQ(leg.startShape.words[0], 90);
    EXPECT_EQ(leg.endShape.SegmentCount(), 1);
    EXPECT_EQ(leg.endShape.words[0], 135);
    EXPECT_TRUE(s.context->HoldsBar(&leg));

    HaunchSpan even;
    sites[0].legs = 4; // later sites with 3 legs do not count
    AddHaunchLegs(500, 8, sites, *even.calc, true);
    EXPECT_TRUE(even.calc->singleLegBars.runs.empty());

    HaunchSpan foundation;
    foundation.context->isFoundationBeam = 1;
    AddHaunchLegs(500, 8, Sites({50}, 3, 3), *foundation.calc, true);
    ASSERT_EQ(foundation.calc->singleLegBars.runs.size(), 1u);
    const BeamBar& up = *foundation.calc->singleLegBars.runs[0].bars[0];
    // From 2 x 8 - 1035 rounded up (-1010) below the top, i.e. above it, down to the ring.
    EXPECT_EQ(up.vertices[0], sys::Point3d(50, 0, 560 + 1010));
    EXPECT_EQ(up.vertices[1], sys::Point3d(50, 0, 60));
}

TEST(HaunchRings, InnerRingCentredAcrossByHalfItsOwnWidth) {
    // Four legs on an outer ring 250 wide, no bar count to lay out on: one inner ring of the
    // even spread, (250 - 40) / 3 + 40 = 110 before widening and rounding. It lies
    // (250 - w) / 2 from the outer ring's side (whole mm) and its insert point stands
    // offset + w / 2 - 250 / 2 across the axis, the half of its own width not cut.
    struct Case {
        const char* name;
        std::uint8_t widening;
        std::vector<std::uint8_t> rounding;
        std::uint32_t width;
        double across;
    };
    const Case cases[] = {
        // 110 on the tens: offset 70, 70 + 55 - 125 = 0.
        {"even width", 0, {10}, 110, 0.0},
        // 110 + 5 = 115 on fives: offset 67, 67 + 57.5 - 125 = -0.5.
        {"odd width", 5, {5}, 115, -0.5},
        // 110 + 5 = 115 on the list {5, 25}: its 15 lies 10 from both, the later wins: 125;
        // offset 62, 62 + 62.5 - 125 = -0.5.
        {"odd width from a list", 5, {5, 25}, 125, -0.5},
    };
    const BeamSettings saved = ModuleBeamSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleBeamSettings().innerStirrupMode = 0;
        ModuleBeamSettings().innerStirrupWidening = c.widening;
        ModuleBeamSettings().innerStirrupRounding = c.rounding;
        HaunchSpan s;
        const auto sites = Sites({50, 250}, 0, 4);
        AddInnerRings(250, 0.999, 8, sites, *s.calc, 500, 0, 0, true);
        ASSERT_EQ(s.calc->stirrupRings.size(), 1u);
        const StirrupRing& r = s.calc->stirrupRings[0];
        EXPECT_EQ(r.kind, 0);
        EXPECT_EQ(r.width, c.width);
        ASSERT_EQ(r.locations.size(), 1u);
        // Back 4 along the beam, down 8 + 4 from the stirrup top.
        EXPECT_EQ(r.locations[0], sys::Point3d(46, c.across, 548));
    }
    ModuleBeamSettings() = saved;
}

} // namespace
} // namespace korvath
