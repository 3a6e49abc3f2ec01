// The ties of one wall segment: the grid a notation gives, and where the ties of a straight and
// of an arc segment stand, rectangular and staggered.
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wallcalc/segment_tie_layout.h"

namespace durvane {
namespace {

using testing::WallHost;

TEST(TieGrid, RectangularTiesTakeBothSpacingsStaggeredHalfOfEach) {
    std::int32_t across = 0, along = 0;
    TieGridSpacings(sys::RebarTieSpec::FromText(L"C6@600x450矩"), across, along);
    EXPECT_EQ(across, 600);
    EXPECT_EQ(along, 450);
    TieGridSpacings(sys::RebarTieSpec::FromText(L"C6@601x451梅"), across, along);
    EXPECT_EQ(across, 300);
    EXPECT_EQ(along, 225);
}

class SegmentTies : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        wall.SetBlockHandle(WallHost::kFloor);
        wall.thickness = 200;
        wall.SetRowCount(2);
        wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
    }
    void TearDown() override { ModuleWallSettings() = MakeDefaultWallSettings(); }
    // The ties of the wall's first segment, both ends free, from 0 to 3000.
    void Lay(const wchar_t* notation) {
        wall.tieSpec = sys::RebarTieSpec::FromText(notation);
        wall.RebuildSegments(false, false);
        std::int32_t across = 0, along = 0;
        TieGridSpacings(wall.tieSpec, across, along);
        ties.rows.clear();
        LayoutSegmentTies(wall, 0, 200, across, along, static_cast<int>(wall.path.size()), -1, -1, 0, 3000, ties);
    }
    // x of the ties at each elevation.
    std::map<double, std::vector<double>> ByElevation() const {
        std::map<double, std::vector<double>> levels;
        for (const QiangTieRow& row : ties.rows)
            for (const sys::Point2d& p : row.positions) levels[p.y].push_back(p.x);
        return levels;
    }
    WallHost host;
    CQiangGouJian wall;
    CQiang_LaGou ties;
};

TEST_F(SegmentTies, AStraightSegmentGetsOneRowOfLevelsStartingAtTheFreeEndsCover) {
    Lay(L"C6@600x450矩");
    ASSERT_EQ(ties.rows.size(), 1u);
    EXPECT_EQ(ties.rows[0].direction, sys::Point2d(1, 0));
    const auto levels = ByElevation();
    std::vector<double> zs;
    for (const auto& [z, xs] : levels) zs.push_back(z);
    // low, 50 above it, then every 450 below 50 under the top; each tie 8 above its level.
    EXPECT_EQ(zs, (std::vector<double>{8, 58, 508, 958, 1408, 1858, 2308, 2758}));
    const std::vector<double>& xs = levels.at(58);
    ASSERT_GE(xs.size(), 2u);
    EXPECT_DOUBLE_EQ(xs[1] - xs[0], 600);
    EXPECT_EQ(levels.at(508), xs) << "a rectangular grid: every level alike";
    // The first tie lies the end cover + 10 and 10 more in from the row's start.
    EXPECT_NEAR(xs[0], 70, 1e-9);
}

TEST_F(SegmentTies, StaggeredTiesShiftEveryOtherLevelByHalfASpacing) {
    Lay(L"C6@600x450梅");
    const auto levels = ByElevation();
    std::vector<double> zs;
    for (const auto& [z, xs] : levels) zs.push_back(z);
    ASSERT_GE(zs.size(), 3u);
    EXPECT_DOUBLE_EQ(zs[2] - zs[1], 225) << "the levels at half the along spacing";
    const std::vector<double>& even = levels.at(zs[0]);
    const std::vector<double>& odd = levels.at(zs[1]);
    ASSERT_GE(even.size(), 2u);
    ASSERT_GE(odd.size(), 1u);
    EXPECT_DOUBLE_EQ(even[1] - even[0], 600) << "the ties of a level at twice the half across spacing";
    EXPECT_DOUBLE_EQ(odd[0] - even[0], 300) << "odd levels start half a spacing further";
}

TEST_F(SegmentTies, WithoutPositioningBarsTheLowestLevelHasNoTies) {
    ModuleWallSettings().PositioningBarCount = 0;
    Lay(L"C6@600x450矩");
    const auto levels = ByElevation();
    EXPECT_EQ(levels.count(8), 0u);
    EXPECT_EQ(levels.count(58), 1u);
}

TEST_F(SegmentTies, AnArcSegmentGetsAColumnPerStepEachStackedUpTheWall) {
    // A half circle of radius 1500 bulging to -y.
    wall.path[0].bulge = 1.0f;
    Lay(L"C6@600x450矩");
    ASSERT_GE(ties.rows.size(), 2u);
    const QiangTieRow& first = ties.rows[0];
    ASSERT_FALSE(first.positions.empty());
    EXPECT_EQ(first.positions[0], sys::Point2d(0, 10)) << "even columns start with a tie at 10";
    EXPECT_NE(ties.rows[1].positions.front(), sys::Point2d(0, 10)) << "odd columns do not";
    std::set<double> zs;
    for (const sys::Point2d& p : first.positions) zs.insert(p.y);
    EXPECT_TRUE(zs.count(58)) << "50 above the bottom, 8 up";
    EXPECT_TRUE(zs.count(508));
    EXPECT_NEAR(std::hypot(first.direction.x, first.direction.y), 1.0, 1e-9);
    // Each column's origin lies 35 off the row's arc, on its radius.
    const double r0 = std::hypot(first.origin.x - 1500, first.origin.y);
    const double r1 = std::hypot(ties.rows[1].origin.x - 1500, ties.rows[1].origin.y);
    EXPECT_NEAR(r0, r1, 1e-6);
}

// A half circle of radius 1500 (3000 across, bulging to -y) with covers of 15: row 0 lies
// 100 - 15 - 10 = 75 outside the axis, on a radius of r = 1575. Free ends: the columns start
// 10 + (50 + 10) = 70 along the arc and step 600 while below e + 1, e = pi r - 60 = 4888.0:
// s = 70, 670, ..., 4870, 9 columns (a stop once s passed r would leave 3). The angle steps by
// asin(600 / 1575) from column to column.
TEST_F(SegmentTies, AnArcLongerThanItsRadiusGetsColumnsToItsFarEnd) {
    wall.innerCover = wall.outerCover = 15;
    wall.path[0].bulge = 1.0f;
    Lay(L"C6@600x450矩");
    ASSERT_FALSE(ties.rows.empty());
    const sys::Point2d centre(1500, 0);
    const double r = std::hypot(ties.rows[0].origin.x - centre.x, ties.rows[0].origin.y - centre.y) - 35.0;
    ASSERT_NEAR(r, 1575, 1e-6);
    EXPECT_EQ(ties.rows.size(), 9u);
    const double delta = std::asin(600.0 / r);
    for (std::size_t c = 1; c < ties.rows.size(); ++c) {
        const sys::Point2d a = ties.rows[c - 1].origin.Subtract(centre);
        const sys::Point2d b = ties.rows[c].origin.Subtract(centre);
        EXPECT_NEAR(std::fabs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y)), delta, 1e-9) << c;
    }
}

} // namespace
} // namespace durvane
