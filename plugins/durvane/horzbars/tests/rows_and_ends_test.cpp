// The bar rows of a wall segment and the end types and hooks of its bars: rows at the covers
// from the axis, cuts at free ends and through a column, end types at free ends, corners and
// columns, hook lengths and the way the hooks point.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/row_end_types.h"
#include "plugins/durvane/horzbars/row_piece_bars.h"
#include "plugins/durvane/horzbars/wall_row_table.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

std::unique_ptr<CQiangGouJian> Wall(std::initializer_list<sys::Point2d> points, int rows = 2) {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 200;
    wall->innerCover = 15;
    wall->outerCover = 15;
    wall->rowCount = rows;
    for (const sys::Point2d& p : points)
        wall->path.emplace_back(sys::PolyVertex(p), 0, 0);
    return wall;
}

// Restores the module's settings after a test changed them.
struct SettingsScope {
    QiangSetting saved = ModuleWallSettings();
    ~SettingsScope() { ModuleWallSettings() = saved; }
};

CQiang_SPGangJin StraightBar(const sys::Point2d& a, const sys::Point2d& b, int d = 10) {
    CQiang_SPGangJin bar(1, 200);
    bar.spec.Set(sys::GradeDiameter(3, d), 200);
    QiangBarPath path = {QiangBarVertex(a.x, a.y, 0), QiangBarVertex(b.x, b.y, 0)};
    bar.runs.emplace_back(path, std::vector<std::int32_t>{100}, kRunSame);
    return bar;
}

// The bar of each of the wall's two rows with its hooks set and turned, from a frame column
// with `outline` at the wall's start to a free end: what the hook tests look at.
std::vector<RowBarList> HookedRowBars(const CQiangGouJian& wall, std::vector<sys::Point2d> outline) {
    sys::RebarSpacingSpec spec;
    spec.Set(sys::GradeDiameter(3, 10), 200);
    WallRowTable rows(200, 2, 1, 7);
    WallEndPair ends;
    ends.start.kind = kEndKindFrameColumn;
    ends.start.outline = std::move(outline);
    BuildSegmentRows(rows, ends, 200, 2, 1, wall.path[0].ToPolyVertex(), wall.path[1].point, wall);
    AssignRowEndTypes(rows, ends.start.kind, ends.end.kind, 0, wall);
    std::vector<RowBarList> out;
    for (int r = 0; r < 2; ++r) {
        RowBarList bars = CreateRowBar(7, rows.rows[static_cast<std::size_t>(r)], spec, {100}, false);
        if (bars.size() == 1) {
            SetBarHookLengths(rows, r, ends, *bars[0]);
            OrientBarHooks(ends, wall.path[0].ToPolyVertex(), wall.path[1].point, r, 2, 200, wall.path[0].point,
                           wall.path[1].point, 1, *bars[0]);
        }
        out.push_back(std::move(bars));
    }
    return out;
}

TEST(WallRows, TwoRowsOfA200WallLieAtTheCoversFromTheAxisAndStopShortOfFreeEnds) {
    WallHost host;
    SettingsScope scope;
    ModuleWallSettings().EndCover = 50;
    auto wall = Wall({{0, 0}, {3000, 0}});
    EXPECT_DOUBLE_EQ(WallRowOffset(200, 2, 0, *wall), -85.0);
    EXPECT_DOUBLE_EQ(WallRowOffset(200, 2, 1, *wall), 85.0);
    EXPECT_DOUBLE_EQ(WallRowOffset(200, 3, 1, *wall), 0.0);
    WallRowTable rows(200, 2, 1, 7);
    WallEndPair ends;
    BuildSegmentRows(rows, ends, 200, 2, 1, wall->path[0].ToPolyVertex(), wall->path[1].point, *wall);
    EXPECT_EQ(rows.rows[0].cutStart.point, sys::Point2d(50, -85));
    EXPECT_EQ(rows.rows[0].cutEnd.point, sys::Point2d(2950, -85));
    EXPECT_EQ(rows.rows[1].cutStart.point, sys::Point2d(50, 85));
    EXPECT_EQ(ends.start.rowEntry[1], sys::Point2d(0, 85));
    EXPECT_EQ(ends.end.rowEntry[0], sys::Point2d(3000, -85));
}

