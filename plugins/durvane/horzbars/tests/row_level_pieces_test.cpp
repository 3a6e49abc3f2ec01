// The levels of a straight row taken out as pieces: those cut by an opening move into their own
// groups, those that run whole stay in the row's list.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/horzbars/row_level_pieces.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

CQiangGouJian StraightWall(std::vector<WallOpening> openings) {
    CQiangGouJian wall;
    wall.thickness = 200;
    wall.path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    wall.path.emplace_back(sys::PolyVertex(sys::Point2d(4000, 0)), 0, 0);
    wall.segments.resize(1);
    wall.segments[0].openings = std::move(openings);
    return wall;
}

// The faces of a 200 wall from x 0 to 4000: one bottom polygon at its bottom, and the top
// polygon with the elevations at its start and its end.
WallBarFaceGroups Face(int atStart, int atEnd) {
    QiangBarPath p{QiangBarVertex(0, -100, atStart), QiangBarVertex(4000, -100, atEnd), QiangBarVertex(4000, 100, atEnd),
                   QiangBarVertex(0, 100, atStart)};
    return {{p}};
}

WallOpening Opening(double from, double to, int bottom, int height) {
    WallOpening o;
    o.from = from;
    o.to = to;
    o.bottom = bottom;
    o.height = height;
    return o;
}

TEST(RowLevelPieces, LevelsCutByAnOpeningMoveIntoTheirOwnGroups) {
    struct Case {
        const char* name;
        std::vector<WallOpening> openings;
        bool withOutline;
        std::vector<int> kept;
        std::vector<int> moved;
        std::vector<double> firstGroupXs;
    } cases[] = {
        {"no opening", {}, true, {100, 500, 900}, {}, {}},
        {"a window at 500", {Opening(1000, 1500, 400, 200)}, true, {100, 900}, {500}, {-2, 1000, 1500, 4002}},
        {"without outline crossings all stay", {Opening(1000, 1500, 400, 200)}, false, {100, 500, 900}, {}, {}},
        {"a door at the start", {Opening(0, 1000, 0, 600)}, true, {900}, {100, 500}, {1000, 4002}},
        {"one covering it all leaves a whole run", {Opening(0, 4004, 0, 2000)}, true, {100, 500, 900}, {}, {}},
    };
    for (const Case& c : cases) {
        const CQiangGouJian wall = StraightWall(c.openings);
        std::vector<int> levels{100, 500, 900}, none;
        std::vector<int> noneB;
        std::vector<sys::Point2d> outline;
        if (c.withOutline) outline = {sys::Point2d(0, 0), sys::Point2d(4000, 0)};
        RowLevelPieces out;
        BuildRowLevelPieces(wall, Face(3000, 3000), Face(0, 0), levels, none, noneB, noneB, outline, sys::Point2d(1, 0), 0, 0, sys::Point2d(0, 0),
                            sys::Point2d(4000, 0), out);
        EXPECT_EQ(levels, c.kept) << c.name;
        EXPECT_EQ(out.levels[0], c.moved) << c.name;
        ASSERT_EQ(out.pieces[0].size(), c.moved.size()) << c.name;
        if (c.moved.empty()) continue;
        std::vector<double> xs;
        for (const QiangBarVertex& v : out.pieces[0][0]) {
            xs.push_back(v.point.x);
            EXPECT_EQ(v.mark, c.moved[0]) << c.name;
        }
        EXPECT_EQ(xs, c.firstGroupXs) << c.name;
        EXPECT_FALSE(out.arc);
    }
}

