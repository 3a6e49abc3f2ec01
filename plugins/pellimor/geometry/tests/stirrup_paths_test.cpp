// Stirrup-line points moved to the stirrup, stirrup paths classified, and sides and ties
// measured, in a 600 x 600 square section and in sections with sloped and curved sides.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/geometry/outline_offsetting.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

struct Section {
    std::vector<sys::PolyVertex> outline;
    EdgeList edges;
    explicit Section(std::vector<sys::PolyVertex> v) : outline(std::move(v)) {
        BuildOffsetEdges(outline, edges, 40);
    }
};

Section Square() {
    return Section({{0, 0}, {600, 0}, {600, 600}, {0, 600}});
}

SideCovers Covers(int all) {
    return {all, all, all, all};
}

TEST(StirrupPaths, StirrupLineVerticesMoveToTheCovers) {
    const Section square = Square();
    const struct {
        sys::Point2d p;
        SideCovers covers;
        sys::Point2d expected;
    } cases[] = {
        {{40, 40}, Covers(25), {45, 45}},
        {{560, 560}, Covers(25), {555, 555}},
        {{560, 40}, {30, 20, 25, 35}, {545, 40}}, // bottom 20 -> y 40; right 35 -> x 545
        {{40, 560}, {30, 20, 25, 35}, {45, 550}}, // top 30 -> y 550; left 25 -> x 45
        {{39, 41}, Covers(25), {45, 45}},         // 39 and 41 mm from the sides
        // 38 mm from the left side: x is not on its line, and the corner of the bottom and
        // left sides (both within 41 mm) scales the point from (0, 0) by 45 / 40.
        {{38, 40}, Covers(25), {42.75, 45}},
        {{42, 40}, Covers(25), {42, 45}}, // 42 mm: only the bottom side is near
    };
    for (const auto& c : cases) {
        const sys::Point2d q = MapStirrupLineVertex(square.outline, c.p, c.covers);
        EXPECT_NEAR(q.x, c.expected.x, 1e-9) << c.p.x << ", " << c.p.y;
        EXPECT_NEAR(q.y, c.expected.y, 1e-9) << c.p.x << ", " << c.p.y;
    }
}

TEST(StirrupPaths, PointsOnTheStirrupLineMoveWithTheirEdge) {
    const Section square = Square();
    const struct {
        sys::Point2d p, expected;
    } cases[] = {
        {{40, 300}, {45, 300}},                     // on the left edge
        {{300, 40}, {300, 45}},                     // on the bottom edge
        {{560, 100}, {555, 45 + 510.0 * 60 / 520}}, // the right edge, scaled between its ends
        {{300, 300}, {300, 300}},                   // on no edge: stays
    };
    for (const auto& c : cases) {
        sys::Point2d p = c.p;
        MapStirrupLinePoint(square.outline, square.edges, p, Covers(25));
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.p.x << ", " << c.p.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.p.x << ", " << c.p.y;
    }
}

TEST(StirrupPaths, CornersOfSlopedAndCurvedSides) {
    // A pentagon with a sloped top-right side from (600, 300) to (300, 600): the stirrup-line
    // corner there moves along its bisector to the cover 25 + 20 from both sides.
    const Section pentagon({{0, 0}, {600, 0}, {600, 300}, {300, 600}, {0, 600}});
    const sys::Point2d corner(560, 283.431457505076);
    const sys::Point2d q = MapStirrupLineVertex(pentagon.outline, corner, Covers(25));
    EXPECT_NEAR(q.x, 555, 1e-6) << "x from the vertical side";
    EXPECT_NEAR(q.y, 900 - 45 * 1.4142135623730951 - 555, 1e-6) << "45 mm inside the sloped side too";

    // A circle of radius 300: a stirrup-line point on the 260 mm circle moves 5 mm outwards
    // (to 300 - 45) along its radius.
    const Section circle({{sys::Point2d(300, 0), 1.0f}, {sys::Point2d(300, 600), 1.0f}});
    const sys::Point2d r = MapStirrupLineVertex(circle.outline, {300 + 260, 300}, Covers(25));
    EXPECT_NEAR(r.x, 300 + 255, 1e-6);
    EXPECT_NEAR(r.y, 300, 1e-6);
}

TEST(StirrupPaths, ClassifiesPaths) {
    const std::vector<sys::PolyVertex> rectangle{{40, 40}, {560, 40}, {560, 560}, {40, 560}, {40, 40}};
    const std::vector<sys::PolyVertex> rhombus{{300, 40}, {560, 300}, {300, 560}, {40, 300}, {300, 40}};
    const std::vector<sys::PolyVertex> skewed{{0, 0}, {100, 0}, {150, 100}, {50, 100}, {0, 0}};
    const std::vector<sys::PolyVertex> open{{40, 40}, {560, 40}, {560, 560}, {40, 560}, {40, 43}};
    const struct {
        std::vector<sys::PolyVertex> path;
        StirrupPathKind kind;
    } cases[] = {
        {{{40, 300}, {560, 300}}, kStraightTie},
        {rectangle, kRectangularHoop},
        {rhombus, kRectangularHoop}, // right angles, turned
        {skewed, kOtherPath},
        {{{40, 40}, {560, 40}, {560, 560}, {40, 560}}, kOtherPath},
        {open, kOtherPath},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyStirrupPath(c.path), c.kind) << "#" << (&c - cases);
}