TEST(WallRows, ARowCountBelowTwoNeverReachesTheRowSpacing) {
    WallHost host;
    auto wall = Wall({{0, 0}, {3000, 0}}, 1);
    EXPECT_DOUBLE_EQ(WallRowOffset(200, 1, 0, *wall), 0.0);
    EXPECT_DOUBLE_EQ(WallRowOffset(200, 0, 0, *wall), 0.0);
    WallRowTable rows(200, 1, 1, 7);
    WallEndPair ends;
    BuildSegmentRows(rows, ends, 200, 1, 1, wall->path[0].ToPolyVertex(), wall->path[1].point, *wall);
    EXPECT_EQ(rows.rows[0].cutStart.point, sys::Point2d(0, 0));
    EXPECT_EQ(ends.start.rowEdge[0], -1);
}

TEST(WallRows, ARowRunsThroughAColumnToItsFarFaceLessTheGap) {
    WallHost host;
    auto wall = Wall({{0, 0}, {3000, 0}});
    struct Case {
        int mode;
        double cutX;
    } cases[] = {{1, -150}, {7, -150}, {2, -175}, {6, -175}};
    for (const Case& c : cases) {
        WallRowTable rows(200, 2, c.mode, 7);
        WallEndPair ends;
        ends.start.kind = kEndKindFrameColumn;
        ends.start.outline = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
        BuildSegmentRows(rows, ends, 200, 2, c.mode, wall->path[0].ToPolyVertex(), wall->path[1].point,
                         *wall);
        EXPECT_NEAR(rows.rows[0].cutStart.point.x, c.cutX, 0.01) << c.mode;
        EXPECT_NEAR(rows.rows[0].cutStart.point.y, -85, 0.01);
        EXPECT_NEAR(ends.start.rowEntry[0].x, 200, 0.01);
        EXPECT_EQ(ends.start.rowEdge[0], 3);
        // The free end keeps its pull-back.
        EXPECT_EQ(ends.end.rowEdge[0], -1);
    }
    // A line that only touches the outline once keeps the free-end point.
    WallRowTable rows(200, 2, 1, 7);
    WallEndPair ends;
    ends.start.kind = kEndKindFrameColumn;
    ends.start.outline = {{-200, -85}, {0, -300}, {200, -85}};
    BuildSegmentRows(rows, ends, 200, 2, 1, wall->path[0].ToPolyVertex(), wall->path[1].point, *wall);
    EXPECT_EQ(ends.start.rowEdge[1], -1);
}

// The length along a bulged edge from a to b.
double EdgeLength(const sys::Point2d& a, const sys::Point2d& b, double bulge) {
    const double chord = (b - a).Length();
    if (std::fabs(bulge) <= 1e-9) return chord;
    const double angle = 4.0 * std::atan(std::fabs(bulge));
    return chord * angle / (2.0 * std::sin(angle / 2.0));
}

