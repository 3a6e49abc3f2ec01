// Other members inside a strip footing and under its ends: beams along it that the
// distribution bars run round or leave a lateral gap for, beams across it between which the
// main bars run, and isolated footings or pile caps that carry an end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/stripfooting/strip_layout.h"
#include "plugins/korvath/supports/support_part.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {
namespace {

// A 10 000 footing along x, 1440 wide (wR = wL = 720), its bars on z = 0, its box down to −500.
StripLayout Footing() {
    // The three widths add up to the footing width, 600 + 240 + 600 = 1440, so half of it is the
    // 720 used for the box below. The tests' expected numbers rest on this width, on the end cover
    // of 25 and on the start distance of 75.
    StripFootingParams params;
    params.W1 = 600;
    params.W2 = 240;
    params.W3 = 600;
    params.transverseBars.Set(3, 12, 150);
    params.longitudinalBars.Set(1, 10, 200);
    StripLayout layout;
    layout.settings.endCover = 25;
    layout.settings.startDist = 75;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a layout. A failed InitFrom is therefore reported, and the
    // test still runs on.
    EXPECT_TRUE(layout.InitFrom({0, 0, 0}, {10000, 0, 0}, params, {}));
    layout.bounds.Extend(sys::Point3d(0, -720, -500));
    layout.bounds.Extend(sys::Point3d(10000, 720, 0));
    return layout;
}

// A piece with corners c0–c1 across it and c0–c3 along it.
MemberPiece Piece(sys::Point2d c0, sys::Point2d c1, sys::Point2d c2, sys::Point2d c3, bool beam, int top = 0,
                  int bottom = -600) {
    MemberPiece piece;
    piece.corners[0] = c0;
    piece.corners[1] = c1;
    piece.corners[2] = c2;
    piece.corners[3] = c3;
    // The box is built from the corners, so it has to come after all four are set.
    for (const sys::Point2d& c : piece.corners) piece.box.Extend(c);
    piece.top = top;
    piece.bottom = bottom;
    piece.beam = beam;
    return piece;
}

MemberPiece BeamAlong(double x0, double x1, double halfWidth) {
    // The first edge runs along y and the long side along x, so a halfWidth of 150 is expected
    // back as a junction width of 300.
    return Piece({x0, -halfWidth}, {x0, halfWidth}, {x1, halfWidth}, {x1, -halfWidth}, true);
}

MemberPiece BeamAcross(double x0, double x1) {
    // Here the first edge lies along x and is the beam's own width, 300 for 4000 to 4300. The beam
    // reaches y = ±1000, past both footing edges at ±720.
    return Piece({x0, -1000}, {x1, -1000}, {x1, 1000}, {x0, 1000}, true);
}

TEST(StripMemberPieces, ABeamAlongTheFootingIsOnePieceRecordPerFreeInterval) {
    StripLayout layout = Footing();
    // The 20 gap between the intervals splits the beam from 2000 to 6000 into 2000–3000 and
    // 3020–6000, each clipped to its interval.
    layout.freeIntervals = {{0, 3000}, {3020, 10000}};
    layout.AddMemberPieces({BeamAlong(2000, 6000, 150)});
    ASSERT_EQ(layout.junctions.size(), 2u);
    const JunctionRecord& first = layout.junctions[0];
    EXPECT_EQ(first.kind, 1);
    EXPECT_EQ(first.role, 0);
    EXPECT_DOUBLE_EQ(first.position, 2000);
    EXPECT_EQ(first.end, 3000);
    EXPECT_EQ(first.width, 300);
    EXPECT_EQ(first.offset, 0);
    EXPECT_DOUBLE_EQ(layout.junctions[1].position, 3020);
    EXPECT_EQ(layout.junctions[1].end, 6000);

    // An overlap of no more than two end covers, a piece outside the footing's levels, and a
    // column across it give nothing.
    StripLayout other = Footing();
    // The first beam overlaps the first interval from 1990 to 2040, which is 50 and exactly two
    // covers of 25, so the limit itself is still dropped. It ends before the second interval
    // starts at 2060.
    other.freeIntervals = {{0, 2040}, {2060, 10000}};
    other.AddMemberPieces({BeamAlong(1990, 2040, 150), Piece({2000, -150}, {2000, 150}, {6000, 150}, {6000, -150}, true, 500, 100),
                           Piece({4000, -1000}, {4300, -1000}, {4300, 1000}, {4000, 1000}, false)});
    EXPECT_TRUE(other.junctions.empty());
}

TEST(StripMemberPieces, DistributionBarsWithinABeamAlongTheFootingStopAtItWithTheEndCover) {
    StripLayout layout = Footing();
    layout.AddMemberPieces({BeamAlong(2000, 6000, 150)});
    layout.LayoutDistributionBars();
    bool cutBefore = false;
    bool cutAfter = false;
    for (const StripBarSet& set : layout.distBars) {
        // A set's bars run along x for shape[0].x and are spread across y over span, so these four
        // values are the rectangle the set covers.
        const double x0 = set.start.x;
        const double x1 = set.start.x + set.shape[0].x;
        const double y0 = set.start.y;
        const double y1 = set.start.y + set.span;
        // Touching a beam face counts as inside. A set that straddles a face gets here too and
        // fails the next check, so the sets must be split at the faces.
        const bool inside = y1 >= -150 && y0 <= 150;
        if (!inside) {
            // Outside the beam the bars reach 150 into each 1440 long end zone: 1440 − 150 = 1290
            // and 8560 + 150 = 8710.
            EXPECT_DOUBLE_EQ(x0, 1290);
            EXPECT_DOUBLE_EQ(x1, 8710);
            continue;
        }
        EXPECT_TRUE(y0 >= -150 && y1 <= 150) << "a set inside the beam holds only bars inside it";
        EXPECT_FALSE(x0 < 6000 && x1 > 2000) << "no bar inside the beam runs through it";
        // The cuts lie one end cover off the beam, 2000 − 25 and 6000 + 25. The flags make the
        // test fail if no set was laid inside the beam's strip, which the loop alone would let
        // pass.
        cutBefore |= x1 == 1975;
        cutAfter |= x0 == 6025;
    }
    EXPECT_TRUE(cutBefore);
    EXPECT_TRUE(cutAfter);
}

TEST(StripMemberPieces, ABeamAlongTheWholeIntervalLeavesTwoLateralGaps) {
    StripLayout layout = Footing();
    layout.AddMemberPieces({BeamAlong(-500, 12000, 150)});
    ASSERT_EQ(layout.junctions.size(), 1u);
    layout.LayoutDistributionBars();
    // Bars 75 inside each gap: −645 … −225 and 225 … 645, none within the beam.
    std::vector<double> ends;
    for (const StripBarSet& set : layout.distBars) {
        const double y0 = set.start.y;
        const double y1 = set.start.y + set.span;
        EXPECT_TRUE(y1 <= -150 || y0 >= 150) << y0 << ".." << y1;
        ends.push_back(y0);
        ends.push_back(y1);
    }
    // Each gap runs from a footing edge to a beam face, so −720 + 75 = −645 and −150 − 75 = −225,
    // mirrored on the other side. Looking for all four values also fails a layout that left a gap
    // empty.
    for (const double y : {-645.0, -225.0, 225.0, 645.0})
        EXPECT_NE(std::find(ends.begin(), ends.end(), y), ends.end()) << y;
}

TEST(StripMemberPieces, MainBarsRunBetweenTheBeamsAcrossALevelFooting) {
    StripLayout plain = Footing();
    plain.LayoutMainBars();
    EXPECT_EQ(plain.mainBars.size(), 1u);

    StripLayout layout = Footing();
    layout.AddMemberPieces({BeamAcross(4000, 4300)});
    ASSERT_EQ(layout.junctions.size(), 1u);
    EXPECT_EQ(layout.junctions[0].role, JunctionRecord::kRoleBeamAcross);
    EXPECT_DOUBLE_EQ(layout.junctions[0].position, 4000);
    EXPECT_EQ(layout.junctions[0].width, 300);
    layout.LayoutMainBars();
    ASSERT_EQ(layout.mainBars.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.mainBars[0].start.x, 75);
    EXPECT_DOUBLE_EQ(layout.mainBars[1].start.x, 4300 + 75);
    EXPECT_LT(layout.mainBars[0].start.x + layout.mainBars[0].span, 4000);

    // A beam at the very end (within its own width) does not cut.
    StripLayout atEnd = Footing();
    // The beam starts 200 before the end at 10000, less than its width of 300.
    atEnd.AddMemberPieces({BeamAcross(9800, 10100)});
    atEnd.LayoutMainBars();
    EXPECT_EQ(atEnd.mainBars.size(), 1u);
}

TEST(StripMemberPieces, AFootingCrossingAnEndZoneTakesItsBars150Inside) {
    // End-zone bars share mainBars with the main run and are told apart by being spaced along y.
    // LayoutDistributionBars adds them, so it must run before this is called.
    const auto zoneStarts = [](StripLayout& layout) {
        std::vector<double> starts;
        for (const StripBarSet& set : layout.mainBars)
            if (std::abs(set.spacingDirection.y) > 0.5) starts.push_back(set.start.x);
        return starts;
    };
    StripLayout plain = Footing();
    plain.LayoutDistributionBars();
    // The first zone starts at the end cover, the second one footing width before the end: 10000 −
    // 1440 = 8560.
    EXPECT_EQ(zoneStarts(plain), (std::vector<double>{25, 8560}));

    // A crossing footing at 8000..9440, kept through by this footing along X.
    StripLayout crossed = Footing();
    JunctionRecord crossing;
    crossing.kind = 0;
    crossing.role = JunctionRecord::kRoleCorner;
    crossing.position = 8000;
    crossing.width = 1440;
    crossed.junctions = {crossing};
    // The junction was set by hand, so the intervals are rebuilt from it before the layout. A
    // single interval shows that this crossing does not cut the footing.
    crossed.BuildFreeIntervals();
    ASSERT_EQ(crossed.freeIntervals.size(), 1u);
    crossed.LayoutDistributionBars();
    const std::vector<double> starts = zoneStarts(crossed);
    ASSERT_EQ(starts.size(), 2u);
    // The usual start, 8560, would fall within the crossing footing, so the zone starts 150 back
    // from its far edge at 9290 and its bars are 685 long.
    EXPECT_DOUBLE_EQ(starts[1], 9440 - 150);
    for (const StripBarSet& set : crossed.mainBars)
        if (set.start.x > 9000) { EXPECT_DOUBLE_EQ(set.shape[0].x, 10000 - 25 - 9290); }
}

SupportPart Cap(double x0, double x1) {
    SupportPart part;
    part.SetOutline({sys::PolyVertex(x0, -1000), sys::PolyVertex(x1, -1000), sys::PolyVertex(x1, 1000),
                     sys::PolyVertex(x0, 1000)});
    part.top = 0;
    part.bottom = -1000;
    return part;
}

TEST(StripEndSupports, ACapBeyondAnEndCarriesItAndItsBarsLapOnWithoutAnEndZone) {
    StripLayout layout = Footing();
    std::vector<SupportPart> caps{Cap(10000, 11000)};
    // The support flags must be found before Layout, which drops the end zone at a carried end.
    layout.FindEndSupports(caps);
    EXPECT_TRUE(layout.endSupported);
    EXPECT_FALSE(layout.startSupported);
    layout.Layout();
    ASSERT_FALSE(layout.distBars.empty());
    for (const StripBarSet& set : layout.distBars) {
        EXPECT_DOUBLE_EQ(set.start.x, 1290);
        // At the carried end the bars go 150 past the footing's end into the cap, while the free
        // start keeps its 1290.
        EXPECT_DOUBLE_EQ(set.start.x + set.shape[0].x, 10150);
    }
    EXPECT_EQ(layout.mainBars.size(), 2u) << "the main run and the start's end zone";
}

TEST(StripEndSupports, ACapTheEndStandsInsideOrAtAnotherLevelCarriesNothing) {
    StripLayout inside = Footing();
    // The cap begins 500 before the footing's end, so the end lies within its outline instead of
    // meeting its edge.
    std::vector<SupportPart> caps{Cap(9500, 11000)};
    inside.FindEndSupports(caps);
    EXPECT_FALSE(inside.endSupported);

    StripLayout lower = Footing();
    std::vector<SupportPart> low{Cap(10000, 11000)};
    low[0].top = -100;
    lower.FindEndSupports(low);
    EXPECT_FALSE(lower.endSupported);

    StripLayout start = Footing();
    // This cap's far edge meets the start at x = 0; checking both flags shows that the two ends
    // are not mixed up.
    std::vector<SupportPart> before{Cap(-1000, 0)};
    start.FindEndSupports(before);
    EXPECT_TRUE(start.startSupported);
    EXPECT_FALSE(start.endSupported);
}

} // namespace
} // namespace korvath
