#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/beamcalc/stirrup_positions.h"
#include "plugins/korvath/beamcalc/stirrup_zone_layout.h"

namespace korvath {
namespace {

RebarSpec Bar(int d) {
    RebarSpec s;
    s.Set(3, d);
    return s;
}

// Straight zones along x, one segment each, laid end to end.
std::vector<StirrupSegment> Segments(const std::vector<CalcStirrupZone>& zones) {
    std::vector<StirrupSegment> out;
    double x = 0.0;
    for (const CalcStirrupZone& z : zones) {
        StirrupSegment s;
        s.zone = z;
        s.spacing = z.spacing;
        s.legs = z.legs;
        s.spec = z.kind == CalcStirrupZone::kNormal ? Bar(8) : Bar(10);
        s.origin = sys::Point3d(x, 0.0, 500.0);
        s.direction = sys::Point3d(1.0, 0.0, 0.0);
        out.push_back(s);
        x += z.length;
    }
    return out;
}

std::vector<int> Distances(const std::vector<StirrupSite>& sites) {
    std::vector<int> out;
    for (const StirrupSite& s : sites)
        out.push_back(s.distance);
    return out;
}

TEST(StirrupPositions, OneNormalZoneKeepsFiftyFromBothEnds) {
    std::vector<StirrupSegment> segments = Segments({CalcStirrupZone(200, 2, 0, 1000, 0, 0, 1, 0)});
    std::vector<StirrupSite> sites;
    LayOutStirrups(segments, sites, 0.999, false, 950);
    EXPECT_EQ(Distances(sites), (std::vector<int>{50, 250, 450, 650, 850, 950}));
    ASSERT_EQ(sites.size(), 6u);
    EXPECT_EQ(sites.back().offset, 900);
    EXPECT_DOUBLE_EQ(sites.back().point.x, 950.0);
    EXPECT_DOUBLE_EQ(sites.front().point.z, 500.0);
    // The frame of a level segment along x: across is +y, up is +z.
    EXPECT_DOUBLE_EQ(sites.front().across.y, 1.0);
    EXPECT_DOUBLE_EQ(sites.front().up.z, 1.0);
}

TEST(StirrupPositions, TheRemainderDecidesTheLastStirrups) {
    struct Case {
        int length;
        std::vector<int> expected;
    };
    // Spacing 200, start skip 50, end skip 50.
    const Case cases[] = {
        {1050, {50, 250, 450, 650, 850, 1000}},
        {700, {50, 250, 450, 650}},
        {120, {50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<StirrupSegment> segments = Segments({CalcStirrupZone(200, 2, 0, c.length, 0, 0, 1, 0)});
        std::vector<StirrupSite> sites;
        LayOutStirrups(segments, sites, 0.999, false, c.length - 50);
        EXPECT_EQ(Distances(sites), c.expected);
    }
}

// A zone that leaves less than the end skip after its last regular stirrup gets no stirrup
// behind that one: spacing 100 over 170, stirrups at 50 and 150; the 20 left would put a
// last one 30 back, at 120, between the two.
TEST(StirrupPositions, NoStirrupBehindTheLastWhenTheRestIsInsideTheEndSkip) {
    std::vector<StirrupSegment> segments = Segments({CalcStirrupZone(100, 2, 0, 170, 0, 0, 1, 0)});
    std::vector<StirrupSite> sites;
    LayOutStirrups(segments, sites, 0.999, false, 120);
    EXPECT_EQ(Distances(sites), (std::vector<int>{50, 150}));
}

TEST(StirrupPositions, DenseEndsAndNormalMiddle) {
    std::vector<StirrupSegment> segments =
        Segments({CalcStirrupZone(100, 2, 0, 900, 1, 0, 1, 1), CalcStirrupZone(200, 2, 900, 1200, 0, 0, 2, 0),
                  CalcStirrupZone(100, 2, 2100, 900, 1, 0, 1, 1)});
    std::vector<StirrupSite> sites;
    LayOutStirrups(segments, sites, 0.999, true, 2950);
    ASSERT_FALSE(sites.empty());
    EXPECT_EQ(sites.front().distance, 50);
    EXPECT_EQ(sites.back().distance, 2950);
    EXPECT_DOUBLE_EQ(sites.back().point.x, 2950.0);
    // In order along the group, no two closer than 50, none further apart than the normal
    // spacing, and the dense ends at their own spacing.
    for (std::size_t i = 1; i < sites.size(); ++i) {
        SCOPED_TRACE(i);
        const double gap = sites[i].point.x - sites[i - 1].point.x;
        EXPECT_GE(gap, 50.0);
        EXPECT_LE(gap, 200.0);
        EXPECT_EQ(sites[i].distance, static_cast<int>(sites[i].point.x));
    }
    int denseAtEnd = 0;
    for (const StirrupSite& s : sites)
        if (s.point.x > 2100.0) ++denseAtEnd;
    EXPECT_EQ(denseAtEnd, 9);
    EXPECT_EQ(sites.back().kind, CalcStirrupZone::kDense);
}

TEST(StirrupPositions, AdditionalStirrupsSpreadOverTheirZone) {
    std::vector<StirrupSegment> segments =
        Segments({CalcStirrupZone(200, 2, 0, 1000, 0, 0, 1, 0), CalcStirrupZone(50, 2, 1000, 100, 2, 3, 0, 0),
                  CalcStirrupZone(200, 2, 1100, 1000, 0, 0, 1, 0)});
    std::vector<StirrupSite> sites;
    LayOutStirrups(segments, sites, 0.999, false, 2050);
    std::vector<int> extra;
    for (const StirrupSite& s : sites)
        if (s.kind == CalcStirrupZone::kAdditional) extra.push_back(s.distance);
    EXPECT_EQ(extra, (std::vector<int>{1000, 1050, 1100}));
}

TEST(StirrupPositions, CuttingThePath) {
    // The first two points 1 mm apart in plan: the first is dropped before cutting.
    std::vector<sys::Point3d> path = {{0, 0, 0}, {1, 0, 0}, {1001, 0, 0}, {2001, 0, 0}};
    std::vector<sys::Point3d> piece;
    CutPath(path, piece, 300.0, false);
    ASSERT_EQ(piece.size(), 2u);
    EXPECT_DOUBLE_EQ(piece[0].x, 1.0);
    EXPECT_DOUBLE_EQ(piece[1].x, 301.0);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_DOUBLE_EQ(path[0].x, 301.0);

    // Within 2 mm of the segment's plan length: the whole segment, no cut point.
    CutPath(path, piece, 701.0, false);
    ASSERT_EQ(piece.size(), 2u);
    EXPECT_DOUBLE_EQ(piece[1].x, 1001.0);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_DOUBLE_EQ(path[0].x, 1001.0);

    // Over a kink: the piece keeps the corner.
    path = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
    CutPath(path, piece, 1500.0, false);
    ASSERT_EQ(piece.size(), 3u);
    EXPECT_DOUBLE_EQ(piece[2].y, 500.0);

    // In plan mode a sloped segment is cut by its plan length, the level interpolated.
    path = {{0, 0, 0}, {1000, 0, 1000}};
    CutPath(path, piece, 500.0, true);
    ASSERT_EQ(piece.size(), 2u);
    EXPECT_DOUBLE_EQ(piece[1].x, 500.0);
    EXPECT_DOUBLE_EQ(piece[1].z, 500.0);
}

TEST(StirrupPositions, SegmentsTakeTheZoneSpec) {
    std::vector<StirrupSegment> segments;
    const std::vector<sys::Point3d> piece = {{0, 0, 0}, {300, 400, 0}};
    AppendSegments(segments, piece, CalcStirrupZone(150, 4, 0, 500, 4, 0, 0, 0), nullptr, Bar(10), Bar(8),
                   Bar(12));
    AppendSegments(segments, piece, CalcStirrupZone(150, 4, 0, 500, 3, 0, 1, 1), nullptr, Bar(10), Bar(8),
                   Bar(12));
    AppendSegments(segments, piece, CalcStirrupZone(150, 4, 0, 500, 0, 0, 1, 1), nullptr, Bar(10), Bar(8),
                   Bar(12));
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].spacing, 100) << "an extra range is laid at 100";
    EXPECT_EQ(segments[0].spec, Bar(8));
    EXPECT_EQ(segments[0].zone.length, 500);
    EXPECT_DOUBLE_EQ(segments[0].direction.y, 0.8);
    EXPECT_EQ(segments[1].spec, Bar(12));
    EXPECT_EQ(segments[2].spec, Bar(10));
    EXPECT_EQ(segments[2].run, -1);
}

TEST(StirrupPositions, DuplicatesCollapse) {
    // The zone before ends on a stirrup where the additional stirrups begin: one of the two
    // stays, the odd (dense) kind before the other.
    struct Case {
        int kindBefore;
        int spacingBefore;
        int kept;
    };
    const Case cases[] = {{0, 200, CalcStirrupZone::kAdditional}, {1, 100, CalcStirrupZone::kDense}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kindBefore);
        std::vector<StirrupSegment> segments = Segments(
            {CalcStirrupZone(c.spacingBefore, 2, 0, 1050, c.kindBefore, 0, 1, 0),
             CalcStirrupZone(50, 2, 1050, 100, 2, 2, 0, 0), CalcStirrupZone(200, 2, 1150, 1000, 0, 0, 1, 0)});
        std::vector<StirrupSite> sites;
        LayOutStirrups(segments, sites, 0.999, false, 2100);
        int at1050 = 0;
        for (const StirrupSite& s : sites) {
            if (std::abs(s.point.x - 1050.0) < 5.0) {
                ++at1050;
                EXPECT_EQ(s.kind, c.kept);
            }
        }
        EXPECT_EQ(at1050, 1);
    }
}

TEST(StirrupPositions, StaggeredSets) {
    std::vector<StirrupSite> sites;
    for (int d = 50; d <= 2050; d += 100) {
        StirrupSite s;
        s.distance = d;
        sites.push_back(s);
    }
    std::vector<std::size_t> a;
    std::vector<std::size_t> b;
    StaggerSites(sites, a, b, 400);
    std::vector<int> da;
    std::vector<int> db;
    for (std::size_t i : a)
        da.push_back(sites[i].distance);
    for (std::size_t i : b)
        db.push_back(sites[i].distance);
    EXPECT_EQ(da, (std::vector<int>{50, 450, 850, 1250, 1650, 2050}));
    EXPECT_EQ(db, (std::vector<int>{250, 650, 1050, 1450, 1850}));
}

TEST(StirrupPositions, RoundUp10) {
    const int cases[][2] = {{250, 250}, {251, 260}, {-15, -10}, {0, 0}, {-20, -20}, {9, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundUp10(c[0]), c[1]) << c[0];
    // Unrounded lengths (haunch depths) go up as they are, not truncated first.
    EXPECT_EQ(RoundUp10(250.5), 260);
    EXPECT_EQ(RoundUp10(260.0), 260);
    EXPECT_EQ(RoundUp10(-15.5), -10);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Normal spacing 90 between dense ends makes the middle zone kind 2 with no count of its
// own; it still gets its stirrups at its spacing.
TEST(StirrupPositions, CloseSpacedMiddleZoneIsLaidAtItsSpacing) {
    std::vector<StirrupSegment> segments =
        Segments({CalcStirrupZone(50, 2, 0, 900, 1, 0, 1, 1), CalcStirrupZone(90, 2, 900, 1200, 2, 0, 2, 0),
                  CalcStirrupZone(50, 2, 2100, 900, 1, 0, 1, 1)});
    std::vector<StirrupSite> sites;
    LayOutStirrups(segments, sites, 0.999, true, 2950);
    int middle = 0;
    for (const StirrupSite& s : sites)
        if (s.point.x > 1000.0 && s.point.x < 2000.0) ++middle;
    EXPECT_GE(middle, 10);
    for (std::size_t i = 1; i < sites.size(); ++i)
        EXPECT_LE(sites[i].point.x - sites[i - 1].point.x, 90.0 + 1e-6) << i;
}

// A dense zone too short for its second stirrup hands it on to the zone after it: a 100 long
// dense zone (C10@100, 4 legs) starts 50 in, which leaves 50 of its spacing, more than 0.45 x
// 100. Its second stirrup stands 100 - 50 = 50 into the next zone that can hold it, at 150,
// with the dense zone's kind and legs; a 30 long zone in between is passed over. The normal
// zones (C8@200, 2 legs) then go on at their spacing from that stirrup: 350, 550, ...
TEST(StirrupPositions, AShortDenseZoneCarriesItsLastStirrupIntoTheNextZone) {
    struct Case {
        const char* name;
        std::vector<CalcStirrupZone> zones;
    };
    const Case cases[] = {
        {"next zone holds it",
         {CalcStirrupZone(100, 4, 0, 100, 1, 0, 1, 1), CalcStirrupZone(200, 2, 100, 1000, 0, 0, 1, 0),
          CalcStirrupZone(200, 2, 1100, 1000, 0, 0, 1, 0)}},
        {"short zone passed over",
         {CalcStirrupZone(100, 4, 0, 100, 1, 0, 1, 1), CalcStirrupZone(200, 2, 100, 30, 0, 0, 1, 0),
          CalcStirrupZone(200, 2, 130, 1000, 0, 0, 1, 0), CalcStirrupZone(200, 2, 1130, 1000, 0, 0, 1, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<StirrupSegment> segments = Segments(c.zones);
        std::vector<StirrupSite> sites;
        LayOutStirrups(segments, sites, 0.999, true, c.zones.back().End() - 50);
        ASSERT_GE(sites.size(), 4u);
        EXPECT_DOUBLE_EQ(sites[0].point.x, 50.0);
        EXPECT_DOUBLE_EQ(sites[1].point.x, 150.0);
        EXPECT_EQ(sites[1].distance, 150);
        EXPECT_EQ(sites[1].kind, CalcStirrupZone::kDense);
        EXPECT_EQ(sites[1].legs, 4);
        EXPECT_DOUBLE_EQ(sites[2].point.x, 350.0);
        EXPECT_DOUBLE_EQ(sites[3].point.x, 550.0);
        for (std::size_t i = 2; i < sites.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(sites[i].kind, CalcStirrupZone::kNormal);
            EXPECT_EQ(sites[i].legs, 2) << "the normal zones keep their own legs";
        }
        EXPECT_DOUBLE_EQ(sites.back().point.x, c.zones.back().End() - 50.0);
    }
}

// A frame beam's span laid out zone by zone gives the stirrup count of the hand working.
// Clear span 6000, section 300 x 600, C8@100/200(2), seismic grade 2:
//   dense zone = max(1.5 h, 500) = max(900, 500) = 900 at each end;
//   first stirrup 50 off each support face;
//   each dense zone: (900 - 50) / 100 + 1 = 9.5 -> 10 stirrups;
//   middle: (6000 - 2 x 900) / 200 - 1 = 20 stirrups;
//   span: 2 x 10 + 20 = 40 stirrups.
TEST(StirrupPositions, AFrameSpanGetsTheHandWorkingsStirrupCount) {
    SingleGroupZoneInput in;
    in.spec.dense.Set(3, 8);
    in.spec.denseSpacing = 100;
    in.spec.normalSpacing = 200;
    in.spec.legs = 2;
    in.denseAtEnds = true;
    in.denseLength = 900;
    in.groupLength = 6000;
    std::vector<CalcStirrupZone> zones;
    std::vector<StirrupZone> spanZones;
    LayOutSingleGroupZones(in, &zones, &spanZones);
    std::vector<StirrupSegment> segments = Segments(zones);
    std::vector<StirrupSite> sites;
    LayOutStirrups(segments, sites, 0.999, true, 5950);
    EXPECT_EQ(sites.size(), 40u);
    ASSERT_FALSE(sites.empty());
    EXPECT_DOUBLE_EQ(sites.front().point.x, 50.0);
    EXPECT_DOUBLE_EQ(sites.back().point.x, 5950.0);
    int dense = 0;
    for (const StirrupSite& s : sites)
        if (s.kind == CalcStirrupZone::kDense) ++dense;
    EXPECT_EQ(dense, 20);
    for (std::size_t i = 1; i < sites.size(); ++i)
        EXPECT_LE(sites[i].point.x - sites[i - 1].point.x, 200.0 + 1e-6) << i;
}

} // namespace
} // namespace korvath