TEST(WallRows, AnArcSegmentsRowsAreConcentricArcsPulledBackAlongThemselves) {
    WallHost host;
    SettingsScope scope;
    ModuleWallSettings().EndCover = 50;
    constexpr double kQuarter = 1.5707963267948966;
    const float b = static_cast<float>(std::tan(kQuarter / 4.0));
    // A quarter circle of radius 5000 about the origin, run either way.
    struct Case {
        sys::Point2d v0, v1;
        float bulge;
        double radius0; // row 0 lies on the right of the direction of travel
    } cases[] = {{{5000, 0}, {0, 5000}, b, 5085}, {{0, 5000}, {5000, 0}, -b, 4915}};
    for (const Case& c : cases) {
        auto wall = Wall({c.v0, c.v1});
        WallRowTable rows(200, 2, 1, 7);
        WallEndPair ends;
        BuildSegmentRows(rows, ends, 200, 2, 1, sys::PolyVertex(c.v0, c.bulge), c.v1, *wall);
        for (int i = 0; i < 2; ++i) {
            const WallRowLine& line = rows.rows[static_cast<std::size_t>(i)];
            const double radius = i == 0 ? c.radius0 : 10000.0 - c.radius0;
            // Entries on the end lines at the row's cover radius, cuts on the row arc.
            EXPECT_NEAR(ends.start.rowEntry[static_cast<std::size_t>(i)].Length(), radius, 1e-6);
            EXPECT_NEAR(ends.end.rowEntry[static_cast<std::size_t>(i)].Length(), radius, 1e-6);
            EXPECT_NEAR(line.cutStart.point.Length(), radius, 1e-3) << i;
            EXPECT_NEAR(line.cutEnd.point.Length(), radius, 1e-3) << i;
            // Pulled back by the end cover along the arc's chord at each end.
            EXPECT_NEAR((line.cutStart.point - ends.start.rowEntry[static_cast<std::size_t>(i)]).Length(), 50.0,
                        0.5);
            EXPECT_NEAR((line.cutEnd.point - ends.end.rowEntry[static_cast<std::size_t>(i)]).Length(), 50.0, 0.5);
            // Its length along the arc: the quarter less the two pulled-back angles.
            const double alpha = std::asin(50.0 / radius);
            EXPECT_NEAR(EdgeLength(line.cutStart.point, line.cutEnd.point, line.cutStart.bulge),
                        radius * (kQuarter - 2.0 * alpha), 0.05)
                << i;
            EXPECT_EQ(line.cutStart.bulge < 0.0f, c.bulge < 0.0f);
            EXPECT_EQ(line.lineStart.point, line.cutStart.point);
            EXPECT_EQ(line.lineEnd.point, line.cutEnd.point);
        }
    }
    // Both ends running straight on: end line to end line with the segment's own bulge; one
    // end only: the mean of the two bulges.
    auto wall = Wall({{5000, 0}, {0, 5000}});
    const double beta = std::tan((kQuarter - 2.0 * std::asin(50.0 / 5085.0)) / 4.0);
    struct Ends {
        int start, end;
        double bulge;
        double startRadiusAngle; // the angle of row 0's cut start
    } both[] = {{kEndKindStraightOn, kEndKindStraightOn, b, 0.0},
                {kEndKindStraightOn, kEndKindFree, (beta + b) / 2.0, 0.0},
                {kEndKindFree, kEndKindStraightOn, (beta + b) / 2.0, std::asin(50.0 / 5085.0)}};
    for (const Ends& e : both) {
        WallRowTable rows(200, 2, 1, 7);
        WallEndPair ends;
        ends.start.kind = e.start;
        ends.end.kind = e.end;
        BuildSegmentRows(rows, ends, 200, 2, 1, sys::PolyVertex({5000, 0}, b), {0, 5000}, *wall);
        EXPECT_NEAR(rows.rows[0].cutStart.bulge, e.bulge, 1e-6) << e.start << e.end;
        EXPECT_NEAR(rows.rows[0].cutStart.point.Angle(), e.startRadiusAngle, 1e-6);
        EXPECT_NEAR(rows.rows[0].lineStart.bulge, e.bulge, 1e-6);
    }
}

TEST(WallRows, AnArcRowRunsThroughAColumnAlongItsTangent) {
    WallHost host;
    SettingsScope scope;
    ModuleWallSettings().EndCover = 50;
    const float b = static_cast<float>(std::tan(1.5707963267948966 / 4.0));
    auto wall = Wall({{5000, 0}, {0, 5000}});
    WallRowTable rows(200, 2, 2, 7);
    WallEndPair ends;
    ends.start.kind = kEndKindFrameColumn;
    ends.start.outline = {{4700, -300}, {5300, -300}, {5300, 300}, {4700, 300}};
    BuildSegmentRows(rows, ends, 200, 2, 2, sys::PolyVertex({5000, 0}, b), {0, 5000}, *wall);
    // The tangent at the start runs along +y: the row enters at y = 300 and is cut 25 short of
    // the far face y = -300.
    EXPECT_NEAR(rows.rows[0].cutStart.point.x, 5085, 1e-6);
    EXPECT_NEAR(rows.rows[0].cutStart.point.y, -275, 1e-6);
    EXPECT_EQ(rows.rows[0].cutStart.bulge, 0.0f);
    EXPECT_NEAR(ends.start.rowEntry[0].y, 300, 1e-6);
    EXPECT_EQ(ends.start.rowEdge[0], 0);
    // The row arc itself stays, so the bar runs from the cut onto the arc.
    EXPECT_GT(rows.rows[0].lineStart.bulge, 0.3f);
    EXPECT_NEAR(rows.rows[0].lineStart.point.Length(), 5085, 1e-3);
}