// A quarter circle of radius 4000 about the origin from (4000, 0) to (0, 4000), 300 thick: its
// band at the elevations given at the start and at the end.
// `before` turns its start face back by that angle (radians).
WallBarFaceGroups Band(int atStart, int atEnd, double before = 0.0) {
    const float b = static_cast<float>(std::tan((std::numbers::pi / 2 + before) / 4));
    QiangBarVertex outer0(4150 * std::cos(before), -4150 * std::sin(before), atStart), outer1(0, 4150, atEnd),
        inner1(0, 3850, atEnd), inner0(3850 * std::cos(before), -3850 * std::sin(before), atStart);
    outer0.bulge = b;
    inner1.bulge = -b;
    return {{QiangBarPath{outer0, outer1, inner1, inner0}}};
}

TEST(RowLevelPieces, AnArcSegmentsLevelsAreCutAlongItsArc) {
    CQiangGouJian wall;
    wall.thickness = 300;
    wall.path.emplace_back(sys::PolyVertex(sys::Point2d(4000, 0), static_cast<float>(std::tan(std::numbers::pi / 8))), 0,
                           0);
    wall.path.emplace_back(sys::PolyVertex(sys::Point2d(0, 4000)), 0, 0);
    wall.segments.resize(1);
    const std::vector<sys::Point2d> outline{sys::Point2d(4000, 0), sys::Point2d(0, 4000)};

    // Flat: every level runs the whole arc.
    std::vector<int> levels{100, 1500, 2900}, none, foundation{-100};
    RowLevelPieces flat;
    BuildRowLevelPieces(wall, Band(3000, 3000), Band(0, 0), levels, none, foundation, none, outline,
                        sys::Point2d(0, 1), 0, 0, sys::Point2d(4000, 0), sys::Point2d(0, 4000), flat);
    EXPECT_EQ(levels, (std::vector<int>{100, 1500, 2900}));
    EXPECT_EQ(foundation, std::vector<int>{-100}) << "under a level bottom";
    EXPECT_FALSE(flat.arc);

    // The top falls from 3000 to 2000 along the arc: 2900 reaches a tenth of the way.
    levels = {100, 2900};
    RowLevelPieces cut;
    BuildRowLevelPieces(wall, Band(3000, 2000), Band(0, 0), levels, none, foundation, none, outline,
                        sys::Point2d(0, 1), 0, 0, sys::Point2d(4000, 0), sys::Point2d(0, 4000), cut);
    EXPECT_EQ(levels, std::vector<int>{100});
    ASSERT_EQ(cut.levels[0], std::vector<int>{2900});
    EXPECT_TRUE(cut.arc);
    const std::vector<QiangBarVertex>& piece = cut.pieces[0][0];
    ASSERT_EQ(piece.size(), 2u);
    const double end = std::numbers::pi / 2 * 0.1;
    EXPECT_NEAR(piece[0].point.x, 4000, 0.5);
    EXPECT_NEAR(piece[0].point.y, 0, 0.5);
    EXPECT_NEAR(piece[1].point.x, 4000 * std::cos(end), 0.5);
    EXPECT_NEAR(piece[1].point.y, 4000 * std::sin(end), 0.5);
    EXPECT_NEAR(piece[0].bulge, std::tan(end / 4), 1e-6) << "the piece runs along the arc";
    EXPECT_EQ(piece[0].mark, 2900);

    // A start face a hair before the vertex still starts the piece there.
    levels = {2900};
    RowLevelPieces early;
    BuildRowLevelPieces(wall, Band(3000, 2000, 0.0005), Band(0, 0, 0.0005), levels, none, foundation, none, outline,
                        sys::Point2d(0, 1), 0, 0, sys::Point2d(4000, 0), sys::Point2d(0, 4000), early);
    ASSERT_EQ(early.levels[0], std::vector<int>{2900});
    ASSERT_EQ(early.pieces[0][0].size(), 2u);
    EXPECT_NEAR(early.pieces[0][0][0].point.y, -2, 0.5);

    // The same arc run the other way (a clockwise bulge), the top falling towards (4000, 0).
    CQiangGouJian back = wall;
    back.path[0] = WallPathVertex{};
    back.path[0].point = sys::Point2d(0, 4000);
    back.path[0].bulge = -static_cast<float>(std::tan(std::numbers::pi / 8));
    back.path[1].point = sys::Point2d(4000, 0);
    levels = {100, 2900};
    RowLevelPieces reversed;
    BuildRowLevelPieces(back, Band(2000, 3000), Band(0, 0), levels, none, foundation, none,
                        {sys::Point2d(0, 4000), sys::Point2d(4000, 0)}, sys::Point2d(1, 0), 0, 0,
                        sys::Point2d(0, 4000), sys::Point2d(4000, 0), reversed);
    ASSERT_EQ(reversed.levels[0], std::vector<int>{2900});
    const std::vector<QiangBarVertex>& other = reversed.pieces[0][0];
    ASSERT_EQ(other.size(), 2u);
    EXPECT_NEAR(other[0].point.x, 0, 0.5);
    EXPECT_NEAR(other[0].point.y, 4000, 0.5);
    EXPECT_NEAR(other[1].point.x, 4000 * std::sin(end), 0.5);
    EXPECT_NEAR(other[1].point.y, 4000 * std::cos(end), 0.5);
    EXPECT_NEAR(other[0].bulge, -std::tan(end / 4), 1e-6);
}

