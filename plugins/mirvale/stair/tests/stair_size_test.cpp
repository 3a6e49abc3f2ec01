// Sizing a stair from its rectangle, sharing the storey among its flights, and placing it
// from two corners.
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/cmirvale_sp.h"

namespace mirvale {
namespace {

// Sizing and sharing the rise work on the flights held in assemblies, so both places are filled
// first. As a template it serves CMirvale_SP and CMirvale_JD alike.
template <class Stair> void TwoFlights(Stair& stair) {
    stair.assemblies.resize(2);
    for (LT_ZZ& a : stair.assemblies) a.flight = std::make_unique<MirvaleData_AT>();
}

TEST(StairSize, TheDoubleFlightStairTakesAQuarterForEachLanding) {
    CMirvale_SP stair;
    TwoFlights(stair);
    stair.SetSize(2700, 6000);
    // Two widths of 1300 use 2600 of the 2700; the remaining 100 goes to neither flight.
    EXPECT_EQ(stair.width1, 1300);
    EXPECT_EQ(stair.width2, 1300);
    EXPECT_EQ(stair.stairLength, 6000);
    for (const LT_ZZ& a : stair.assemblies) {
        EXPECT_EQ(a.beams[0].width, 200);
        EXPECT_EQ(a.platform.width, 1500);
        // 6000 less two landings of 1500 and two beams of 200 leaves 2600.
        EXPECT_EQ(a.flight->TotalLength(), 2600);
    }
}

TEST(StairSize, TheScissorStairTakesAFifthForEachLanding) {
    CMirvale_JD stair;
    TwoFlights(stair);
    stair.SetSize(2700, 6000);
    EXPECT_EQ(stair.width1, 1300);
    EXPECT_EQ(stair.stairLength, 6000);
    for (const LT_ZZ& a : stair.assemblies) {
        EXPECT_EQ(a.platform.width, 1200);
        // The same sum with landings of 6000 / 5 = 1200: 6000 - 2 x 1200 - 2 x 200 = 3200.
        EXPECT_EQ(a.flight->TotalLength(), 3200);
    }
}

TEST(StairSize, TheRiseIsSharedAmongTheFlights) {
    CMirvale_SP sp;
    TwoFlights(sp);
    EXPECT_EQ(sp.DistributeHeight(3000), 7);
    for (const LT_ZZ& a : sp.assemblies) {
        // The flights climb one after the other, so each takes half of the 3000.
        EXPECT_EQ(a.flight->height, 1500);
        EXPECT_EQ(a.flight->stepCount, 7);
    }
    EXPECT_EQ(sp.TotalRise(), 3000);
    CMirvale_JD jd;
    TwoFlights(jd);
    EXPECT_EQ(jd.DistributeHeight(3000), 9);
    for (const LT_ZZ& a : jd.assemblies) {
        // Here each flight climbs the whole storey. The pair counts as one run, so the total rise
        // stays 3000 and not 6000.
        EXPECT_EQ(a.flight->height, 3000);
        EXPECT_EQ(a.flight->stepCount, 9);
    }
    EXPECT_EQ(jd.TotalRise(), 3000);
    EXPECT_EQ(jd.RunCount(), 1);
    // These calls come after the successful ones on purpose: the heights of 1500 and 3000 must
    // outlive a refused rise.
    EXPECT_EQ(sp.DistributeHeight(99), 0);
    EXPECT_EQ(sp.assemblies[0].flight->height, 1500) << "a rise under 100 changes nothing";
    EXPECT_EQ(jd.DistributeHeight(99), 0);
    EXPECT_EQ(jd.assemblies[0].flight->height, 3000);
}

TEST(StairSize, StairsWithoutAPairOfFlightsAreLeftAlone) {
    CMirvale_JD one;
    one.assemblies.resize(1);
    one.assemblies[0].flight = std::make_unique<MirvaleData_AT>();
    EXPECT_EQ(one.DistributeHeight(3000), 0) << "int(1 x 0.5) pairs: nothing to divide by";
    // 1600 is the height a new flight comes with, so the refused call has not written to it.
    EXPECT_EQ(one.assemblies[0].flight->height, 1600);
    CMirvale_SP none;
    EXPECT_EQ(none.DistributeHeight(3000), 0);
    CMirvale_JD noneJd;
    EXPECT_EQ(noneJd.DistributeHeight(3000), 0);
}

TEST(StairSize, TwoCornersGiveThePlacementAndTheSize) {
    const double pi = std::numbers::pi;
    struct Case {
        sys::Point2d p1;
        bool alongX, swap;
        sys::Point2d base;
        double angle;
        bool flag;
        int totalWidth, length;
    };
    // The first corner is always the origin. The flag is true just where the rectangle lies on the
    // +x side of the base point, seen in axes turned by the angle. In the third case the base is
    // at the far end and the axes are turned by pi, so the same rectangle lies on the -x side and
    // the flag is false.
    const Case cases[] = {
        {{3000, 6000}, false, false, {0, 0}, 0.0, true, 3000, 6000},
        {{-3000, 6000}, false, false, {0, 0}, 0.0, false, 3000, 6000},
        {{3000, 6000}, false, true, {0, 6000}, pi, false, 3000, 6000},
        {{3000, 6000}, true, false, {0, 0}, -pi / 2, false, 6000, 3000},
    };
    for (const Case& c : cases) {
        CMirvale_SP stair;
        TwoFlights(stair);
        stair.SetFromCorners({0, 0}, c.p1, c.alongX, c.swap);
        EXPECT_DOUBLE_EQ(stair.basePoint.x, c.base.x);
        EXPECT_DOUBLE_EQ(stair.basePoint.y, c.base.y);
        EXPECT_NEAR(stair.angle, c.angle, 1e-12);
        EXPECT_EQ(stair.directionFlag, c.flag) << c.p1.x << " " << c.alongX << c.swap;
        EXPECT_EQ(stair.TotalWidth(), c.totalWidth);
        EXPECT_EQ(stair.stairLength, c.length);
    }
}

TEST(StairSize, FlightsOfEvenAndOddIndexTakeTheTwoWidths) {
    CMirvale_SP stair;
    stair.width1 = 1200;
    stair.width2 = 1400;
    EXPECT_EQ(stair.FlightWidth(0), 1200);
    EXPECT_EQ(stair.FlightWidth(1), 1400);
    EXPECT_EQ(stair.FlightWidth(2), 1200);
    // The outer index is the flight, the inner list its bar ids: 3 stands in the second list, 9 in
    // neither, which gives -1.
    stair.rebarIds = {{1, 2}, {3}};
    EXPECT_EQ(stair.FlightOfRebar(3), 1);
    EXPECT_EQ(stair.FlightOfRebar(2), 0);
    EXPECT_EQ(stair.FlightOfRebar(9), -1);
}

} // namespace
} // namespace mirvale