TEST(RowEndTypes, AWallFreeAtBothEndsGetsTenDiameterHooksPointingIntoTheWall) {
    WallHost host;
    SettingsScope scope;
    ModuleWallSettings().EndCover = 50;
    auto wall = Wall({{0, 0}, {3000, 0}}, 4);
    WallRowTable rows(200, 4, 1, 7);
    WallEndPair ends;
    BuildSegmentRows(rows, ends, 200, 4, 1, wall->path[0].ToPolyVertex(), wall->path[1].point, *wall);
    AssignRowEndTypes(rows, ends.start.kind, ends.end.kind, 0, *wall);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(rows.startType[r], kRowEndFree);
        EXPECT_EQ(rows.endType[r], kRowEndFree);
        CQiang_SPGangJin bar = StraightBar(rows.rows[r].cutStart.point, rows.rows[r].cutEnd.point, 12);
        SetBarHookLengths(rows, r, ends, bar);
        ASSERT_EQ(bar.startBends.size(), 1u);
        ASSERT_EQ(bar.endBends.size(), 1u);
        EXPECT_EQ(bar.startBends[0].length, 120);
        OrientBarHooks(ends, wall->path[0].ToPolyVertex(), wall->path[1].point, r, 4, 200,
                       wall->path[0].point, wall->path[1].point, 1, bar);
        const int expected = r < 2 ? -90 : 90;
        EXPECT_EQ(bar.startBends[0].angle, expected) << r;
        EXPECT_EQ(bar.endBends[0].angle, expected) << r;
        // 对向 turns them the other way.
        OrientBarHooks(ends, wall->path[0].ToPolyVertex(), wall->path[1].point, r, 4, 200,
                       wall->path[0].point, wall->path[1].point, 7, bar);
        EXPECT_EQ(bar.startBends[0].angle, -expected) << r;
        EXPECT_EQ(bar.endBends[0].angle, -expected) << r;
    }
}

TEST(RowEndTypes, AHookAgainstAnObliqueColumnFaceLiesAlongTheFace) {
    WallHost host;
    SettingsScope scope;
    ModuleWallSettings().EndCover = 50;
    auto wall = Wall({{0, 0}, {3000, 0}});
    // A frame column at the start whose side faces lean: (300, -300) to (600, 300) runs at
    // atan(600 / 300) = 63.4, rounded 63 degrees, and the far face at 180 + 63.
    const std::vector<RowBarList> rows = HookedRowBars(*wall, {{-300, -300}, {300, -300}, {600, 300}, {0, 300}});
    for (int r = 0; r < 2; ++r) {
        ASSERT_EQ(rows[static_cast<std::size_t>(r)].size(), 1u);
        const CQiang_SPGangJin& bar = *rows[static_cast<std::size_t>(r)][0];
        ASSERT_EQ(bar.startBends.size(), 1u);
        // Along the face against the bar running at 0 degrees: 180 - 63 = 117 one way round,
        // 63 the other; never the square hook of a free end.
        const int a = std::abs(bar.startBends[0].angle);
        EXPECT_TRUE(a == 117 || a == 63) << r << ": " << bar.startBends[0].angle;
    }
}

