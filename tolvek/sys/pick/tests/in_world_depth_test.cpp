// The depth picking and snapping sink: snap kinds at exact points (end, mid, centre,
// intersection, foot, nearest), the ranking by depth and kind, faces and fills in depth
// picks, and the pick of a replaceable text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/pick/in_world_depth.h"
#include "tolvek/sys/pick/tests/pick_test_support.h"

namespace {

using namespace picktest;
using sys::DepthHit;
using sys::InWorldDepth;
using sys::PolyVertex;

// Draws small scenes into an InWorldDepth and checks the kind, point and entity that come back.
// Many tests are tables of SnapCase rows that RunSnapCases plays, each on a new sink; the others
// set up the sink themselves to look at its hits, texts, edges or projection. A candidate is set
// before its geometry is drawn, and BestEntity later names the candidate that won. The order of
// the draw calls is part of many cases, because what is already held decides how a later point at
// the same depth is treated. Larger z is nearer the viewer throughout.
void Line(InWorldDepth& s, std::uint64_t candidate, const Point3d& a, const Point3d& b) {
    s.SetCandidate(candidate);
    s.DrawLine3d(a, b);
}

// The plane version goes through DrawLine2d instead of DrawLine3d, so the tables exercise both
// entry points; its points lie at z = 0.
void Line(InWorldDepth& s, std::uint64_t candidate, const Point2d& a, const Point2d& b) {
    s.SetCandidate(candidate);
    s.DrawLine2d(a, b);
}

// One row of a table: draw fills a new sink, and the remaining fields are what TakeSnap and
// BestEntity must then give. Rows whose label starts with dots continue the scene of the row
// before, but draw it again in full.
struct SnapCase {
    const char* what;
    PickPixel cursor;
    std::function<void(InWorldDepth&)> draw;
    // What TakeSnap returns in these tables: 1 for an end point, 2 for a centre, 4 for a mid
    // point, 8 for a crossing, 16 for a perpendicular foot, 32 for a nearest point or a face, 0
    // for nothing.
    std::uint64_t kind;
    Point3d point;
    // For kind 32 this depends on the mode: the snap tables expect 0, the depth pick table expects
    // the candidate that was drawn.
    std::uint64_t entity; // the expected BestEntity
};

void RunSnapCases(const std::vector<SnapCase>& cases, int mode) {
    for (const SnapCase& c : cases) {
        // Built from the same pixel as the sink's cursor: the pick box and the ray have to agree,
        // or a shape could pass one and be measured against the other.
        const sys::Line3d ray = RayAt(c.cursor);
        InWorldDepth sink = DepthSink(c.cursor, mode, &ray);
        c.draw(sink);
        // Starts at a value that no row expects. Rows with kind 0 expect (0, 0, 0), so they also
        // check that TakeSnap writes the point when nothing was found.
        Point3d p(-1, -1, -1);
        EXPECT_EQ(sink.TakeSnap(p), c.kind) << c.what;
        EXPECT_NEAR(p.x, c.point.x, 1e-9) << c.what;
        EXPECT_NEAR(p.y, c.point.y, 1e-9) << c.what;
        EXPECT_NEAR(p.z, c.point.z, 1e-9) << c.what;
        EXPECT_EQ(sink.BestEntity(), c.entity) << c.what;
    }
}

TEST(InWorldDepth, SnapsToExactPoints) {
    const std::vector<SnapCase> cases = {
        {"end point",
         {52, 47},
         [](InWorldDepth& s) { Line(s, 1, Point2d(50, 50), Point2d(150, 50)); },
         1,
         {50, 50, 0},
         1},
        {"the other end point",
         {148, 53},
         [](InWorldDepth& s) { Line(s, 1, Point2d(50, 50), Point2d(150, 50)); },
         1,
         {150, 50, 0},
         1},
        {"an end point exactly on the box's corner",
         {100, 100},
         [](InWorldDepth& s) { Line(s, 1, Point2d(110, 90), Point2d(200, 0)); },
         1,
         {110, 90, 0},
         1},
        {"mid point",
         {101, 53},
         [](InWorldDepth& s) { Line(s, 1, Point2d(50, 50), Point2d(150, 50)); },
         4,
         {100, 50, 0},
         1},
        {"centre",
         {103, 98},
         [](InWorldDepth& s) {
             // The cursor is about 3.6 pixels from the centre and more than 26 from the rim, so
             // the centre is the part of the circle within reach.
             s.SetCandidate(2);
             s.DrawCircle(Point3d(100, 100, 0), 30);
         },
         2,
         {100, 100, 0},
         2},
        {"nearest point of a circle",
         {132, 100},
         [](InWorldDepth& s) {
             // The cursor lies 32 from the centre, which is therefore outside the pick box, and 2
             // outside the rim. The point is found along the line from the centre to the cursor,
             // at radius 30: (130, 100).
             s.SetCandidate(2);
             s.DrawCircle(Point3d(100, 100, 0), 30);
         },
         32,
         {130, 100, 0},
         0},
        {"nearest point of a circle of negative radius",
         {100, 67},
         [](InWorldDepth& s) {
             // The cursor lies 33 above the centre on the screen. With the sign of the radius
             // carried along, the point would land on the opposite side, at (100, 130); the
             // expected one is (100, 70).
             s.SetCandidate(2);
             s.DrawCircle(Point3d(100, 100, 0), -30);
         },
         32,
         {100, 70, 0},
         0},
        {"intersection of two entities' edges",
         {103, 103},
         [](InWorldDepth& s) {
             // The mid points are (125, 100) and (100, 130), both outside the box round (103,
             // 103), and so are all four ends. That leaves the crossing, which is credited to the
             // edge that completed it.
             Line(s, 1, Point2d(0, 100), Point2d(250, 100));
             Line(s, 2, Point2d(100, 10), Point2d(100, 250));
         },
         8,
         {100, 100, 0},
         2},
        {"perpendicular foot from the reference point",
         {62, 104},
         [](InWorldDepth& s) {
             // Set before the line so that it is known when the edge is examined. The foot of (60,
             // 30) on y = 100 is (60, 100); it wins over the plain nearest point, which would be
             // (62, 100).
             s.SetReference(Point3d(60, 30, 0));
             Line(s, 1, Point2d(0, 100), Point2d(250, 100));
         },
         16,
         {60, 100, 0},
         1},
        {"nearest point of an edge (the fallback)",
         {70, 104},
         [](InWorldDepth& s) { Line(s, 1, Point2d(0, 100), Point2d(250, 100)); },
         32,
         {70, 100, 0},
         0},
        {"a ranked end point far behind beats the fallback",
         {70, 104},
         [](InWorldDepth& s) {
             // The nearest point of this line, (70, 100, 0), is 300 units nearer the viewer than
             // the end point drawn next. It still loses, because a nearest point counts as long as
             // no ranked point was found.
             Line(s, 1, Point2d(0, 100), Point2d(250, 100));
             Line(s, 2, Point3d(72, 104, -300), Point3d(250, 250, -300));
         },
         1,
         {72, 104, -300},
         2},
        {"a nearer end point wins",
         {100, 100},
         [](InWorldDepth& s) {
             // All three ends are in the box, at heights 0, 50 and -50. The winner is drawn in the
             // middle, so neither a first-wins nor a last-wins rule would pass, and the one
             // exactly under the cursor loses.
             Line(s, 1, Point3d(100, 100, 0), Point3d(200, 200, 0));
             Line(s, 2, Point3d(101, 99, 50), Point3d(0, 250, 50));
             Line(s, 3, Point3d(99, 101, -50), Point3d(0, 0, -50));
         },
         1,
         {101, 99, 50},
         2},
        {"two end points at the same depth: the first stays",
         {101, 101},
         [](InWorldDepth& s) {
             // Both lines start at the same point. An equal depth and an equal kind do not replace
             // what is held, so the entity stays 1.
             Line(s, 1, Point2d(100, 100), Point2d(200, 200));
             Line(s, 2, Point2d(100, 100), Point2d(0, 250));
         },
         1,
         {100, 100, 0},
         1},
        {"an end point beats a mid point at the same depth drawn before it",
         {100, 100},
         [](InWorldDepth& s) {
             // The mid point of this line is (100, 100), exactly the end point of the next one.
             // With point and depth equal, the kind alone decides.
             Line(s, 1, Point2d(0, 100), Point2d(200, 100));
             Line(s, 2, Point2d(100, 100), Point2d(100, 250));
         },
         1,
         {100, 100, 0},
         2},
        {"... and after it",
         {100, 100},
         [](InWorldDepth& s) {
             Line(s, 2, Point2d(100, 100), Point2d(100, 250));
             Line(s, 1, Point2d(0, 100), Point2d(200, 100));
         },
         1,
         {100, 100, 0},
         2},
        {"a circle's centre only ties with an earlier end point: the end point stays",
         {100, 100},
         [](InWorldDepth& s) {
             // The reverse of the mid point rows: the centre arrives later at the same depth and
             // does not displace the end point.
             Line(s, 1, Point2d(100, 100), Point2d(250, 250));
             s.SetCandidate(2);
             s.DrawCircle(Point3d(100, 100, 0), 30);
         },
         1,
         {100, 100, 0},
         1},
        {"a polyline walks on past an edge through the box to its next end point",
         {103, 103},
         [](InWorldDepth& s) {
             // The edge along y = 100 passes through the box, but its ends and its mid point (125,
             // 100) are outside. Stopping there would report the nearest point (103, 100) instead
             // of the end point (105, 108) of the next edge.
             const Point2d p[4] = {{0, 0}, {0, 100}, {250, 100}, {105, 108}};
             s.SetCandidate(1);
             s.DrawPolyline(p, 4, 0, false);
         },
         1,
         {105, 108, 0},
         1},
        {"a closed polyline's closing edge",
         {52, 103},
         [](InWorldDepth& s) {
             // The other two edges stay clear of the box round (52, 103), so without the closing
             // edge the result would be 0.
             const Point2d p[3] = {{0, 0}, {200, 0}, {100, 200}};
             s.SetCandidate(1);
             s.DrawPolyline(p, 3, 0, true); // (100, 200) to (0, 0) passes (50, 100)
         },
         4,
         {50, 100, 0},
         1},
        {"a transformed drawing snaps in the drawing's frame",
         {52, 47},
         [](InWorldDepth& s) {
             s.SetCandidate(1);
             s.PushMatrix();
             s.Translate(100, 100, 0);
             // The turn is applied to a point first and the translation after it: (50, 53) becomes
             // (-50, -53) and then (50, 47). Sine and cosine of pi leave rounding errors, which
             // the comparison's tolerance absorbs.
             s.Rotate(sys::kPi, Point3d::ZAxis);
             s.DrawLine2d(Point2d(50, 53), Point2d(-50, 53)); // (50, 47) to (150, 47)
             s.PopMatrix();
         },
         1,
         {50, 47, 0},
         1},
        {"an end point drawn after a crossing at its depth replaces it, nine pixels off",
         {100, 100},
         [](InWorldDepth& s) {
             // The crossing at (100, 100) is exactly under the cursor when the third line arrives.
             // Its end at (106, 107) is in the box and at the same depth, and kind goes before
             // distance on the screen.
             Line(s, 1, Point2d(0, 100), Point2d(250, 100));
             Line(s, 2, Point2d(100, 0), Point2d(100, 250));
             Line(s, 3, Point2d(106, 107), Point2d(250, 250)); // a member's corner, drawn last
         },
         1,
         {106, 107, 0},
         3},
        {"a crossing replaces an end point nearer the viewer and under the cursor",
         {100, 100},
         [](InWorldDepth& s) {
             // This end point is 50 units nearer the viewer than the two lines that follow. They
             // cross at (108, 108), and the crossing takes over despite its greater depth and
             // distance from the cursor.
             Line(s, 1, Point3d(101, 101, 50), Point3d(0, 250, 50));
             Line(s, 2, Point3d(0, 108, 0), Point3d(250, 108, 0));
             Line(s, 3, Point3d(108, 0, 0), Point3d(108, 250, 0));
         },
         8,
         {108, 108, 0},
         3},
        {"... and an end point drawn after it at its depth replaces the crossing",
         {100, 100},
         [](InWorldDepth& s) {
             Line(s, 1, Point3d(101, 101, 50), Point3d(0, 250, 50));
             Line(s, 2, Point3d(0, 108, 0), Point3d(250, 108, 0));
             Line(s, 3, Point3d(108, 0, 0), Point3d(108, 250, 0));
             // The new end point is compared with the crossing now held, not with the end point at
             // height 50 that the crossing displaced; against that one it would have lost.
             Line(s, 4, Point3d(103, 97, 0), Point3d(250, 0, 0));
         },
         1,
         {103, 97, 0},
         4},
        {"... but not one farther from the viewer",
         {100, 100},
         [](InWorldDepth& s) {
             Line(s, 1, Point3d(101, 101, 50), Point3d(0, 250, 50));
             Line(s, 2, Point3d(0, 108, 0), Point3d(250, 108, 0));
             Line(s, 3, Point3d(108, 0, 0), Point3d(108, 250, 0));
             // At -50 this end lies behind the crossing at 0, so its better kind does not help: an
             // end point replaces a crossing at the crossing's depth, not from behind it.
             Line(s, 4, Point3d(103, 97, -50), Point3d(250, 0, -50));
         },
         8,
         {108, 108, 0},
         3},
        {"a later crossing replaces one under the cursor, nine pixels off",
         {100, 100},
         [](InWorldDepth& s) {
             Line(s, 1, Point2d(0, 100), Point2d(250, 100));
             Line(s, 2, Point2d(100, 0), Point2d(100, 250));
             // Parallel to the second line, so its one new crossing is with the first, at (109,
             // 100). Crossings do not wait for a better position: the later one replaces the one
             // under the cursor.
             Line(s, 3, Point2d(109, 50), Point2d(109, 250)); // a member's side, drawn last
         },
         8,
         {109, 100, 0},
         3},
        {"an end point eight pixels off beats a mid point under the cursor drawn before it",
         {100, 100},
         [](InWorldDepth& s) {
             // The mid point (100, 100) is exactly under the cursor and the end point (108, 100)
             // eight pixels away. Both are in the box at one depth, so the end point wins by kind.
             Line(s, 1, Point2d(0, 100), Point2d(200, 100));
             Line(s, 2, Point2d(108, 100), Point2d(108, 250));
         },
         1,
         {108, 100, 0},
         2},
        {"... and after it",
         {100, 100},
         [](InWorldDepth& s) {
             Line(s, 2, Point2d(108, 100), Point2d(108, 250));
             Line(s, 1, Point2d(0, 100), Point2d(200, 100));
         },
         1,
         {108, 100, 0},
         2},
        {"nothing under the cursor",
         {10, 10},
         [](InWorldDepth& s) { Line(s, 1, Point2d(50, 50), Point2d(150, 50)); },
         0,
         {0, 0, 0},
         0},
    };
    RunSnapCases(cases, sys::kDepthSnap);
}

// Intersections are found among at most ten kept edges; an eleventh no longer takes part.
TEST(InWorldDepth, AtMostTenEdgesTakePartInIntersections) {
    // Nine horizontal lines leave room for the vertical one as the tenth edge; with ten it is the
    // eleventh.
    for (int kept : {9, 10}) {
        const PickPixel cursor(103, 103);
        const sys::Line3d ray = RayAt(cursor);
        InWorldDepth sink = DepthSink(cursor, sys::kDepthSnap, &ray);
        for (int i = 0; i < kept; ++i)
            Line(sink, 1 + i, Point2d(0, 95 + i), Point2d(250, 95 + i));
        Line(sink, 99, Point2d(100, 0), Point2d(100, 250));
        // In the first round the vertical line finds a crossing and the list still holds nine, so
        // the crossing edge itself was not added.
        EXPECT_EQ(sink.edges.size(), std::size_t(kept == 9 ? 9 : 10));
        Point3d p;
        if (kept == 9) {
            EXPECT_EQ(sink.TakeSnap(p), 8u);
            // The vertical line crosses nine horizontals, at y = 95 to 103, all in the box.
            // Reported is the one with the first line kept, not the one level with the cursor.
            EXPECT_NEAR(p.y, 95, 1e-9);
            EXPECT_NEAR(p.x, 100, 1e-9);
        } else {
            // With no crossing left the result falls back to a nearest point. It comes from the
            // vertical line, drawn last, although the horizontal at y = 103 runs exactly under the
            // cursor.
            EXPECT_EQ(sink.TakeSnap(p), 32u);
            EXPECT_NEAR(p.x, 100, 1e-9);
            EXPECT_NEAR(p.y, 103, 1e-9);
        }
    }
}

// Seen end on, an edge projects to one pixel: it offers neither a foot nor a nearest point
// (whose parameter would be 0 / 0), so no point without coordinates comes back.
TEST(InWorldDepth, AnEdgeSeenEndOnOffersNoNearestPoint) {
    const PickPixel cursor(100, 100);
    const sys::Line3d ray = RayAt(cursor);
    InWorldDepth sink = DepthSink(cursor, sys::kDepthSnap, &ray);
    // With a reference point set, the perpendicular foot is tried as well, so both divisions by
    // the edge's length on the screen are covered.
    sink.SetReference(Point3d(0, 0, 0));
    Line(sink, 1, Point3d(102, 102, 100), Point3d(250, 250, 100));  // an end point above
    // Both ends fall on pixel (102, 102), which is in the box, so the edge is examined and not
    // rejected early. Its ends lie behind the end point above and cannot replace it.
    Line(sink, 2, Point3d(102, 102, -20), Point3d(102, 102, -300)); // a vertical edge below it
    Point3d p;
    EXPECT_EQ(sink.TakeSnap(p), 1u);
    EXPECT_EQ(p, Point3d(102, 102, 100));
    // Looked at directly because the end point wins in any case and would hide a bad nearest
    // point.
    EXPECT_FALSE(sink.hasNearest);
}

TEST(InWorldDepth, DepthPickFindsTheNearestToTheViewer) {
    const std::vector<SnapCase> cases = {
        {"the nearest point of the upper edge",
         {103, 103},
         [](InWorldDepth& s) {
             // On the screen the third line is closest, one pixel from the cursor, but it is the
             // deepest. The second wins by its height of 100 with its own nearest point (100,
             // 103); in this mode the apparent crossing of the lines gives no kind 8.
             Line(s, 1, Point3d(0, 100, 0), Point3d(250, 100, 0));
             Line(s, 2, Point3d(100, 0, 100), Point3d(100, 250, 100));
             Line(s, 3, Point3d(0, 104, -100), Point3d(250, 104, -100));
         },
         32,
         {100, 103, 100},
         2},
        {"an end point is ranked like any other point",
         {103, 103},
         [](InWorldDepth& s) {
             // At height 10 this edge is in front of the end point (104, 104, 0). In a depth pick
             // the better kind gives no advantage, so the edge's nearest point (103, 100, 10) is
             // returned.
             Line(s, 1, Point3d(0, 100, 10), Point3d(250, 100, 10));
             Line(s, 2, Point3d(104, 104, 0), Point3d(250, 250, 0));
         },
         32,
         {103, 100, 10},
         1},
        {"a face above the edges",
         {103, 103},
         [](InWorldDepth& s) {
             // The face lies 40 above the edge. Its point is where the ray meets its plane,
             // directly under the cursor, not a point of its outline.
             Line(s, 1, Point3d(0, 100, 10), Point3d(250, 100, 10));
             s.SetCandidate(2);
             s.DrawTriangle(Point3d(50, 50, 50), Point3d(200, 50, 50), Point3d(100, 200, 50));
         },
         32,
         {103, 103, 50},
         2},
        {"a face seen from behind counts in a depth pick",
         {103, 103},
         [](InWorldDepth& s) {
             s.SetCandidate(3);
             // Has to follow SetCandidate, which puts the normal back to +Z; set before it, the
             // face would be drawn facing the viewer and the row would test nothing.
             s.SetNormal(Point3d(0, 0, -1));
             s.DrawTriangle(Point3d(50, 50, 20), Point3d(200, 50, 20), Point3d(100, 200, 20));
         },
         32,
         {103, 103, 20},
         3},
        {"a face under the box, not under the cursor",
         {103, 103},
         [](InWorldDepth& s) {
             s.SetCandidate(3);
             // The corner (110, 110) is within the box round (103, 103), but the cursor is outside
             // the triangle. The reported point is the ray's meeting with the plane z = 20, so it
             // need not lie on the face itself.
             s.DrawTriangle(Point3d(110, 110, 20), Point3d(200, 110, 20), Point3d(110, 200, 20));
         },
         32,
         {103, 103, 20},
         3},
        {"a disc: two vertices of one bulge, no fill type",
         {103, 103},
         [](InWorldDepth& s) {
             // Two half circles from (80, 100) to (120, 100) and back make a disc of radius 20
             // about (100, 100); the cursor is about 4 from its centre.
             const PolyVertex disc[2] = {PolyVertex(Point2d(80, 100), 1.0f),
                                         PolyVertex(Point2d(120, 100), 1.0f)};
             s.SetCandidate(4);
             s.DrawPolyline2d(disc, 2, 0, 1.0);
         },
         32,
         {103, 103, 0},
         4},
        {"a band",
         {103, 103},
         [](InWorldDepth& s) {
             s.SetCandidate(5);
             s.DrawArcBand2d(Point2d(0, 100), Point2d(250, 100), 0, 20, 0, 1);
         },
         32,
         {103, 103, 0},
         5},
        {"a band too thin offers nothing",
         {103, 103},
         [](InWorldDepth& s) {
             s.SetCandidate(5);
             // The same band as in the row above with a width of 1 instead of 20. It still runs
             // through the pick box, three pixels from the cursor, and yet gives neither a face
             // nor an edge.
             s.DrawArcBand2d(Point2d(0, 100), Point2d(250, 100), 0, 1, 0, 1);
         },
         0,
         {0, 0, 0},
         0},
        {"a solid fill",
         {103, 103},
         [](InWorldDepth& s) {
             const Point2d square[4] = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
             s.SetCandidate(6);
             s.FillPolygon2d(square, 4, 0, 1.0);
         },
         32,
         {103, 103, 0},
         6},
        {"a hatch, by its lines",
         {103, 103},
         [](InWorldDepth& s) {
             const Point2d square[4] = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
             s.SetCandidate(6);
             // Dashes 70 long every 100 along x = 100 and y = 100, from (100, 100) on.
             s.FillPolygon2d(square, 4, 3, 25.0);
             // Runs one unit behind the hatch and would give kind 32 for entity 7 if the hatch
             // offered nothing. The expected end point of entity 6 shows that the dashes
             // themselves were taken as lines.
             s.SetCandidate(7);
             s.DrawLine3d(Point3d(0, 100, -1), Point3d(250, 100, -1));
         },
         1,
         {100, 100, 0},
         6},
        {"arcs, walls, cylinders and spheres offer nothing",
         {103, 103},
         [](InWorldDepth& s) {
             // All five are centred on (100, 100) with radius 3 and thus reach into the box, so a
             // result of 0 means that the calls are ignored and not that they missed.
             s.SetCandidate(8);
             s.DrawArc(Point3d(100, 100, 0), 3, 0, 6);
             s.DrawArcWall(sys::Arc2d(Point2d(100, 100), 3, 0, 6), 100);
             s.DrawArcBand(sys::Arc2d(Point2d(100, 100), 3, 0, 6), 10);
             s.DrawCylinder(Point3d(100, 100, 0), 3, 100);
             s.DrawSphere(Point3d(100, 100, 0), 3, 8);
         },
         0,
         {0, 0, 0},
         0},
    };
    RunSnapCases(cases, sys::kDepthPick);
}

TEST(InWorldDepth, FacesInSnapModeMustFaceTheViewerAndLieUnderTheCursor) {
    const std::vector<SnapCase> cases = {
        {"a face under the cursor",
         {103, 103},
         [](InWorldDepth& s) {
             // The face is found, but as a fallback: the kind is 32 and the entity 0, where the
             // same triangle in a depth pick names its candidate.
             s.SetCandidate(3);
             s.DrawTriangle(Point3d(50, 50, 20), Point3d(200, 50, 20), Point3d(100, 200, 20));
         },
         32,
         {103, 103, 20},
         0},
        {"seen from behind",
         {103, 103},
         [](InWorldDepth& s) {
             s.SetCandidate(3);
             // Turned away from the viewer, after SetCandidate for the reason that it resets the
             // normal. The same triangle is accepted in a depth pick.
             s.SetNormal(Point3d(0, 0, -1));
             s.DrawTriangle(Point3d(50, 50, 20), Point3d(200, 50, 20), Point3d(100, 200, 20));
         },
         0,
         {0, 0, 0},
         0},
        {"under the box, not under the cursor",
         {103, 103},
         [](InWorldDepth& s) {
             // The ray meets the plane outside the triangle. A depth pick is content with the
             // overlap of triangle and box; a snap is not.
             s.SetCandidate(3);
             s.DrawTriangle(Point3d(110, 110, 20), Point3d(200, 110, 20), Point3d(110, 200, 20));
         },
         0,
         {0, 0, 0},
         0},
        {"fills take part in depth picks only",
         {103, 103},
         [](InWorldDepth& s) {
             // The square covers the cursor and is drawn twice, as a solid fill and as a buffer of
             // pattern 1. Either would give a point in a depth pick if it were taken as a face or
             // by its lines.
             const Point2d square[4] = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
             s.SetCandidate(6);
             s.FillPolygon2d(square, 4, 0, 1.0);
             sys::PatternFill lines;
             lines.Append(square, 4);
             lines.pattern = 1;
             s.DrawVertexBuffer(lines);
         },
         0,
         {0, 0, 0},
         0},
    };
    RunSnapCases(cases, sys::kDepthSnap);
}

TEST(InWorldDepth, PolygonsAreTestedOnlyInRenderMode1) {
    const PickPixel cursor(100, 100);
    const sys::Line3d ray = RayAt(cursor);
    const Point3d square[4] = {{50, 50, 30}, {150, 50, 30}, {150, 150, 30}, {50, 150, 30}};
    sys::PlanarFace face;
    // The plane is given by its normal and a point on it, and has to match the height of 30 used
    // in both loops.
    face.plane = sys::Plane3d(Point3d(0, 0, 1), Point3d(0, 0, 30));
    face.loops.push_back({{0, 0, 30}, {200, 0, 30}, {200, 200, 30}, {0, 200, 30}});
    face.loops.push_back({{60, 60, 30}, {140, 60, 30}, {140, 140, 30}, {60, 140, 30}}); // a hole
    for (int renderMode : {0, 1, 2, 3})
        for (int mode : {sys::kDepthSnap, sys::kDepthPick}) {
            InWorldDepth sink = DepthSink(cursor, mode, &ray, renderMode);
            sink.SetCandidate(1);
            sink.DrawPolygon(square, 4);
            Point3d p;
            EXPECT_EQ(sink.TakeSnap(p), renderMode == 1 ? 32u : 0u) << renderMode << " " << mode;
            if (renderMode == 1) {
                EXPECT_EQ(p, Point3d(100, 100, 30));
            }
            // The cursor stands in the face's hole, more than 10 pixels from its edges.
            InWorldDepth holed = DepthSink(cursor, mode, &ray, renderMode);
            holed.SetCandidate(1);
            holed.DrawPolygonWithHoles(face);
            EXPECT_EQ(holed.TakeSnap(p), 0u) << renderMode << " " << mode;
            // Next to the hole the face is found.
            const PickPixel beside(30, 100);
            const sys::Line3d rayBeside = RayAt(beside);
            InWorldDepth next = DepthSink(beside, mode, &rayBeside, renderMode);
            next.SetCandidate(1);
            next.DrawPolygonWithHoles(face);
            EXPECT_EQ(next.TakeSnap(p), renderMode == 1 ? 32u : 0u) << renderMode << " " << mode;
            if (renderMode == 1) {
                EXPECT_EQ(p, Point3d(30, 100, 30));
            }
        }
}

// A hit is a pair of the key from SetKey and the object current at the draw. Misses leave no
// entry, and an object that is hit again after another one was set is not entered twice.
TEST(InWorldDepth, HitsRecordEachKeyAndObjectOnce) {
    const PickPixel cursor(100, 100);
    const sys::Line3d ray = RayAt(cursor);
    std::vector<DepthHit> hits;
    InWorldDepth sink = DepthSink(cursor, sys::kDepthPick, &ray);
    sink.hits = &hits;
    sink.SetKey(0x99);
    sink.SetCandidate(1);
    sink.SetEntity(5);
    sink.DrawLine2d(Point2d(0, 100), Point2d(250, 100));
    sink.SetEntity(6);
    sink.DrawLine2d(Point2d(0, 0), Point2d(10, 0)); // misses
    sink.SetEntity(5);
    sink.DrawCircle(Point3d(100, 100, 0), 5);
    sink.SetEntity(7);
    sink.DrawCircle(Point3d(105, 100, 0), 5);
    // While a hit list is attached, the current object stays 0 as checked next; a text key must
    // not get mixed up with the recorded objects.
    sink.SetTextKey(8); // ignored while hits are collected
    EXPECT_EQ(sink.currentObject, 0u);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], (DepthHit{0x99, 5}));
    EXPECT_EQ(hits[1], (DepthHit{0x99, 7}));
    // Bar parts are recorded by their tags.
    hits.clear();
    const PolyVertex bar[3] = {PolyVertex(20, 100), PolyVertex(120, 100), PolyVertex(120, 250)};
    sink.DrawStrokedPolyline(bar, 3, 10, 20, 0, 0, true);
    ASSERT_EQ(hits.size(), 1u);
    // The first leg of the bar runs through the cursor. The object recorded is the part's tag, 1,
    // and not the entity 7 that was set last.
    EXPECT_EQ(hits[0], (DepthHit{0x99, 1}));
}