// The top or the bottom slopes along the wall: the levels it crosses end where they meet it, the
// levels it misses have no bar, and a foundation level stays only under a level bottom.
TEST(RowLevelPieces, LevelsMeetingASlopedTopOrBottomEndThere) {
    struct Case {
        const char* name;
        int topStart, topEnd, bottomStart, bottomEnd;
        std::vector<int> kept;
        std::vector<int> moved;
        std::vector<double> lastGroupXs;
        std::vector<int> foundationKept;
    } cases[] = {
        {"flat", 3000, 3000, 0, 0, {100, 1500, 2900}, {}, {}, {-100}},
        // 3000 at the start down to 2000 at the end: 2900 meets the top at x 400.
        {"a top falling", 3000, 2000, 0, 0, {100, 1500}, {2900}, {-2, 400}, {-100}},
        // The bottom falling from 1000 to 0: 100 starts at x 3600, and the foundation's levels
        // are those of the zone under the sloped bottom.
        {"a bottom falling", 3000, 3000, 1000, 0, {1500, 2900}, {100}, {3600, 4002}, {}},
        // The top under 1500 everywhere: 2900 meets nothing.
        {"a level above the top", 1000, 1000, 0, 0, {100}, {}, {}, {-100}},
    };
    for (const Case& c : cases) {
        CQiangGouJian wall = StraightWall({});
        wall.path[0].bottomOffset = c.bottomStart;
        wall.path[1].bottomOffset = c.bottomEnd;
        std::vector<int> levels{100, 1500, 2900}, none, foundation{-100}, noneB;
        if (c.name == std::string("a level above the top")) levels = {100, 2900};
        RowLevelPieces out;
        BuildRowLevelPieces(wall, Face(c.topStart, c.topEnd), Face(c.bottomStart, c.bottomEnd), levels, none,
                            foundation, noneB, {sys::Point2d(0, 0), sys::Point2d(4000, 0)}, sys::Point2d(1, 0), 0, 0,
                            sys::Point2d(0, 0), sys::Point2d(4000, 0), out);
        EXPECT_EQ(levels, c.kept) << c.name;
        EXPECT_EQ(out.levels[0], c.moved) << c.name;
        EXPECT_EQ(foundation, c.foundationKept) << c.name;
        EXPECT_EQ(out.levels[2].empty() && out.levels[3].empty(), c.bottomStart == c.bottomEnd) << c.name;
        if (c.moved.empty() || out.pieces[0].empty()) continue;
        std::vector<double> xs;
        for (const QiangBarVertex& v : out.pieces[0].back())
            xs.push_back(std::round(v.point.x));
        EXPECT_EQ(xs, c.lastGroupXs) << c.name;
    }
}

} // namespace
} // namespace durvane
