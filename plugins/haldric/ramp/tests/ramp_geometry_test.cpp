// The ramp's track points on its centre line, its pieces, the plane elevation of a piece and
// the tie and chair grid count, and the plan box queries that use the outline's arcs.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/ramp_geometry.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace haldric {
namespace {

// Checks the ramp's plan and level geometry against figures worked out by hand, mostly for a 6000
// by 3000 slab that climbs 1200 along x. The usual path is centre line and track points, then
// those points placed on the line, then the outline cut at them into pieces whose vertices carry a
// level; some tests hand a ready-made piece straight to the plane and cutting functions. Levels
// depend on the storey height in the shared host double, so changing that fixture value shifts
// many expected figures. The offset line tests need neither the ramp nor the host.
class RampGeometry : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    CPaoDao_GouJian ramp;

    void SetUp() override {
        // Track point elevations are measured from the top of the storey, so with 3000 here the
        // start section at -1200 stands at 1800 and the end section at 0 stands at 3000.
        host.floor.storeyHeight = 3000;
        ramp.SetBlockHandle(10);
        ramp.outline = {sys::PolyVertex(0, 0), sys::PolyVertex(6000, 0), sys::PolyVertex(6000, 3000),
                        sys::PolyVertex(0, 3000)};
        ramp.centreLine = {sys::PolyVertex(0, 1500), sys::PolyVertex(6000, 1500)};
        // Both points begin at position 0 and elevation 0, so only the start's elevation and the
        // end's position are set below. Position 1 puts the end on centre line vertex 1, at x =
        // 6000.
        ramp.trackPoints.resize(2);
        ramp.trackPoints[0].elevation = -1200;
        ramp.trackPoints[1].position = 1;
    }
    // Runs two steps that depend on each other: the track points become points on the centre line,
    // then the outline is cut at those points. Nothing is kept between calls, so a test changes
    // the ramp first and calls this afterwards.
    std::vector<RampPiece> Pieces() {
        std::vector<sys::PolyVertex> onLine;
        TrackPointsOnCentreLine(ramp, onLine);
        std::vector<RampPiece> pieces;
        BuildRampPieces(ramp, onLine, pieces);
        return pieces;
    }
};