// The hit state ends an entity's polylines early once an end point in the box was taken.
TEST(InWorldDepth, TheHitStateIsOneOnceAnEndPointWasTaken) {
    const PickPixel cursor(100, 100);
    const sys::Line3d ray = RayAt(cursor);
    InWorldDepth sink = DepthSink(cursor, sys::kDepthPick, &ray);
    EXPECT_EQ(sink.HitState(), 0);
    sink.SetCandidate(1);
    sink.DrawLine2d(Point2d(0, 0), Point2d(10, 0)); // far from the box
    EXPECT_EQ(sink.HitState(), 0);
    // The end (101, 99) is in the box and the other is far outside; one end is enough to change
    // the state.
    sink.DrawLine2d(Point2d(101, 99), Point2d(250, 40)); // starts in the box
    EXPECT_EQ(sink.HitState(), 1);
    EXPECT_EQ(sink.BestEntity(), 1u);
}

// The text of the test is the default glyph: its first stroke point, moved to the text's
// position, is a pixel on the text.
PickPixel OnText(const Point3d& at, const wchar_t* text, float height) {
    // Strokes are relative to the insertion point, so the position is added below. The use of
    // at(0) makes a text without strokes throw, so a faulty setup cannot pass unnoticed. The
    // height of the position is left out, which is right for a view straight down.
    const std::vector<Point2d> strokes = TextStrokes(text, height, 0, 1);
    return PickPixel::FromPoint(Point2d(at.x + strokes.at(0).x, at.y + strokes.at(0).y));
}