TEST(RowEndTypes, AnArcPiecesHooksAreSetAgainstItsTangentsNotItsChord) {
    WallHost host;
    SettingsScope scope;
    ModuleWallSettings().EndCover = 50;
    const float b = static_cast<float>(std::tan(1.5707963267948966 / 4.0));
    auto wall = Wall({{5000, 0}, {0, 5000}});
    wall->path[0].bulge = b;
    // A frame column at the start whose faces lie square to the arc's tangent there, a free end.
    const std::vector<RowBarList> rows = HookedRowBars(*wall, {{4700, -300}, {5300, -300}, {5300, 300}, {4700, 300}});
    for (int r = 0; r < 2; ++r) {
        ASSERT_EQ(rows[static_cast<std::size_t>(r)].size(), 1u);
        const CQiang_SPGangJin& bar = *rows[static_cast<std::size_t>(r)][0];
        ASSERT_EQ(bar.startBends.size(), 1u);
        ASSERT_EQ(bar.endBends.size(), 1u);
        // Square to the column's face: the chord would meet it at 45 degrees.
        EXPECT_EQ(bar.startBends[0].angle, r == 0 ? -90 : 90) << r;
        EXPECT_EQ(bar.endBends[0].angle, r == 0 ? -90 : 90) << r;
    }
    // Free at both ends on a tight clockwise arc: 200 hooks pointing into the wall reach
    // across the row's own face arc's radius, so turning them back would take the wrong face.
    auto tight = Wall({{0, 1000}, {1000, 0}});
    sys::RebarSpacingSpec spec;
    spec.Set(sys::GradeDiameter(3, 10), 200);
    tight->path[0].bulge = -b;
    WallRowTable tightRows(200, 2, 1, 7);
    WallEndPair free;
    BuildSegmentRows(tightRows, free, 200, 2, 1, tight->path[0].ToPolyVertex(), tight->path[1].point, *tight);
    AssignRowEndTypes(tightRows, free.start.kind, free.end.kind, 0, *tight);
    for (int r = 0; r < 2; ++r) {
        RowBarList bars = CreateRowBar(7, tightRows.rows[static_cast<std::size_t>(r)], spec, {100}, false);
        ASSERT_EQ(bars.size(), 1u);
        CQiang_SPGangJin& bar = *bars[0];
        SetBarHookLengths(tightRows, r, free, bar);
        ASSERT_EQ(bar.startBends.size(), 1u);
        bar.startBends[0].length = 200;
        bar.endBends[0].length = 200;
        OrientBarHooks(free, tight->path[0].ToPolyVertex(), tight->path[1].point, r, 2, 200,
                       tight->path[0].point, tight->path[1].point, 1, bar);
        EXPECT_EQ(bar.startBends[0].angle, r == 0 ? -90 : 90) << r;
        EXPECT_EQ(bar.endBends[0].angle, r == 0 ? -90 : 90) << r;
    }
}

TEST(RowEndTypes, AnLTurningLeftHooksItsOutsideRowAtTheCornerOrRunsItOn) {
    WallHost host;
    SettingsScope scope;
    auto wall = Wall({{0, 0}, {3000, 0}, {3000, 3000}});
    for (bool corner : {false, true}) {
        ModuleWallSettings().CornerMode = corner;
        const int outside = corner ? kRowEndRunsOn : kRowEndOuterCorner;
        WallRowTable first(200, 2, 1, 7);
        AssignRowEndTypes(first, kEndKindFree, kEndKindCorner, 0, *wall);
        EXPECT_EQ(first.startType[0], kRowEndFree);
        EXPECT_EQ(first.endType[0], outside);
        EXPECT_EQ(first.endType[1], kRowEndInnerHook);
        WallRowTable second(200, 2, 1, 7);
        AssignRowEndTypes(second, kEndKindCorner, kEndKindFree, 1, *wall);
        EXPECT_EQ(second.startType[0], outside);
        EXPECT_EQ(second.startType[1], kRowEndInnerHook);
        EXPECT_EQ(second.endType[1], kRowEndFree);
    }
    // Turning right, the last row is outside.
    ModuleWallSettings().CornerMode = false;
    auto right = Wall({{0, 0}, {3000, 0}, {3000, -3000}});
    WallRowTable rows(200, 2, 1, 7);
    AssignRowEndTypes(rows, kEndKindFree, kEndKindCorner, 0, *right);
    EXPECT_EQ(rows.endType[1], kRowEndOuterCorner);
    EXPECT_EQ(rows.endType[0], kRowEndInnerHook);
}

