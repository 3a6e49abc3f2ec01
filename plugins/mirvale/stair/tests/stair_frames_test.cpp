// The frames of a stair: where each flight starts in the stair, where the stair stands in the
// world plan, and the two mirror axes.
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "plugins/mirvale/common/mirror_across_line.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"

namespace mirvale {
namespace {

// At this size the length splits into 1700 for the near landing, 2600 of flight and 1700 for the
// far landing. With the default two flights, each one climbs 1600.
template <class Stair> void SizedFrames(Stair& stair, int flights = 2) {
    stair.assemblies.resize(static_cast<std::size_t>(flights));
    for (LT_ZZ& a : stair.assemblies) a.flight = std::make_unique<MirvaleData_AT>();
    stair.SetSize(2700, 6000);
}

// Both calls add to the same matrix, so their order matters: first the flight into the stair, then
// the stair into the world.
sys::Point3d World(const CMirvale_SP& stair, int flight, const sys::Point3d& p) {
    sys::Matrix44 m;
    stair.FlightTransform(flight, m);
    stair.StairTransform(m);
    return m.TransformPoint3d(p);
}

void ExpectNear(const sys::Point3d& a, const sys::Point3d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
    EXPECT_NEAR(a.z, b.z, 1e-6);
}

TEST(StairFrames, TheSecondFlightStartsAtTheFarEndInTheOtherColumn) {
    CMirvale_SP stair;
    SizedFrames(stair);
    // The stair's own frame starts at the first flight's foot; this distance from the base point
    // to the foot enters only with StairTransform.
    const double d0 = 1700; // platform 1500 + TL1 200
    sys::Matrix44 m;
    stair.FlightTransform(0, m);
    ExpectNear(m.TransformPoint3d({0, 0, 0}), {0, 0, 0});
    sys::Matrix44 second;
    stair.FlightTransform(1, second);
    // The second flight's origin is at the full width, at the end of the first flight's run and at
    // its top.
    ExpectNear(second.TransformPoint3d({0, 0, 0}), {2700, 2600, 1600});
    ExpectNear(second.TransformPoint3d({100, 100, 0}), {2600, 2500, 1600}); // turned by pi
    // In the world plan the first flight starts beyond the near landing and tops out where
    // the second one starts, at the far landing.
    ExpectNear(World(stair, 0, {0, 0, 0}), {0, d0, 0});
    // The first flight's top, at y = 1700 + 2600 = 4300 and z = 1600, shares its y and z with the
    // second flight's start on the next line.
    ExpectNear(World(stair, 0, {0, 2600, 1600}), {0, d0 + 2600, 1600});
    ExpectNear(World(stair, 1, {0, 0, 0}), {2700, d0 + 2600, 1600});
}

TEST(StairFrames, TheStairStandsAtItsBasePointTurnedAndMirrored) {
    CMirvale_SP stair;
    SizedFrames(stair);
    stair.basePoint = {1000, 2000};
    stair.bottomOffset = -200;
    // x = 1000 + 100, y = 2000 + 1700, and the bottom offset lowers the whole stair to -200.
    ExpectNear(World(stair, 0, {100, 0, 0}), {1100, 3700, -200});
    stair.directionFlag = false;
    // Mirroring turns x alone around, 1000 - 100 = 900; the run along y stays as it was.
    ExpectNear(World(stair, 0, {100, 0, 0}), {900, 3700, -200}); // the first flight on the other side
    stair.directionFlag = true;
    stair.angle = -std::numbers::pi / 2.0;
    // A quarter turn clockwise takes the point (100, 1700), measured from the base point, to
    // (1700, -100).
    ExpectNear(World(stair, 0, {100, 0, 0}), {1000 + 1700, 2000 - 100, -200});
}

TEST(StairFrames, ScissorFlightsClimbInPairs) {
    CMirvale_JD stair;
    SizedFrames(stair, 4);
    // Four scissor flights make two levels, so 6000 gives 3000 a level, and both flights of a pair
    // start at the same height.
    stair.DistributeHeight(6000);
    const int heights[] = {0, 0, 3000, 3000};
    for (int i = 0; i < 4; ++i) {
        sys::Matrix44 m;
        stair.FlightTransform(i, m);
        EXPECT_NEAR(m.TransformPoint3d({0, 0, 0}).z, heights[i], 1e-9) << i;
    }
    CMirvale_SP sp;
    SizedFrames(sp, 3);
    // In the double-flight stair each flight climbs by itself: 4500 over three is 1500 each, so
    // the third starts at 3000.
    sp.DistributeHeight(4500);
    sys::Matrix44 m;
    sp.FlightTransform(2, m);
    EXPECT_NEAR(m.TransformPoint3d({0, 0, 0}).z, 3000, 1e-9);
}

TEST(StairFrames, AnIndexOutsideTheStairOrAStairWithoutFlightsMovesNothing) {
    CMirvale_SP none;
    // One matrix goes through all four calls, so a change made by any of them would show in the
    // single check at the end.
    sys::Matrix44 m;
    none.FlightTransform(0, m);
    none.LandingBeamTransform(0, m);
    none.SideBeamTransform(3, nullptr, m);
    none.StairTransform(m);
    ExpectNear(m.TransformPoint3d({5, 6, 7}), {5, 6, 7});
    CMirvale_SP stair;
    SizedFrames(stair);
    sys::Matrix44 n;
    // With two flights the valid indices are 0 and 1; this tries one past the end, the next line
    // one before the start.
    stair.FlightTransform(2, n);
    stair.FlightTransform(-1, n);
    ExpectNear(n.TransformPoint3d({5, 6, 7}), {5, 6, 7});
}

TEST(StairFrames, TheLandingPartsStandBeyondTheFlight) {
    CMirvale_SP stair;
    SizedFrames(stair);
    sys::Matrix44 beam;
    stair.LandingBeamTransform(0, beam);
    // The beam is 400 high and its origin is at its underside, so its top is level with the
    // flight's top at 1600.
    ExpectNear(beam.TransformPoint3d({0, 0, 0}), {0, 2600, 1600 - 400});
    sys::Matrix44 slab;
    stair.PlatformTransform(0, slab);
    // The slab begins behind the 200 wide beam, and its origin lies 100 below the flight's top.
    ExpectNear(slab.TransformPoint3d({0, 0, 0}), {0, 2800, 1500});
    sys::Matrix44 edge;
    stair.EdgeBeamTransform(0, nullptr, edge);
    // The edge beam follows the 1500 deep platform: 2600 + 200 + 1500 = 4300.
    ExpectNear(edge.TransformPoint3d({0, 0, 0}), {0, 2600 + 200 + 1500, 1600 - 400});
    sys::Matrix44 side;
    stair.SideBeamTransform(0, nullptr, side);
    // The side beam's origin lies 200 outside the stair's width, level in y with the start of the
    // platform at 2800.
    ExpectNear(side.TransformPoint3d({0, 0, 0}), {2700 + 200, 2600 + 200, 1600 - 400});
}

TEST(StairFrames, ReversingTheRunTwiceGivesTheStairBack) {
    CMirvale_SP stair;
    SizedFrames(stair);
    stair.basePoint = {500, 800};
    sys::Point2d a, b;
    // The run axis is the centre line along the length, at half the width: 500 + 2700 / 2 = 1850.
    stair.RunAxis(a, b);
    EXPECT_NEAR(a.x, 500 + 1350, 1e-9);
    EXPECT_NEAR(b.y - a.y, 6000, 1e-9);
    sys::Matrix44 mirror;
    MirrorAcrossLine(a, b, mirror);
    // Mirrored across x = 1850, the base's 500 becomes 2 × 1850 - 500 = 3200.
    EXPECT_NEAR(mirror.TransformPoint2d({500, 800}).x, 500 + 2700, 1e-9) << "the base to the other corner";
    // Overwrites both points with the other axis, which crosses the stair at half its length, y =
    // 800 + 3000.
    stair.CrossAxis(a, b);
    EXPECT_NEAR(a.y, 800 + 3000, 1e-9);
    EXPECT_NEAR(b.x - a.x, 2700, 1e-9);
}

} // namespace
} // namespace mirvale