TEST(InWorldDepth, TextPickFindsTheNearestReplaceableText) {
    const Point3d low(100, 100, 0), high(100, 100, 100);
    const PickPixel cursor = OnText(low, L"AB", 20);
    const sys::Line3d ray = RayAt(cursor);
    // Filled with a visible character, so the string comparisons below hold only if the sink
    // itself writes the terminating zero.
    std::vector<wchar_t> buffer(InWorldDepth::kTextBufferLength, L'#');
    // Both orders are drawn: the nearer text must replace the lower one, and must also keep its
    // place, with all its recorded properties, when the lower one is drawn after it.
    for (bool highFirst : {false, true}) {
        InWorldDepth sink = DepthSink(cursor, sys::kDepthText, &ray);
        sink.textBuffer = buffer.data();
        sink.SetCandidate(1);
        auto drawLow = [&] {
            sink.SetTextKey(0x501);
            sink.DrawText(low, L"AB", 20, 0, 0, 1);
        };
        // Differs from the low text in key, letters, width factor and line pitch, so each property
        // checked below tells whose it is.
        auto drawHigh = [&] {
            sink.SetTextKey(0x502);
            sink.DrawTextScaled(high, L"CD\nE", 20, 0, 0, 0.5f, 30);
        };
        if (highFirst) {
            drawHigh();
            drawLow();
        } else {
            drawLow();
            drawHigh();
        }
        EXPECT_EQ(sink.currentObject, 0u); // every text takes its own key
        Point3d p;
        EXPECT_EQ(sink.TakeSnap(p), 0x502u);
        // The ray goes through the pixel's whole-number position and meets the text's plane at
        // height 100; the point is neither the insertion point nor a stroke point.
        EXPECT_EQ(p, Point3d(double(cursor.x), double(cursor.y), 100));
        EXPECT_EQ(std::wstring(buffer.data()), L"CD\nE");
        EXPECT_TRUE(sink.textLines);
        EXPECT_EQ(sink.textHeight, 20.0f);
        EXPECT_EQ(sink.textPitch, 30.0f);
        EXPECT_EQ(sink.textWidthFactor, 0.5f);
        // Row 3 of the matrix holds the translation, so this is the height at which the winning
        // text stands.
        EXPECT_EQ(sink.textMatrix.m[3][2], 100.0);
    }
    // A text drawn without its own key is offered with kind 0.
    InWorldDepth sink = DepthSink(cursor, sys::kDepthText, &ray);
    sink.textBuffer = buffer.data();
    // The key serves one text: the first drawing uses it up, and the second text, which is nearer,
    // wins without a key. A return of 0 is therefore not the same as finding no text; the buffer
    // with XY shows that one was found.
    sink.SetTextKey(0x501);
    sink.DrawText(low, L"AB", 20, 0, 0, 1);
    sink.DrawText(high, L"XY", 20, 0, 0, 1);
    Point3d p;
    EXPECT_EQ(sink.TakeSnap(p), 0u);
    EXPECT_EQ(std::wstring(buffer.data()), L"XY");
    EXPECT_FALSE(sink.textLines);
    // A text drawn without a pitch of its own reports its height, 20, as the pitch.
    EXPECT_EQ(sink.textPitch, 20.0f);
}

