// Island: traced regions of plans with overlapping walls, gaps, dangling walls and shared
// walls, the phase errors and hostile outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/planar/island.h"

namespace {

using Outline = std::vector<sys::PolyVertex>;

// The corners run counter-clockwise as long as x0 < x1 and y0 < y1. The fourth side, from (x0, y1)
// back to (x0, y0), is not listed because AddPolyline closes the outline itself.
Outline Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// As the outline is closed, a second side runs back from the end to the start. It lies on the
// first one and adds no edge, so a line counts as a single edge in the tests of Edges() below.
Outline Line(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y1}}; }

void AddAll(Island& island, const std::vector<Outline>& outlines, const sys::Bound2d* box = nullptr) {
    for (const Outline& o : outlines)
        island.AddPolyline(o.data(), static_cast<int>(o.size()), box);
}

// The area is signed: positive for counter-clockwise corners. Comparing it with a positive figure
// therefore also checks which way round the trace runs.
double Area(const std::vector<sys::Point2d>& polygon) {
    return sys::PolygonArea(polygon.data(), static_cast<int>(polygon.size()));
}

// Four walls 200 thick around a 4800 x 3800 room; each wall runs through the corners of its
// neighbours, so the walls overlap there.
const std::vector<Outline> kOverlappingWalls = {
    Rect(-100, -100, 5100, 100), Rect(4900, -100, 5100, 4100), Rect(-100, 3900, 5100, 4100),
    Rect(-100, -100, 100, 4100)};

// Four wall lines that stop 5 to 14 short of each other at the corners.
const std::vector<Outline> kGappedLines = {Line(5, 0, 1000, 0), Line(1000, 12, 1000, 1000),
                                           Line(990, 1000, 10, 1000), Line(0, 990, 0, 0)};

// Thick walls that stop 10 short of the wall they run into (a beam short of a column).
const std::vector<Outline> kWallsShortOfEachOther = {
    Rect(-100, -100, 5100, 100), Rect(4900, 110, 5100, 3890), Rect(-100, 3900, 5100, 4100),
    Rect(-100, 110, 100, 3890)};

const Outline kRoom = Rect(0, 0, 1000, 1000);

struct TraceCase {
    const char* name;
    std::vector<Outline> outlines;
    sys::Point2d point;
    bool found;
    std::size_t corners;
    double area;
};

class IslandTrace : public testing::TestWithParam<TraceCase> {};

TEST_P(IslandTrace, Cases) {
    const TraceCase& c = GetParam();
    Island island;
    AddAll(island, c.outlines);
    island.Build();
    std::vector<sys::Point2d> polygon;
    ASSERT_EQ(island.Trace(c.point, polygon), c.found);
    if (!c.found) {
        EXPECT_TRUE(polygon.empty());
        return;
    }
    // The count fails if points in the middle of a straight side are left in: HalvedSidesMerged
    // adds eight points and expects four corners.
    EXPECT_EQ(polygon.size(), c.corners);
    EXPECT_NEAR(Area(polygon), c.area, 1e-6 * c.area);
    // LeftOfSharedWall and RightOfSharedWall expect the same count and area, so only this check
    // tells whether the room on the correct side of the wall was traced.
    EXPECT_EQ(sys::PointInPolygon2d(polygon, c.point), 1);
}