TEST(RowEndTypes, EndsInColumnsAndWallsAtTheWallsEnds) {
    WallHost host;
    auto wall = Wall({{0, 0}, {3000, 0}});
    struct Case {
        int kind;
        int type;
    } cases[] = {{kEndKindFrameColumn, kRowEndFrameColumn}, {kEndKindOther, kRowEndHiddenColumn},
                 {kEndKindHidden6, kRowEndHiddenColumn},    {kEndKindHidden8, kRowEndHiddenColumn},
                 {kEndKindWingColumn, kRowEndWingWall},     {kEndKindStraightOn, kRowEndRunsOn}};
    for (const Case& c : cases) {
        WallRowTable rows(200, 2, 1, 7);
        AssignRowEndTypes(rows, c.kind, c.kind, 0, *wall);
        EXPECT_EQ(rows.startType[0], c.type) << c.kind;
        EXPECT_EQ(rows.startType[1], c.type) << c.kind;
        EXPECT_EQ(rows.endType[1], c.type) << c.kind;
    }
    // Hook lengths: the settings' formulas with d; a cut or a row running on has none.
    SettingsScope scope;
    ModuleWallSettings().EndColumnHook = L"15d";
    ModuleWallSettings().HiddenColumnHook = L"12d";
    WallEndInfo end;
    EXPECT_EQ(RowEndHookLength(kRowEndFrameColumn, sys::GradeDiameter(3, 12), end), 180);
    EXPECT_EQ(RowEndHookLength(kRowEndHiddenColumn, sys::GradeDiameter(3, 12), end), 144);
    EXPECT_EQ(RowEndHookLength(kRowEndFree, sys::GradeDiameter(3, 12), end), 120);
    EXPECT_EQ(RowEndHookLength(kRowEndCut, sys::GradeDiameter(3, 12), end), 0);
    EXPECT_EQ(RowEndHookLength(kRowEndBottomStep, sys::GradeDiameter(3, 12), end), 0);
    WallRowTable rows(200, 2, 1, 7);
    rows.startType[0] = kRowEndCut;
    rows.endType[0] = kRowEndFrameColumn;
    CQiang_SPGangJin bar = StraightBar({0, 0}, {1000, 0}, 12);
    WallEndPair ends;
    SetBarHookLengths(rows, 0, ends, bar);
    EXPECT_TRUE(bar.startBends.empty());
    ASSERT_EQ(bar.endBends.size(), 1u);
    EXPECT_EQ(bar.endBends[0].length, 180);
}

TEST(RowEndTypes, AHookInAColumnFollowsTheFaceAndNeverCrossesTheColumn) {
    WallHost host;
    auto wall = Wall({{0, 0}, {3000, 0}});
    WallRowTable rows(200, 2, 1, 7);
    WallEndPair ends;
    ends.start.kind = kEndKindFrameColumn;
    ends.start.outline = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    BuildSegmentRows(rows, ends, 200, 2, 1, wall->path[0].ToPolyVertex(), wall->path[1].point, *wall);
    AssignRowEndTypes(rows, ends.start.kind, ends.end.kind, 0, *wall);
    for (int r = 0; r < 2; ++r) {
        CQiang_SPGangJin bar = StraightBar(rows.rows[r].cutStart.point, rows.rows[r].cutEnd.point, 10);
        SetBarHookLengths(rows, r, ends, bar);
        ASSERT_EQ(bar.startBends.size(), 1u);
        OrientBarHooks(ends, wall->path[0].ToPolyVertex(), wall->path[1].point, r, 2, 200,
                       wall->path[0].point, wall->path[1].point, 1, bar);
        // The far face runs square to the bar: a square hook, turned back where it would
        // leave the column (row 0 lies 85 below the axis, its hook of 150 must go up).
        EXPECT_EQ(std::abs(bar.startBends[0].angle), 90) << r;
        EXPECT_EQ(bar.startBends[0].angle, r == 0 ? -90 : 90) << r;
    }
}