// Whether any stroke point of the text, drawn at `at`, lies in the box.
bool StrokesIn(const Point3d& at, const wchar_t* text, float height, int alignment, float widthFactor,
               const PickBox& box) {
    // Tests stroke points and not the segments between them, so true proves that the text reaches
    // into the box, while false does not prove that it stays out. The callers rely on true alone.
    for (const Point2d& p : TextStrokes(text, height, alignment, widthFactor))
        if (box.Contains(PickPixel::FromPoint(Point2d(at.x + p.x, at.y + p.y)))) return true;
    return false;
}

// A member's name stands centred on its base line above the insertion point and its depth
// hangs from the same point, aligned top-left: the pick box round a cursor on the upper part
// of the depth text also takes in the name's lowest strokes. Both meet the ray at one point of
// their plane, so only where the cursor lies tells them apart; the smaller key of the name
// must not take the pick from the text under the cursor.
TEST(InWorldDepth, TextPickTakesTheTextUnderTheCursorOfTwoInOnePlane) {
    const Point3d at(100, 100, 0);
    constexpr std::uint64_t kName = 1001, kDepth = 1002;
    constexpr float kHeight = 20.0f, kWidth = 0.7f;
    // Both two glyphs of 0.72 of the height at 0.7: w = 2 x 0.72 x 20 x 0.7 = 20.16. The
    // depth's box (top-left): x 100 to 120.16, y 80 to 100; the name's (base line, centre):
    // x 89.92 to 110.08, y 100 to 120.
    ASSERT_FLOAT_EQ(static_cast<float>(GlobalTextType.MeasureText(L"AB", kHeight, kWidth, true)), 20.16f);
    struct Case {
        const char* what;
        PickPixel cursor;
        std::uint64_t key;
        const wchar_t* text;
    };
    const Case cases[] = {
        // 4 below the insertion point, inside the depth's box; the pick box reaches y 106.
        {"on the depth, near its top", PickPixel(105, 96), kDepth, L"CD"},
        // 4 above it, inside the name's box; the pick box reaches y 94.
        {"on the name, near its foot", PickPixel(105, 104), kName, L"AB"},
    };
    for (const Case& c : cases) {
        const PickBox box = BoxAround(c.cursor);
        // Both texts must have strokes in the box. If one were out of reach, the other would win
        // without a contest and the test would say nothing about the choice.
        ASSERT_TRUE(StrokesIn(at, L"AB", kHeight, 1, kWidth, box)) << c.what;
        ASSERT_TRUE(StrokesIn(at, L"CD", kHeight, 8, kWidth, box)) << c.what;
        const sys::Line3d ray = RayAt(c.cursor);
        // Each order is tried, so neither the first nor the last text drawn can win by position;
        // with the cursor on either text, neither can the smaller key.
        for (bool depthFirst : {false, true}) {
            std::vector<wchar_t> buffer(InWorldDepth::kTextBufferLength, L'#');
            InWorldDepth sink = DepthSink(c.cursor, sys::kDepthText, &ray);
            sink.textBuffer = buffer.data();
            sink.SetCandidate(7);
            auto name = [&] {
                sink.SetTextKey(kName);
                sink.DrawText(at, L"AB", kHeight, 0, 1, kWidth);
            };
            auto depth = [&] {
                sink.SetTextKey(kDepth);
                sink.DrawText(at, L"CD", kHeight, 0, 8, kWidth);
            };
            if (depthFirst) {
                depth();
                name();
            } else {
                name();
                depth();
            }
            Point3d p;
            EXPECT_EQ(sink.TakeSnap(p), c.key) << c.what << (depthFirst ? ", depth drawn first" : "");
            EXPECT_EQ(std::wstring(buffer.data()), c.text) << c.what;
            // The codes are a horizontal part plus four times a vertical part: 8 is 0 + 4 x 2,
            // left and top; 1 is 1 + 4 x 0, centred on the base line.
            EXPECT_EQ(sink.textAlign, c.key == kDepth ? 8 : 1) << c.what;
            EXPECT_EQ(sink.BestEntity(), 7u);
        }
    }
}