// WallLinesWithSmallGaps expects five corners because the gap at the top left is bridged by a
// slanted side from (10, 1000) to (0, 990), which cuts off 10 * 10 / 2 = 50; the other three gaps
// lie in line with a wall and add no corner. InsideOneOverlappingWall is closed by the faces of
// the crossing walls at x = 100 and x = 4900, hence 4800 by 200. RoomRightOfColumn still expects
// the full 1e6: a free-standing column is not cut out of the room around it.
INSTANTIATE_TEST_SUITE_P(
    Plans, IslandTrace,
    testing::Values(
        TraceCase{"RoomOfOverlappingWalls", kOverlappingWalls, {2500, 2000}, true, 4, 4800.0 * 3800.0},
        TraceCase{"InsideOneOverlappingWall", kOverlappingWalls, {2500, 0}, true, 4, 4800.0 * 200.0},
        TraceCase{"WallLinesWithSmallGaps", kGappedLines, {500, 500}, true, 5, 1000.0 * 1000.0 - 50.0},
        TraceCase{"ThickWallsShortOfEachOther", kWallsShortOfEachOther, {2500, 2000}, true, 4,
                  4800.0 * 3800.0},
        TraceCase{"DanglingWallOutside", {kRoom, Line(1000, 500, 1500, 500)}, {500, 500}, true, 4, 1e6},
        TraceCase{"DanglingWallInside", {kRoom, Line(0, 500, 300, 500)}, {500, 500}, true, 4, 1e6},
        TraceCase{"DanglingChainInside",
                  {kRoom, Outline{{1000, 500}, {700, 500}, {700, 300}, {700, 300}, {700, 500}}},
                  {300, 500},
                  true,
                  4,
                  1e6},
        TraceCase{"LeftOfSharedWall", {kRoom, Rect(1000, 0, 2000, 1000)}, {500, 500}, true, 4, 1e6},
        TraceCase{"RightOfSharedWall", {kRoom, Rect(1000, 0, 2000, 1000)}, {1500, 500}, true, 4, 1e6},
        TraceCase{"NarrowerRoomOnSharedWall", {kRoom, Rect(1000, 250, 1400, 750)}, {1200, 500}, true, 4,
                  400.0 * 500.0},
        TraceCase{"BesideNarrowerRoom", {kRoom, Rect(1000, 250, 1400, 750)}, {500, 500}, true, 4, 1e6},
        TraceCase{"HalvedSidesMerged",
                  {Outline{{0, 0}, {500, 0}, {1000, 0}, {1000, 500}, {1000, 1000}, {500, 1000}, {0, 1000},
                           {0, 500}}},
                  {300, 700},
                  true,
                  4,
                  1e6},
        TraceCase{"LineAcrossTheRoom", {kRoom, Line(-100, 500, 1100, 500)}, {500, 250}, true, 4, 5e5},
        TraceCase{"InsideNestedColumn", {kRoom, Rect(400, 400, 600, 600)}, {500, 500}, true, 4, 4e4},
        TraceCase{"RoomRightOfColumn", {kRoom, Rect(400, 400, 600, 600)}, {800, 500}, true, 4, 1e6},
        TraceCase{"SquaresBridgedAcrossGap", {Rect(0, 0, 30, 30), Rect(45, 0, 75, 30)}, {37.5, 15}, true, 4,
                  15.0 * 30.0},
        // The ray meets the wall tying the column to the room first: the region around the
        // point is bordered on both sides of that wall and is no simple outline.
        TraceCase{"BesideAWallTyingAColumnToTheRoom",
                  {kRoom, Rect(400, 600, 600, 800), Line(500, 0, 500, 600)},
                  {300, 300},
                  false,
                  0,
                  0},
        TraceCase{"InsideAColumnTiedToTheRoom",
                  {kRoom, Rect(400, 600, 600, 800), Line(500, 0, 500, 600)},
                  {500, 700},
                  true,
                  4,
                  4e4},
        TraceCase{"PointOnSide", {kRoom}, {1000, 500}, false, 0, 0},
        TraceCase{"PointOnCorner", {kRoom}, {1000, 1000}, false, 0, 0},
        TraceCase{"OutsideWithOutlinesToTheRight", {kRoom}, {-500, 500}, false, 0, 0},
        TraceCase{"OutsideEverything", {kRoom}, {5000, 5000}, false, 0, 0},
        TraceCase{"NothingAdded", {}, {0, 0}, false, 0, 0},
        TraceCase{"OnlyADanglingLine", {Line(0, 0, 1000, 1000)}, {0, 500}, false, 0, 0}),
    [](const testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST(Island, TheFirstCornerIsTheStartOfTheStartSide) {
    // The ray from the point meets the right wall; the corner at its bottom comes first and
    // the corners follow counter-clockwise.
    Island island;
    AddAll(island, {kRoom});
    island.Build();
    std::vector<sys::Point2d> polygon;
    ASSERT_TRUE(island.Trace({500, 500}, polygon));
    // The lists are compared element by element, so a correct outline that starts at another
    // corner fails here, although its area and corner count would pass the cases above.
    const std::vector<sys::Point2d> expected = {{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    EXPECT_EQ(polygon, expected);
}

TEST(Island, KeptBuilderAnswersManyTraces) {
    Island island;
    // The third room lies on top of the other two and is 2000 by 500, so all three areas are 1e6.
    // Its bottom side carries their shared corner (1000, 1000) in the middle, which the traced
    // outline has to leave out to have four corners.
    AddAll(island, {kRoom, Rect(1000, 0, 2000, 1000), Rect(0, 1000, 2000, 1500)});
    island.Build();
    const struct {
        sys::Point2d point;
        double area;
    } picks[] = {{{500, 500}, 1e6}, {{1500, 500}, 1e6}, {{1000, 1200}, 1e6}, {{500, 500}, 1e6},
                 {{1500, 200}, 1e6}, {{1999, 1499}, 1e6}};
    for (int round = 0; round < 3; ++round) {
        for (const auto& pick : picks) {
            std::vector<sys::Point2d> polygon;
            ASSERT_TRUE(island.Trace(pick.point, polygon));
            EXPECT_EQ(polygon.size(), 4u);
            EXPECT_DOUBLE_EQ(Area(polygon), pick.area);
        }
    }
}

TEST(Island, TraceAppendsToTheCallersList) {
    Island island;
    AddAll(island, {kRoom});
    island.Build();
    std::vector<sys::Point2d> polygon = {{-1, -1}};
    ASSERT_TRUE(island.Trace({500, 500}, polygon));
    EXPECT_EQ(polygon.size(), 5u);
    EXPECT_EQ(polygon.front(), sys::Point2d(-1, -1));
}

TEST(Island, OneShotQueryTakesOnlyOutlinesThatMeetTheBox) {
    const sys::Bound2d view({0, 0}, {1000, 1000});
    Island island;
    // The second room only touches the box's right side; the third lies beyond it.
    AddAll(island, {kRoom, Rect(1000, 0, 2000, 1000), Rect(3000, 0, 4000, 1000)}, &view);
    island.Build();
    std::vector<sys::Point2d> polygon;
    // The box test counts touching as meeting: the second room shares only the line x = 1000 with
    // the box and is still taken whole.
    EXPECT_TRUE(island.Trace({1500, 500}, polygon));
    polygon.clear();
    EXPECT_FALSE(island.Trace({3500, 500}, polygon));
    EXPECT_TRUE(polygon.empty());
}

TEST(Island, EmptyBoxTakesNothing) {
    const sys::Bound2d empty;
    Island island;
    // An empty box is not the same as no box: with null in its place the room would be taken.
    AddAll(island, {kRoom}, &empty);
    EXPECT_TRUE(island.Vertices().empty());
}

TEST(Island, SegmentAlongASideAddsOnlyThePartBeyond) {
    Island island;
    AddAll(island, {kRoom, Line(500, 0, 1500, 0)});
    // The line overlaps the room's bottom side from 500 to 1000, so only the stretch from 1000 to
    // 1500 is new: 4 + 1 = 5 edges. Edges are cut as they are added, so this holds before Build.
    ASSERT_EQ(island.Edges().size(), 5u);
    const Island::Edge& added = *island.Edges().back();
    EXPECT_EQ(added.from->point, sys::Point2d(1000, 0));
    EXPECT_EQ(added.to->point, sys::Point2d(1500, 0));
    // A segment wholly on a side adds nothing.
    AddAll(island, {Line(200, 0, 700, 0)});
    EXPECT_EQ(island.Edges().size(), 5u);
}

TEST(Island, CrossingSegmentsSplitEachOther) {
    Island island;
    AddAll(island, {Line(0, 0, 100, 0), Line(50, -50, 50, 50)});
    // Both segments are cut at (50, 0), which is one vertex with four edges.
    EXPECT_EQ(island.Edges().size(), 4u);
    ASSERT_EQ(island.Vertices().size(), 5u);
    const Island::Vertex* middle = nullptr;
    for (const auto& v : island.Vertices())
        if (v->point == sys::Point2d(50, 0)) middle = v.get();
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->edges.size(), 4u);
}

TEST(Island, PruningDetachesDanglingEdgesButKeepsThem) {
    Island island;
    // The second line hangs on the end of the first. Once it is dropped the first dangles too, so
    // pruning has to go on until no loose end is left.
    AddAll(island, {kRoom, Line(1000, 500, 1500, 500), Line(1500, 500, 1500, 900)});
    island.Build();
    std::size_t attached = 0, detached = 0;
    for (const auto& e : island.Edges()) {
        // Edges() also lists the edges that pruning took off, and their end is null, so code that
        // walks the list has to ask IsAttached before it follows an edge.
        if (e->IsAttached()) {
            ++attached;
        } else {
            ++detached;
            EXPECT_EQ(e->to, nullptr);
        }
    }
    EXPECT_EQ(attached, 5u); // four sides, the right one cut in two at the wall's root
    EXPECT_EQ(detached, 2u);
}

TEST(Island, PhaseErrors) {
    Island island;
    std::vector<sys::Point2d> polygon;
    EXPECT_THROW(
        {
            try {
                island.Trace({0, 0}, polygon);
            } catch (const char* text) {
                // The text is checked here and the exception is thrown again, as EXPECT_THROW can
                // only tell the type.
                EXPECT_STREQ(text, "err");
                throw;
            }
        },
        const char*);
    AddAll(island, {kRoom});
    island.Build();
    const Outline more = Rect(2000, 0, 3000, 1000);
    try {
        island.AddPolyline(more.data(), 4, nullptr);
        FAIL() << "adding after building must fail";
    } catch (const char* text) {
        EXPECT_STREQ(text, "err");
    }
    // The graph is unchanged and still traces.
    EXPECT_TRUE(island.Trace({500, 500}, polygon));
}

TEST(Island, WalkOverABridgeTwiceFails) {
    // Two rooms joined by one wall line: the outer walk around both crosses that line there
    // and back, which the trace refuses.
    Island island;
    // Each end of the line meets a room's side, so it does not dangle and survives pruning. Around
    // a single room Trace answers false instead, as in OutsideWithOutlinesToTheRight.
    AddAll(island, {kRoom, Rect(2000, 0, 3000, 1000), Line(1000, 500, 2000, 500)});
    island.Build();
    std::vector<sys::Point2d> polygon;
    try {
        island.Trace({-500, 500}, polygon);
        FAIL() << "the walk must fail";
    } catch (const char* text) {
        EXPECT_STREQ(text, "err");
    }
    // Inside either room the trace still works.
    EXPECT_TRUE(island.Trace({2500, 500}, polygon));
}

TEST(Island, EdgeFromAVertexToItselfIsRefused) {
    Island::Vertex a({0, 0}), b({1, 0});
    try {
        Island::Edge e(&a, &a, {1, 0});
        FAIL();
    } catch (const char* text) {
        EXPECT_STREQ(text, "Island::Edge");
    }
    Island::Edge e(&a, &b, {1, 0});
    // The edge is entered at both vertices by hand; the count of 1 at the end shows that the
    // constructor does not do it.
    a.edges.push_back(&e);
    b.edges.push_back(&e);
    try {
        // Moving the end to a would make the edge run from a to a. The refusal must come before
        // anything changes: to still points to b, and b still lists the edge.
        e.SetEnd(&a);
        FAIL();
    } catch (const char* text) {
        EXPECT_STREQ(text, "Island::Edge");
    }
    EXPECT_EQ(e.to, &b);
    EXPECT_EQ(b.edges.size(), 1u);
}

TEST(Island, ClearEmptiesTheBuilder) {
    Island island;
    AddAll(island, {kRoom});
    island.Build();
    island.Clear();
    EXPECT_TRUE(island.Vertices().empty());
    EXPECT_TRUE(island.Edges().empty());
    std::vector<sys::Point2d> polygon;
    // Clear does not undo the build: the trace answers false for an empty graph, whereas a new
    // Island that was never built throws.
    EXPECT_FALSE(island.Trace({500, 500}, polygon));
}

TEST(Island, HostileOutlinesAreHarmless) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Island island;
    island.AddPolyline(nullptr, 4, nullptr);
    // Far from the room: lone vertices close to its corners would be bridged to them.
    const Outline one = {{5005, 5005}};
    island.AddPolyline(one.data(), 0, nullptr);
    island.AddPolyline(one.data(), -3, nullptr);
    island.AddPolyline(one.data(), 1, nullptr);
    const Outline same = {{5007, 5007}, {5007, 5007}, {5007, 5007}};
    island.AddPolyline(same.data(), 3, nullptr);
    // The side from (100, 100) back to (0, 0) is finite, yet the check below wants no edge at all,
    // so one bad coordinate has to drop the whole outline.
    const Outline withNan = {{0, 0}, {nan, 0}, {100, 100}};
    island.AddPolyline(withNan.data(), 3, nullptr);
    const Outline withInf = {{0, 0}, {inf, 0}, {100, -inf}};
    island.AddPolyline(withInf.data(), 3, nullptr);
    EXPECT_TRUE(island.Edges().empty());
    AddAll(island, {kRoom, Line(5300, 5300, 5300, 5300)});
    island.Build();
    std::vector<sys::Point2d> polygon;
    EXPECT_TRUE(island.Trace({500, 500}, polygon));
    EXPECT_EQ(polygon.size(), 4u);
    polygon.clear();
    EXPECT_FALSE(island.Trace({nan, 500}, polygon));
    EXPECT_FALSE(island.Trace({500, nan}, polygon));
    EXPECT_FALSE(island.Trace({500, inf}, polygon));
    EXPECT_FALSE(island.Trace({-inf, 500}, polygon));
    EXPECT_TRUE(polygon.empty());
}

TEST(Island, RandomPlansNeverCrash) {
    // Random rooms, walls and lines: every trace either answers or fails with the text
    // "err", and an answer always holds its point.
    std::mt19937 random(20240611);
    // The seed is fixed, but the standard leaves the distributions' algorithm open, so plans can
    // differ between standard libraries. The checks therefore hold for whatever plan comes up, and
    // the count of finds needs only a loose lower limit.
    std::uniform_real_distribution<double> coordinate(0.0, 3000.0);
    std::uniform_real_distribution<double> size(5.0, 1500.0);
    int found = 0;
    for (int plan = 0; plan < 30; ++plan) {
        Island island;
        for (int k = 0; k < 25; ++k) {
            const double x = coordinate(random), y = coordinate(random);
            // k = 0, 3, ..., 24 gives 9 loose lines, and the other 16 are rectangles. Sizes start
            // at 5, so no rectangle is flat; some can reach beyond 3000, where no point is picked.
            if (k % 3 == 0) {
                AddAll(island, {Line(x, y, coordinate(random), coordinate(random))});
            } else {
                AddAll(island, {Rect(x, y, x + size(random), y + size(random))});
            }
        }
        island.Build();
        for (int pick = 0; pick < 20; ++pick) {
            const sys::Point2d p(coordinate(random), coordinate(random));
            std::vector<sys::Point2d> polygon;
            try {
                if (island.Trace(p, polygon)) {
                    ++found;
                    EXPECT_GE(polygon.size(), 3u);
                    EXPECT_EQ(sys::PointInPolygon2d(polygon, p), 1);
                }
            } catch (const char* text) {
                // A refused trace ends only this pick; the built graph is used again for the next
                // one.
                EXPECT_STREQ(text, "err");
            }
        }
    }
    // Most picks land in some region; the cases above check the regions themselves.
    EXPECT_GT(found, 300);
}

} // namespace