// The hook styles that shape the bar's ends with legs across the wall.
TEST(HookStyles, LegsAcrossTheWallByStyleAndRowHalf) {
    WallHost host;
    auto wall = Wall({{0, 0}, {3000, 0}}, 2);
    const WallEndPair ends;
    struct Case {
        int mode, row;
        std::vector<QiangBarBend> start, end;
        int startJoint, endJoint;
    } cases[] = {
        {2, 0, {{45, 100}}, {{90, 170}, {90, 2900}, {90, 170}, {135, 100}}, 0, 0},
        {2, 1, {}, {}, 0, 0},
        {4, 0, {{90, 100}}, {{90, 170}, {90, 100}}, 0, 0},
        {4, 1, {{-90, 170}, {90, 100}}, {{-90, 100}}, 0, 0},
        {5, 0, {}, {{90, 170}}, -2, 2},
        {5, 1, {{-90, 170}}, {}, 2, -2},
        {6, 0, {{90, 170}}, {{90, 170}}, -2, 2},
        {6, 1, {{-90, 170}}, {{-90, 170}}, 2, -2},
    };
    for (const Case& c : cases) {
        CQiang_SPGangJin bar = StraightBar({50, -85}, {2950, -85}, 10);
        ShapeHookStyleBar(ends, c.mode, 170, 2, c.row, kRowEndFree, kRowEndFree, *wall, bar);
        EXPECT_EQ(bar.startBends, c.start) << c.mode << " row " << c.row;
        EXPECT_EQ(bar.endBends, c.end) << c.mode << " row " << c.row;
        EXPECT_EQ(bar.startJoint, c.startJoint) << c.mode << " row " << c.row;
        EXPECT_EQ(bar.endJoint, c.endJoint) << c.mode << " row " << c.row;
    }
    // A cut end keeps no legs.
    CQiang_SPGangJin cut = StraightBar({50, -85}, {2950, -85}, 10);
    ShapeHookStyleBar(ends, 6, 170, 2, 0, kRowEndCut, kRowEndFree, *wall, cut);
    EXPECT_TRUE(cut.startBends.empty());
    EXPECT_EQ(cut.endBends.size(), 1u);
    // U型: the first half's bar gives up its start to the overlap and turns across the wall.
    CQiang_SPGangJin u = StraightBar({0, -85}, {3000, -85}, 10);
    ShapeHookStyleBar(ends, 3, 170, 2, 0, kRowEndFree, kRowEndFree, *wall, u);
    ASSERT_EQ(u.endBends.size(), 2u);
    EXPECT_EQ(u.endBends[0], (QiangBarBend{90, 170}));
    const int shift = static_cast<int>(std::lround(u.runs[0].path.front().point.x));
    EXPECT_GT(shift, 0);
    EXPECT_EQ(u.endBends[1].length - shift, EvalLapFormula(3, 10, 0, 0));
}

// U型 with a lap of 500: the U is formed l in from the bar's end and its leg back along the
// wall is g + l. A free end has l = 800 - 500 = 300. An end that keeps a support, with or
// without its outline (a wall carrying straight on keeps the wall it meets but not its
// outline), takes l from the bar's end to the row's entry there: 0 when the entry lies on the
// bar's end, 120.1 truncated to 120 when it lies 120 beyond it. The first half forms its U at
// the start (the row 1 entry), the second half at the end (the row 0 entry).
TEST(HookStyles, AUBarStartsAtTheEntryOfAnEndThatHasASupport) {
    SettingsScope scope;
    ModuleWallSettings().HorizontalLap = L"500";
    WallHost host;
    auto wall = Wall({{0, 0}, {3000, 0}}, 2);
    struct Case {
        int row;
        bool support, outline;
        double entry; // x of the row's entry at the U's end
        double moved; // x of the moved path point
        std::int32_t leg;
    } cases[] = {
        {0, false, false, 0, 300, 800},    {0, true, false, 0, 0, 500},
        {0, true, false, -120, 120, 620},  {0, true, true, -120, 120, 620},
        {1, false, false, 3000, 2700, 800}, {1, true, false, 3120, 2880, 620},
    };
    for (const Case& c : cases) {
        WallEndPair ends;
        WallEndInfo& at = c.row == 0 ? ends.start : ends.end;
        if (c.support) at.support = wall.get();
        if (c.outline) at.outline = {{-200, -100}, {0, -100}, {0, 100}, {-200, 100}};
        const double y = c.row == 0 ? -85 : 85;
        at.rowEntry[c.row == 0 ? 1 : 0] = sys::Point2d(c.entry, y);
        CQiang_SPGangJin bar = StraightBar({0, y}, {3000, y});
        ShapeHookStyleBar(ends, 3, 170, 2, c.row, kRowEndFree, kRowEndFree, *wall, bar);
        const QiangBarPath& path = bar.runs[0].path;
        const std::vector<QiangBarBend>& legs = c.row == 0 ? bar.endBends : bar.startBends;
        ASSERT_EQ(legs.size(), 2u) << c.row << " " << c.entry;
        EXPECT_NEAR((c.row == 0 ? path.front() : path.back()).point.x, c.moved, 1e-9) << c.row << " " << c.entry;
        EXPECT_EQ(legs[1].length, c.leg) << c.row << " " << c.entry;
    }
}

} // namespace
} // namespace durvane