// The text's box from its insertion point for each alignment code, seen as how far the ray's
// point lies outside it. One glyph "A" of the default glyph, 0.72 of the height wide, at
// height 25 and width factor 1: w = 18, H = 25. Its box's lower left corner from the
// insertion point: x0 = 0 (left), -9 (centre), -18 (right); y0 = 0 (base line), -12.5
// (middle), -25 (top); the box runs to x0 + 18, y0 + 25. Each cursor lies so that the pick
// box still takes in some of the glyph's strokes.
TEST(InWorldDepth, TheTextBoxOfEachAlignmentStandsFromItsInsertionPoint) {
    const Point3d at(128, 128, 0);
    // The glyph's advance is 18 units of 0.04 (a float): 18.0 to within the float's rounding.
    ASSERT_NEAR(GlobalTextType.MeasureText(L"A", 25, 1, true), 18.0, 1e-5);
    // Offsets count from the box's corner and not from the insertion point, so the same four spots
    // and gaps serve all nine alignments.
    struct Spot {
        const char* what;
        double dx, dy; // from the box's lower left corner
        // The shortest distance from the ray's point to the text's box, 0 inside it. The box is 25
        // high, so a dy of 30 lies 5 above its top.
        double gap;
    };
    const Spot spots[] = {
        {"inside", 5, 12, 0.0},
        {"5 left of it", -5, 12, 5.0},
        {"5 above it", 5, 30, 5.0},
        {"3 left and 4 below", -3, -4, 5.0}, // the hypotenuse of 3 and 4
    };
    for (int horizontal = 0; horizontal < 3; ++horizontal) {
        for (int vertical = 0; vertical < 3; ++vertical) {
            // The horizontal part takes the values 0 to 2 within a step of 4, so the codes run 0
            // to 2, 4 to 6 and 8 to 10; centred and top, for example, is 1 + 4 x 2 = 9.
            const int alignment = horizontal + 4 * vertical;
            const double x0 = horizontal == 0 ? 0.0 : horizontal == 1 ? -9.0 : -18.0;
            const double y0 = vertical == 0 ? 0.0 : vertical == 1 ? -12.5 : -25.0;
            for (const Spot& s : spots) {
                // The ray through the spot itself; the pick box round the pixel it falls in.
                const Point3d spot(at.x + x0 + s.dx, at.y + y0 + s.dy, 0);
                const PickPixel cursor = PickPixel::FromPoint(Point2d(spot.x, spot.y));
                // Goes through the exact spot and not through the pixel. With the middle alignment
                // the spot 5 above the box has y = 128 - 12.5 + 30 = 145.5, which truncates to
                // 145; a ray through the pixel would measure a gap of 4.5.
                const sys::Line3d ray(Point3d(spot.x, spot.y, 500), Point3d(0, 0, -1));
                InWorldDepth sink = DepthSink(cursor, sys::kDepthText, &ray);
                std::vector<wchar_t> buffer(InWorldDepth::kTextBufferLength, L'#');
                sink.textBuffer = buffer.data();
                sink.SetCandidate(1);
                sink.SetTextKey(3);
                sink.DrawText(at, L"A", 25, 0, alignment, 1);
                Point3d p;
                // An assertion, because the gap has a meaning only if the text was taken; with a
                // miss the next check would compare a leftover value.
                ASSERT_EQ(sink.TakeSnap(p), 3u) << "alignment " << alignment << ", " << s.what;
                EXPECT_NEAR(sink.bestGap, s.gap, 1e-5) << "alignment " << alignment << ", " << s.what;
            }
        }
    }
}