TEST_F(RampGeometry, AStraightRampIsOnePieceOfFourVerticesRisingToItsEndSection) {
    const std::vector<RampPiece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    const RampPiece& piece = pieces[0];
    ASSERT_EQ(piece.size(), 4u);
    // The order matters, because other tests index pieces by it: right side of the start section,
    // the end section from right to left, then back along the left side. Right means right of
    // travel along the centre line, here the side with y = 0.
    const double expected[4][3] = {{0, 0, 1800}, {6000, 0, 3000}, {6000, 3000, 3000}, {0, 3000, 1800}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(piece[i].vertex.point.x, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(piece[i].vertex.point.y, expected[i][1]) << i;
        EXPECT_EQ(piece[i].z, expected[i][2]) << i;
    }
    std::int32_t z = 0;
    // The plane rises 1200 over 6000, so at x = 3000 it stands at 1800 + 600 = 2400. The y of 1000
    // adds nothing because the slope runs along x alone.
    ASSERT_TRUE(PiecePlaneElevation(piece, 3000, 1000, z));
    EXPECT_EQ(z, 2400);
}

// Three track points give two pieces. The cut at x = 3000 meets neither long side at a vertex, so
// it adds one on each. A piece then holds its four section corners and the one outline vertex
// between its sections, five in all.
TEST_F(RampGeometry, AnInteriorTrackPointSplitsTheRampAndSideVerticesTakeInterpolatedElevations) {
    // A vertex on each long side at x = 1000 (right) and 4500 (left), and a middle track point.
    ramp.outline = {sys::PolyVertex(0, 0),       sys::PolyVertex(1000, 0),    sys::PolyVertex(6000, 0),
                    sys::PolyVertex(6000, 3000), sys::PolyVertex(4500, 3000), sys::PolyVertex(0, 3000)};
    ramp.centreLine = {sys::PolyVertex(0, 1500), sys::PolyVertex(3000, 1500), sys::PolyVertex(6000, 1500)};
    ramp.trackPoints.resize(3);
    ramp.trackPoints[0].elevation = -1200;
    ramp.trackPoints[1].position = 1;
    ramp.trackPoints[1].elevation = -600;
    ramp.trackPoints[2].position = 2;
    ramp.trackPoints[2].elevation = 0;
    const std::vector<RampPiece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_EQ(pieces[0].size(), 5u);
    EXPECT_DOUBLE_EQ(pieces[0][1].vertex.point.x, 1000);
    EXPECT_EQ(pieces[0][1].z, 1800 + 200) << "a third of the way from 1800 to 2400";
    EXPECT_DOUBLE_EQ(pieces[0][2].vertex.point.x, 3000);
    EXPECT_EQ(pieces[0][2].z, 2400);
    ASSERT_EQ(pieces[1].size(), 5u);
    EXPECT_DOUBLE_EQ(pieces[1][0].vertex.point.x, 3000);
    EXPECT_DOUBLE_EQ(pieces[1][3].vertex.point.x, 4500);
    // The left side is walked backwards, yet its level is still measured from the start section:
    // 4500 is 1500 of the 3000 along this piece, halfway from 2400 to 3000.
    EXPECT_EQ(pieces[1][3].z, 2700);
}

// A bulge belongs to the edge that leaves its vertex. The arc from (1000, 0) to (6000, 0) is cut
// at x = 3000 and so has to appear in both pieces: at index 1 of the first, and at index 0 of the
// second, whose first vertex is the cut itself.
TEST_F(RampGeometry, SectionEdgesAreStraightAndSideArcsKeepTheirBulges) {
    ramp.outline = {sys::PolyVertex(0, 0), sys::PolyVertex(sys::Point2d(1000, 0), -0.05f), sys::PolyVertex(6000, 0),
                    sys::PolyVertex(6000, 3000), sys::PolyVertex(0, 3000)};
    ramp.centreLine = {sys::PolyVertex(0, 1500), sys::PolyVertex(3000, 1500), sys::PolyVertex(6000, 1500)};
    ramp.trackPoints.resize(3);
    ramp.trackPoints[1].position = 1;
    ramp.trackPoints[2].position = 2;
    const std::vector<RampPiece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_EQ(pieces[0].size(), 5u);
    EXPECT_FLOAT_EQ(pieces[0][1].vertex.bulge, -0.05f) << "the side's arc up to the section";
    EXPECT_FLOAT_EQ(pieces[0][2].vertex.bulge, 0.0f) << "the end section";
    // The last vertex owns the edge back to vertex 0, so a stray bulge here would curve the start
    // section.
    EXPECT_FLOAT_EQ(pieces[0][4].vertex.bulge, 0.0f) << "the start section, closing the piece";
    EXPECT_NE(pieces[1][0].vertex.bulge, 0.0f) << "the rest of the arc beyond the section";
}

// The vertices stand 100 apart, so a position read as an index gives x = 100 × position, and read
// as a distance gives x = position. The two readings cannot be confused at the switch: 21 gives
// 2100, 22 gives 22.
TEST_F(RampGeometry, PositionsBelow22AreVertexIndicesAndTheTwentyThirdVertexIsADistance) {
    ramp.centreLine.clear();
    ramp.trackPoints.clear();
    for (int i = 0; i < 23; ++i) {
        ramp.centreLine.emplace_back(100.0 * i, 0.0);
        RampTrackPoint p;
        p.position = i;
        ramp.trackPoints.push_back(p);
    }
    // This comes to 5, so a position stored slightly under its index still finds vertex 5. A plain
    // cut would give vertex 4 and x = 400.
    ramp.trackPoints[5].position = 4.95; // ⌊4.95 + 0.1⌋
    std::vector<sys::PolyVertex> onLine;
    TrackPointsOnCentreLine(ramp, onLine);
    ASSERT_EQ(onLine.size(), 23u);
    EXPECT_DOUBLE_EQ(onLine[5].point.x, 500);
    EXPECT_DOUBLE_EQ(onLine[21].point.x, 2100);
    EXPECT_DOUBLE_EQ(onLine[22].point.x, 22) << "index 22 reads as 22 mm along the line";
    // A distance beyond the line gives no point.
    ramp.trackPoints[22].position = 5000;
    onLine.clear();
    TrackPointsOnCentreLine(ramp, onLine);
    // The line is 2200 long, so the point at 5000 is dropped and the result is one shorter than
    // trackPoints. Code that pairs the two lists by index has to allow for that.
    EXPECT_EQ(onLine.size(), 22u);
}

TEST_F(RampGeometry, TheSlabLevelsAtAPointFollowTheSlopeAndAPointOffTheRampHasNone) {
    // The array carries the question in and the answer out: plan x and y on entry, the slab's top
    // and bottom level on return. It has to be filled again before another call.
    double at[2] = {3000, 700};
    ASSERT_TRUE(ramp.GetProperty(9, at));
    EXPECT_DOUBLE_EQ(at[0], 3000 - 600) << "halfway up from 1800 to 3000";
    EXPECT_DOUBLE_EQ(at[1], 3000 - 600 - 500);
    double edge[2] = {6005, 1500}; // within the 10 mm nudges
    ASSERT_TRUE(ramp.GetProperty(9, edge));
    // Past the end section the plane is carried on, not held at the end's level: 5 mm × 1200 /
    // 6000 = 1 mm above 3000.
    EXPECT_NEAR(edge[0], 3000 + 1.0, 1e-9);
    double off[2] = {9000, 1500};
    EXPECT_FALSE(ramp.GetProperty(9, off));
    // A refused query leaves the array as it was, so 9000 is still the x passed in and must not be
    // taken for a level.
    EXPECT_DOUBLE_EQ(off[0], 9000);
}

// The four vertices all lie over the line y = 0, so the plane through them has no single level at
// a plan point, and z has to keep its old value. A piece of two vertices is refused as well, since
// two points fix no plane.
TEST_F(RampGeometry, APlaneStandingVerticalGivesNoElevation) {
    const RampPiece vertical = {{sys::PolyVertex(0, 0), 0}, {sys::PolyVertex(1000, 0), 0}, {sys::PolyVertex(1000, 0), 500},
                                {sys::PolyVertex(0, 0), 500}};
    std::int32_t z = -1;
    EXPECT_FALSE(PiecePlaneElevation(vertical, 500, 0, z));
    EXPECT_EQ(z, -1);
    EXPECT_FALSE(PiecePlaneElevation(RampPiece(2), 0, 0, z));
}

TEST_F(RampGeometry, AStaggeredGridShiftsOddColumnsAndPointsOnTheOutlineCount) {
    // A box 20 mm larger than the grid so that its points start on (10, 10) and end on 810.
    const std::vector<sys::PolyVertex> square = {sys::PolyVertex(0, 0), sys::PolyVertex(830, 0),
                                                 sys::PolyVertex(830, 830), sys::PolyVertex(0, 830)};
    sys::RebarTieSpec rectangular = sys::RebarTieSpec::FromText(L"C6@400x400矩");
    // The last character of the text picks the layout. When staggered, the middle column moves up
    // by half the 400 spacing to 210 and 610, its next point at 1010 falls outside, and 3 + 2 + 3
    // = 8 remain.
    sys::RebarTieSpec staggered = sys::RebarTieSpec::FromText(L"C6@400x400梅");
    EXPECT_EQ(CountGridPointsInOutline(square, rectangular), 9);
    // Columns at 10, 410, 810; the middle one at 210 and 610 only.
    EXPECT_EQ(CountGridPointsInOutline(square, staggered), 8);
    // A triangle whose hypotenuse passes through the grid point (410, 410).
    const std::vector<sys::PolyVertex> triangle = {sys::PolyVertex(0, 0), sys::PolyVertex(830, 0),
                                                   sys::PolyVertex(0, 830)};
    // The hypotenuse is the line x + y = 830. (810, 10), (410, 410) and (10, 810) each sum to 820
    // and count, while (810, 410) sums to 1220 and does not.
    EXPECT_EQ(CountGridPointsInOutline(triangle, rectangular), 6) << "(10|410|810,10), (10|410,410), (10,810)";
    EXPECT_EQ(CountGridPointsInOutline(square, sys::RebarTieSpec()), 0);
}

TEST_F(RampGeometry, TheBoxQueriesTakeTheOutlinesArcsAndTheLevels) {
    ramp.outline[1].bulge = 1.0f; // a half circle below the edge from (6000,0) to (6000,3000)
    sys::Bound2d box;
    ASSERT_TRUE(ramp.GetProperty(2, &box));
    // A bulge of 1 on a chord of 3000 is a half circle of radius 1500 about (6000, 1500), so it
    // reaches x = 7500 where the vertices alone would give 6000. In y it stays between 0 and 3000.
    EXPECT_DOUBLE_EQ(box.max.x, 7500);
    EXPECT_DOUBLE_EQ(box.min.y, 0);
    sys::Bound3d solid;
    ASSERT_TRUE(ramp.GetProperty(3, &solid));
    // Both levels come from the first track point and the 500 thickness: top 1800, bottom 1300.
    // The end section at 3000 does not enter this box.
    EXPECT_DOUBLE_EQ(solid.max.z, 3000 - 1200);
    EXPECT_DOUBLE_EQ(solid.min.z, 3000 - 1200 - 500);
    ramp.trackPoints.clear();
    // Without track points even the plan box is refused, although the outline is still there.
    EXPECT_FALSE(ramp.GetProperty(2, &box));
}

TEST(RampOffsetLine, AnArcKeepsItsCentreAndGrowsByTheOffsetToTheRight) {
    // A bulge is the tangent of a quarter of the arc's angle, so 90 degrees gives tan(22.5°),
    // about 0.414. The arc below turns counter-clockwise about (1000, 1000) with radius 1000.
    const float quarter = static_cast<float>(std::tan(M_PI / 8));
    const std::vector<sys::PolyVertex> line = {sys::PolyVertex(0, 0), sys::PolyVertex(sys::Point2d(1000, 0), quarter),
                                               sys::PolyVertex(2000, 1000)};
    struct Case {
        double d;
        double radius;
    } cases[] = {{100, 1100}, {-100, 900}};
    // A positive offset goes to the right of travel, away from this arc's centre, so the radius
    // grows to 1100; -100 goes towards the centre and leaves 900.
    for (const Case& c : cases) {
        std::vector<sys::PolyVertex> out;
        OffsetOpenPolyline(c.d, line, out);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_NEAR(out[0].point.y, -c.d, 1e-9);
        EXPECT_EQ(out[0].bulge, 0.0f);
        EXPECT_NEAR(out[1].point.x, 1000, 1e-6);
        EXPECT_NEAR(out[1].point.y, -c.d, 1e-6);
        // An offset arc keeps its angle, so its bulge stays the same whatever the new radius.
        EXPECT_FLOAT_EQ(out[1].bulge, quarter) << "the straight edge's end starts the arc";
        EXPECT_NEAR((out[2].point - sys::Point2d(1000, 1000)).Length(), c.radius, 1e-3) << c.d;
        EXPECT_NEAR(out[2].point.y, 1000, 1e-3);
    }
}

// Two straight edges meet where their offset lines cross, and that corner carries the bulge of
// the input vertex before it: a bulge of 0.005 (an edge straight within 0.01) goes with it.
TEST(RampOffsetLine, TwoStraightEdgesMeetAtTheirOffsetLinesCornerWithTheBulgeBefore) {
    const std::vector<sys::PolyVertex> line = {sys::PolyVertex(sys::Point2d(0, 0), 0.005f), sys::PolyVertex(1000, 0),
                                               sys::PolyVertex(1000, 1000)};
    std::vector<sys::PolyVertex> out;
    OffsetOpenPolyline(100, line, out);
    // Three vertices in, three out: the two offset edges share one corner and do not each leave an
    // end of their own.
    ASSERT_EQ(out.size(), 3u);
    // Right of travel: the first edge at y = -100, the second at x = 1100; they cross at (1100, -100).
    EXPECT_NEAR(out[1].point.x, 1100, 1e-9);
    EXPECT_NEAR(out[1].point.y, -100, 1e-9);
    EXPECT_FLOAT_EQ(out[1].bulge, 0.005f);
    EXPECT_EQ(out[0].bulge, 0.0f) << "a straight first edge starts at bulge 0";
    // Parallel edges that do not meet: the end of the first within 10 mm of the second's start.
    const std::vector<sys::PolyVertex> straight = {sys::PolyVertex(0, 0), sys::PolyVertex(sys::Point2d(1000, 0), 0.004f),
                                                   sys::PolyVertex(2000, 0)};
    out.clear();
    OffsetOpenPolyline(100, straight, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NEAR(out[1].point.x, 1000, 1e-9);
    // The 0.004 of input vertex 1 does not reach this corner, because a join of two straight edges
    // takes its bulge from the vertex before.
    EXPECT_FLOAT_EQ(out[1].bulge, 0.0f) << "the bulge of input vertex 0";
}

TEST_F(RampGeometry, ALineAcrossACurvedPieceMeetsItsArcsAtTheLevelsByAngle) {
    const float quarter = static_cast<float>(std::tan(M_PI / 8));
    // A quarter ring rising 1000 from its start section on the x axis to its end on the y axis.
    RampPiece piece(4);
    // The outer arc comes first, counter-clockwise, then the end section, the inner arc clockwise
    // with its negative bulge, and the start section. Levels not set here are 0.
    piece[0].vertex = sys::PolyVertex(sys::Point2d(6000, 0), quarter);
    piece[1].vertex = sys::PolyVertex(0, 6000);
    piece[1].z = 1000;
    piece[2].vertex = sys::PolyVertex(sys::Point2d(0, 3000), -quarter);
    piece[2].z = 1000;
    piece[3].vertex = sys::PolyVertex(3000, 0);
    const double angle = M_PI / 6;
    const sys::Point2d radial(std::cos(angle), std::sin(angle));
    // The line starts midway between the arcs, at radius 4500, and points outward. It counts as
    // endless both ways, since the inner arc lies behind its starting point.
    std::vector<RampVertex> crossings = CutPieceAlongLine(piece, radial * 4500.0, radial);
    ASSERT_EQ(crossings.size(), 2u) << "the outer and the inner arc, not their chords";
    for (const RampVertex& v : crossings) EXPECT_NEAR(v.z, 1000.0 / 3, 1.0) << "a third of the way round";
    // The outer crossing comes first, as the outer arc is the piece's first edge, even though the
    // line's direction would meet the inner arc first.
    EXPECT_NEAR(crossings[0].vertex.point.Length(), 6000, 1e-3);
    EXPECT_NEAR(crossings[1].vertex.point.Length(), 3000, 1e-3);
}

// A straight bar laid across a curved piece from its inner to its outer arc, both ends on the
// arcs, at 30 degrees round a quarter ring that rises 1000 over its 90 degrees: the slab stands
// at 1000 × 30 / 90 = 333 there on both arcs, and both ends take that level. (Measured along the
// arcs' chords instead, the outer end would stand at 1000 × 3105.8 / 8485.3 = 366 and the inner
// at 1000 − 1000 × 3000 / 4242.6 = 292, off the slab's sides.)
TEST_F(RampGeometry, AStraightBarEndingOnACurvedPiecesArcsTakesTheirLevelsByAngle) {
    const float quarter = static_cast<float>(std::tan(M_PI / 8));
    RampPiece piece(4);
    piece[0].vertex = sys::PolyVertex(sys::Point2d(6000, 0), quarter);
    piece[1].vertex = sys::PolyVertex(0, 6000);
    piece[1].z = 1000;
    piece[2].vertex = sys::PolyVertex(sys::Point2d(0, 3000), -quarter);
    piece[2].z = 1000;
    piece[3].vertex = sys::PolyVertex(3000, 0);
    const sys::Point2d radial(std::cos(M_PI / 6), std::sin(M_PI / 6));
    // Both ends lie on the arcs to within rounding, so the cut has to accept an end that only
    // touches an edge; a strict test could lose either crossing.
    sys::PolyVertex start(radial * 3000.0, 0.0f), end(radial * 6000.0, 0.0f);
    std::vector<RampVertex> crossings;
    CutPieceAlongBarSegment(piece, start, end, crossings);
    ASSERT_EQ(crossings.size(), 2u);
    for (const RampVertex& v : crossings) {
        const double r = v.vertex.point.Length();
        // Either radius is accepted in either place, which leaves the order of the crossings open.
        EXPECT_TRUE(std::fabs(r - 3000) < 1e-3 || std::fabs(r - 6000) < 1e-3) << r;
        EXPECT_EQ(v.z, 333) << "at radius " << r;
    }
}

TEST_F(RampGeometry, AQuarterRingSplitAtItsMiddleGivesEachPieceItsPartOfBothArcs) {
    const float quarter = static_cast<float>(std::tan(M_PI / 8));
    // Half of the 90 degree arc has bulge tan(45° / 4). Keeping the whole arc's bulge on a half
    // would bend that part through twice its angle.
    const float eighth = static_cast<float>(std::tan(M_PI / 16));
    const double c = std::cos(M_PI / 4);
    // The outline begins on the inner side of the start section, but the pieces have to begin on
    // the outer one, which is right of travel when going counter-clockwise.
    ramp.outline = {sys::PolyVertex(3000, 0), sys::PolyVertex(sys::Point2d(6000, 0), quarter), sys::PolyVertex(0, 6000),
                    sys::PolyVertex(sys::Point2d(0, 3000), -quarter)};
    ramp.centreLine = {sys::PolyVertex(sys::Point2d(4500, 0), eighth), sys::PolyVertex(sys::Point2d(4500 * c, 4500 * c), eighth),
                       sys::PolyVertex(0, 4500)};
    // This replaces the fixture's points, so the -1200 at the start is gone and the ramp lies
    // flat; the test compares the plan only.
    ramp.trackPoints.assign(3, RampTrackPoint{});
    ramp.trackPoints[1].position = 1;
    ramp.trackPoints[2].position = 2;
    const std::vector<RampPiece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    struct Expected {
        double x, y;
        float bulge;
    };
    // The cut at 45 degrees shows up as indexes 1 and 2 of the first piece and again as 0 and 3 of
    // the second, so neighbouring pieces share a section. The zero bulges are the straight
    // sections.
    const Expected first[] = {{6000, 0, eighth}, {6000 * c, 6000 * c, 0}, {3000 * c, 3000 * c, -eighth}, {3000, 0, 0}};
    const Expected second[] = {{6000 * c, 6000 * c, eighth}, {0, 6000, 0}, {0, 3000, -eighth}, {3000 * c, 3000 * c, 0}};
    const Expected* expected[] = {first, second};
    for (std::size_t p = 0; p < 2; ++p) {
        ASSERT_EQ(pieces[p].size(), 4u) << p;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(pieces[p][i].vertex.point.x, expected[p][i].x, 0.1) << p << ":" << i;
            EXPECT_NEAR(pieces[p][i].vertex.point.y, expected[p][i].y, 0.1) << p << ":" << i;
            EXPECT_NEAR(pieces[p][i].vertex.bulge, expected[p][i].bulge, 1e-5) << "the piece's part of the arc: " << p << ":" << i;
        }
    }
}

} // namespace
} // namespace haldric