TEST(StirrupPaths, HoopSidesMeasureTheSectionLessTwoCovers) {
    const Section square = Square();
    const sys::PolyVertex a(40, 40), b(560, 40);
    EXPECT_EQ(StirrupLegLength(true, square.outline, square.edges, a, b, Covers(25), false), 550);
    EXPECT_EQ(StirrupLegLength(false, square.outline, square.edges, a, b, Covers(25), false), 550)
        << "it crosses two outline sides when extended: outer";
    EXPECT_EQ(StirrupLegLength(false, square.outline, square.edges, a, b, Covers(23), false), 550)
        << "554 to 10";
    EXPECT_EQ(StirrupLegLength(false, square.outline, square.edges, a, b, Covers(22), false), 560)
        << "556 to 10";
}

TEST(StirrupPaths, InnerSidesTakeTheAllowanceAlongASectionSide) {
    // An inner hoop of a 1000-wide section: its bottom side runs on the stirrup line of the
    // bottom face but meets no outline side when extended.
    const Section wide({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}});
    const sys::PolyVertex a(300, 40), b(700, 40);
    ColumnProjectSettings& settings = CurrentColumnSettings();
    const ColumnProjectSettings saved = settings;
    settings.innerStirrupWidthAdjust = 15;
    EXPECT_EQ(StirrupLegLength(false, wide.outline, wide.edges, a, b, Covers(25), false), 440)
        << "no allowance asked";
    EXPECT_EQ(StirrupLegLength(false, wide.outline, wide.edges, a, b, Covers(25), true), 450) << "435 + 15";
    // A vertical inner side in the middle of the section runs along no section side.
    EXPECT_EQ(StirrupLegLength(false, wide.outline, wide.edges, {500, 100}, {500, 500}, Covers(25), true),
              440);
    settings = saved;
}

TEST(StirrupPaths, TiesRoundToFive) {
    const Section square = Square();
    const sys::PolyVertex a(40, 300), b(560, 300);
    const struct {
        SideCovers tie;
        int expected;
    } cases[] = {
        {Covers(20), 560},       // 560.01
        {{20, 20, 18, 20}, 560}, // 562
        {{20, 20, 17, 20}, 565}, // 563
        {{20, 20, 16, 20}, 565}, // 564
        {{20, 20, 15, 20}, 565}, // 565
    };
    for (const auto& c : cases)
        EXPECT_EQ(TieLength(square.outline, square.edges, a, b, Covers(25), c.tie), c.expected) << c.expected;
    // A vertical tie takes the top and bottom covers.
    EXPECT_EQ(TieLength(square.outline, square.edges, {300, 40}, {300, 560}, Covers(25), {14, 20, 20, 20}),
              565);
}

TEST(StirrupPaths, ArcSidesMeasureAlongTheStirrup) {
    // Half of the stirrup circle of a round section of diameter 600 with covers 25: the
    // stirrup line's radius 260 measured at 260 + 40 - 25 - 20 = 255, half a turn.
    const Section circle({{sys::Point2d(300, 0), 1.0f}, {sys::Point2d(300, 600), 1.0f}});
    const sys::PolyVertex a(sys::Point2d(300, 40), 1.0f), b(300, 560);
    const int length = StirrupLegLength(true, circle.outline, circle.edges, a, b, Covers(25), false);
    EXPECT_EQ(length, RoundInnerStirrupSize(true, static_cast<int>(40 + 3.141592653589793 * 255 + 0.01)));
}

TEST(StirrupPaths, AuxiliaryMeasures) {
    EXPECT_DOUBLE_EQ(DistancePointToLine({0, 0}, {10, 0}, {5, 7}), 7);
    EXPECT_DOUBLE_EQ(DistancePointToLine({1, 1}, {1, 1}, {5, 7}), 0);
    EXPECT_TRUE(IsParallelNear({40, 40}, {560, 40}, {0, 0}, {600, 0}, 40));
    EXPECT_FALSE(IsParallelNear({40, 40}, {560, 40}, {0, 0}, {600, 1}, 40));
    EXPECT_FALSE(IsParallelNear({40, 50}, {560, 50}, {0, 0}, {600, 0}, 40));
    EXPECT_TRUE(ProjectionsOverlap({0, 0}, {10, 0}, {10, 5}, {20, 5})) << "touching";
    EXPECT_FALSE(ProjectionsOverlap({0, 0}, {10, 0}, {10.01, 5}, {20, 5}));
    EXPECT_DOUBLE_EQ(AxisProjection({1, 1}, {2, 0}, {4, 9}), 6);
    EXPECT_EQ(RoundInnerStirrupSize(true, 554), 550);
    EXPECT_EQ(RoundInnerStirrupSize(true, 555), 560);
}

} // namespace
} // namespace pellimor