TEST(InWorldDepth, TextsInOtherModes) {
    const Point3d at(100, 100, 40);
    const PickPixel cursor = OnText(at, L"AB", 20);
    const sys::Line3d ray = RayAt(cursor);
    InWorldDepth snap = DepthSink(cursor, sys::kDepthSnap, &ray);
    snap.SetCandidate(1);
    snap.DrawText(at, L"AB", 20, 0, 0, 1);
    Point3d p;
    EXPECT_EQ(snap.TakeSnap(p), 0u); // snapping ignores texts
    InWorldDepth pick = DepthSink(cursor, sys::kDepthPick, &ray);
    pick.SetCandidate(1);
    pick.DrawText(at, L"AB", 20, 0.0f, 0, 1);
    EXPECT_EQ(pick.TakeSnap(p), 32u);
    // In a depth pick a text counts like a face: kind 32, at the point where the ray meets its
    // plane at height 40.
    EXPECT_EQ(p, Point3d(double(cursor.x), double(cursor.y), 40));
    // Far from the text, or an empty text: nothing.
    InWorldDepth away = DepthSink(PickPixel(10, 10), sys::kDepthPick, &ray);
    away.SetCandidate(1);
    away.DrawText(at, L"AB", 20, 0, 0, 1);
    // Stands exactly at the cursor of this sink, so it is the lack of strokes and not the distance
    // that leaves the result at 0.
    away.DrawText(Point3d(10, 10, 0), L"", 20, 0, 0, 1);
    EXPECT_EQ(away.TakeSnap(p), 0u);
}

// The caller's buffer holds 65535 characters: a longer text is cut there with its
// terminating zero inside the buffer.
TEST(InWorldDepth, ALongTextIsCutToTheBuffer) {
    const Point3d at(100, 100, 0);
    // The cursor is on the first glyph. At a height of 2 the text still runs far past the window,
    // but one glyph in the box is enough for the pick.
    const PickPixel cursor = OnText(at, L"A", 2);
    const sys::Line3d ray = RayAt(cursor);
    const std::wstring text(70000, L'A');
    std::vector<wchar_t> buffer(InWorldDepth::kTextBufferLength, L'#');
    InWorldDepth sink = DepthSink(cursor, sys::kDepthText, &ray);
    sink.textBuffer = buffer.data();
    sink.SetTextKey(1);
    sink.DrawText(at, text.c_str(), 2, 0, 0, 1);
    Point3d p;
    ASSERT_EQ(sink.TakeSnap(p), 1u);
    // Of the 70000 characters 65534 fit: the last of them is at index 65533 and the zero at 65534,
    // the buffer's last place. The vector has exactly this length, so nothing may be written after
    // it.
    EXPECT_EQ(buffer[InWorldDepth::kTextBufferLength - 2], L'A');
    EXPECT_EQ(buffer[InWorldDepth::kTextBufferLength - 1], L'\0');
}

TEST(InWorldDepth, WithoutARayEveryDepthTiesAndTheKindDecides) {
    const PickPixel cursor(100, 100);
    // A null ray is a permitted input. The sink then has no direction along which to tell points
    // apart by depth.
    InWorldDepth sink = DepthSink(cursor, sys::kDepthSnap, nullptr);
    Line(sink, 1, Point3d(0, 100, 0), Point3d(200, 100, 0));      // mid point (100, 100)
    // This end is 500 units behind the mid point and one pixel off the cursor; it wins because an
    // end point outranks a mid point once the depths count as equal.
    Line(sink, 2, Point3d(101, 101, -500), Point3d(250, 250, 0)); // end point, far behind
    Point3d p;
    EXPECT_EQ(sink.TakeSnap(p), 1u);
    EXPECT_EQ(p, Point3d(101, 101, -500));
}

TEST(InWorldDepth, ProjectionAndBox) {
    const PickPixel cursor(5, 5);
    InWorldDepth sink(0, 0, kSize, kSize, ModelView(), Projection(), 1, -1, cursor, PickBox(-50, -50, 20, 20),
                      sys::kDepthSnap, nullptr, 2);
    // The box was passed with a minimum of -50 and is cut to the viewport on construction; the
    // maximum of 20 is already inside and stays.
    EXPECT_EQ(sink.box.minX, 0); // within the viewport
    EXPECT_EQ(sink.box.minY, 0);
    EXPECT_EQ(sink.box.maxX, 20);
    EXPECT_EQ(sink.Kind(), 5);
    EXPECT_EQ(sink.RenderMode(), 2);
    // Without a ray the direction is zero rather than left unset, so it can be tested for.
    EXPECT_EQ(sink.ray.direction, Point3d(0, 0, 0));
    // The fractions are cut off and not rounded: 17.5 gives 17 and 33.5 gives 33.
    EXPECT_EQ(sink.ProjectWorld(Point3d(17.5, 33.5, 0)), PickPixel(17, 33));
    sink.Translate(10, 0, 0);
    EXPECT_EQ(sink.ProjectLocal(Point3d(7, 33, 0)), PickPixel(17, 33));
    // Unlike the pixel projections, this keeps the fractions on the screen and the transformed
    // position side by side: 7.25 moved by 10 is 17.25 in both.
    const sys::DepthVertex v = sink.ToVertex(Point3d(7.25, 33.5, 9));
    EXPECT_EQ(v.world, Point3d(17.25, 33.5, 9));
    EXPECT_EQ(v.screen, Point2d(17.25, 33.5));
    sink.PopMatrix(); // nothing pushed: nothing changes
    EXPECT_EQ(sink.ProjectLocal(Point3d(7, 33, 0)), PickPixel(17, 33));
    // Outside the clip square or the depth limits nothing is accepted.
    sink.SetCandidate(1);
    // The translation by 10 is still in force. Offer takes a point that is already transformed: if
    // it moved this one, -1 would become 9 and lie inside the clip square.
    EXPECT_FALSE(sink.Offer(Point3d(-1, 100, 0), 1));
    EXPECT_FALSE(sink.Offer(Point3d(100, 100, 1001), 1));
    EXPECT_FALSE(sink.Offer(Point3d(100, 100, -1001), 1));
    // The depth limits are inclusive, 1000 passes and 1001 does not. The point is far from the
    // pick box, which ends at 20, so Offer leaves the test against the box to its callers.
    EXPECT_TRUE(sink.Offer(Point3d(100, 100, 1000), 1));
    // The normal follows the model's turn.
    sink.Rotate(sys::kHalfPi, Point3d::XAxis);
    sink.SetNormal(Point3d(0, 0, 1));
    EXPECT_NEAR(sink.normal.y, -1, 1e-12); // +Z turned a quarter about +X
    // Setting a candidate puts the normal back to plain +Z although the turn is still in the
    // matrix. Drawing code therefore has to set the candidate first and a normal of its own after
    // it.
    sink.SetCandidate(2);
    EXPECT_EQ(sink.normal, Point3d(0, 0, 1));
}

} // namespace
