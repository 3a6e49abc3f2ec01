// The three-pile cap moved and mirrored (placed anew, never mirrored itself, its bars erased)
// and numbered in rows or columns.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/haldric/pilecap/irregular_bar_layout.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace haldric {
namespace {

// Moves, mirrors and numbers caps, and checks the placement against points transformed by hand. A
// transform changes a cap's angle and position or its outline, and erases the bar sets whose
// handles the cap holds, so the tests first register sets with the host's database. Bars and edges
// are compared through BarKey, which ignores their direction, because a mirrored outline is walked
// the other way round. SetNumber takes a selection, orders it by position and writes the numbers
// back to the caps.
TEST(ThreePileEdits, AMirroredCapKeepsItsFirstEdgesMiddleAndLosesItsBars) {
    korvath::testing::HostFixture host;
    const double a = 0.3;
    // A mirror reverses the walk round the outline, so the first edge must be turned end for end
    // to keep the cap itself unmirrored. About the vertical axis a direction of 0.3 becomes pi -
    // 0.3, and turned round it is -0.3; about the horizontal axis it becomes -0.3, and turned
    // round pi - 0.3. A translation leaves it at 0.3.
    const struct {
        sys::Matrix44 m;
        double angle;
    } cases[] = {
        {sys::Matrix44::Scaling(-1, 1, 1), -a},                    // about the vertical axis
        {sys::Matrix44::Scaling(1, -1, 1), std::numbers::pi - a},  // about the horizontal axis
        {sys::Matrix44::Translation(100, 200, 0), a},
    };
    for (const auto& c : cases) {
        CCT_GangJin set;
        host.database.AddObject(&set);
        CCTSZ_GouJian cap{CT_SZ_Data()};
        cap.angle = a;
        cap.position = sys::Point2d(1000, 500);
        cap.bottomBarIds = {set.Handle()};
        sys::Point2d p[6], q[3];
        ASSERT_TRUE(cap.WorldOutline(p, q));
        // Must be taken before TransformBy, which replaces the placement that p was computed from.
        const sys::Point2d middle = c.m.TransformPoint2d((p[0] + p[1]) * 0.5);
        cap.TransformBy(c.m);
        // remainder compares modulo a full turn, so an angle that differs by 2 pi still passes.
        EXPECT_NEAR(std::remainder(cap.angle - c.angle, 2 * std::numbers::pi), 0, 1e-9);
        ASSERT_TRUE(cap.WorldOutline(p, q));
        const sys::Point2d now = (p[0] + p[1]) * 0.5;
        EXPECT_NEAR(now.x, middle.x, 1.0) << c.angle; // the half edge is truncated to mm
        EXPECT_NEAR(now.y, middle.y, 1.0);
        EXPECT_TRUE(cap.bottomBarIds.empty());
        EXPECT_TRUE(set.IsErased());
        // The set ends with this pass of the loop while the host lives on, so its entry is removed
        // here.
        host.database.objects.erase(set.Handle());
    }
}

TEST(ThreePileEdits, TheHexagonalAndIrregularCapsFollowTheMatrixAndLoseTheirBars) {
    korvath::testing::HostFixture host;
    CCT_GangJin a, b;
    host.database.AddObject(&a);
    host.database.AddObject(&b);
    CCTLBX_GouJian hexagon{CT_LBX_Data()};
    hexagon.angle = 0.3;
    hexagon.rebarIds = {a.Handle()};
    // The hexagon's angle follows the same rule as the three-pile cap's about the vertical axis:
    // 0.3 becomes -0.3.
    hexagon.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    EXPECT_NEAR(hexagon.angle, -0.3, 1e-9);
    EXPECT_TRUE(hexagon.rebarIds.empty());
    EXPECT_TRUE(a.IsErased());
    CCTYX_GouJian irregular;
    irregular.data.outline = {{0, 0}, {3000, 0}, {3000, 2000}};
    irregular.rebarIds = {b.Handle()};
    // The irregular cap has its vertices moved one by one: (3000, 0) becomes (3100, 50).
    irregular.TransformBy(sys::Matrix44::Translation(100, 50, 0));
    EXPECT_DOUBLE_EQ(irregular.data.outline[1].x, 3100);
    EXPECT_DOUBLE_EQ(irregular.data.outline[1].y, 50);
    EXPECT_TRUE(b.IsErased());
    host.database.objects.erase(a.Handle());
    host.database.objects.erase(b.Handle());
}

// A bar as its two ends in mm, the lesser first, so that bars compare whichever way they run.
std::array<long long, 4> BarKey(sys::Point2d a, sys::Point2d b) {
    // Rounding to whole millimetres lets ends that differ by floating-point noise give the same
    // key.
    std::array<long long, 2> p{std::llround(a.x), std::llround(a.y)}, q{std::llround(b.x), std::llround(b.y)};
    if (q < p) std::swap(p, q);
    return {p[0], p[1], q[0], q[1]};
}

// A null mirror gives the keys of the bars as they lie. Sorting makes the result independent of
// the order in which the bars were laid.
std::vector<std::array<long long, 4>> BarKeys(const std::vector<PlanBar>& bars, const sys::Matrix44* mirror) {
    std::vector<std::array<long long, 4>> keys;
    for (const PlanBar& bar : bars)
        keys.push_back(mirror != nullptr ? BarKey(mirror->TransformPoint2d(bar.start), mirror->TransformPoint2d(bar.end))
                                         : BarKey(bar.start, bar.end));
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(ThreePileEdits, AMirroredIrregularCapStaysCounterClockwiseAndItsBarsAreTheMirrorsOfItsBars) {
    korvath::testing::HostFixture host;
    const sys::Matrix44 mirrors[] = {
        sys::Matrix44::ScalingAbout(-1, 1, 1, sys::Point3d(700, 0, 0)), // about x = 700
        sys::Matrix44::Scaling(1, -1, 1),
    };
    for (const sys::Matrix44& m : mirrors) {
        CCTYX_GouJian cap;
        cap.data.outline = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
        // The top takes the bottom's bars so that all four meshes have something to compare.
        cap.data.topBarsX = cap.data.bottomBarsX;
        cap.data.topBarsY = cap.data.bottomBarsY;
        const IrregularMeshes before = LayIrregularMeshes(cap.data, 40);
        // About x = 700 a point goes to 1400 - x, so the first edge (0, 0) to (3000, 0) becomes
        // (1400, 0) to (-1600, 0).
        const sys::Point2d firstA = m.TransformPoint2d(cap.data.outline[0]), firstB = m.TransformPoint2d(cap.data.outline[1]);
        cap.TransformBy(m);
        ASSERT_EQ(cap.data.outline.size(), 4u);
        // A mirror alone would leave the outline clockwise, so TransformBy must also reverse the
        // vertex order, and do it in such a way that vertices 0 and 1 still bound the same edge.
        EXPECT_TRUE(IsOutlineCounterClockwise(cap.data.outline));
        EXPECT_EQ(BarKey(cap.data.outline[0], cap.data.outline[1]), BarKey(firstA, firstB)) << "the same first edge";
        const IrregularMeshes after = LayIrregularMeshes(cap.data, 40);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            ASSERT_FALSE(before.bars[k].empty());
            EXPECT_EQ(BarKeys(after.bars[k], nullptr), BarKeys(before.bars[k], &m));
        }
    }
    // Not symmetric: the bars start from a side of their own, but the inset still lies inside
    // the mirrored outline, at the cover from it.
    CCTYX_GouJian l;
    l.data.outline = {{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}};
    std::vector<sys::Point2d> inset = l.data.InsetOutline(40);
    l.TransformBy(mirrors[0]);
    EXPECT_TRUE(IsOutlineCounterClockwise(l.data.outline));
    // The vertex order is reversed by the mirror, so the two insets are compared as sorted points
    // and not index by index.
    std::vector<std::array<long long, 2>> expected, got;
    for (const sys::Point2d& p : inset) {
        const sys::Point2d q = mirrors[0].TransformPoint2d(p);
        expected.push_back({std::llround(q.x), std::llround(q.y)});
    }
    for (const sys::Point2d& p : l.data.InsetOutline(40)) got.push_back({std::llround(p.x), std::llround(p.y)});
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
}

TEST(ThreePileEdits, NumberedInRowsOrColumns) {
    korvath::testing::HostFixture host;
    CCTSZ_GouJian a{CT_SZ_Data()}, b{CT_SZ_Data()}, c{CT_SZ_Data()};
    a.position = sys::Point2d(10000, 0);
    b.position = sys::Point2d(0, 0);
    c.position = sys::Point2d(5000, 0);
    // The selection is passed as a, b, c, but the x positions 0, 5000 and 10000 give the order b,
    // c, a. The cap the call is made on has no say in the order: the next round calls it on b.
    a.SetNumber({&a, &b, &c}, L"CT1+");
    EXPECT_EQ(b.number, L"CT1");
    EXPECT_EQ(c.number, L"CT2");
    EXPECT_EQ(a.number, L"CT3");
    // With x equal to 0 throughout, the caps form a column and are numbered upwards from y = 0.
    a.position = sys::Point2d(0, 10000);
    c.position = sys::Point2d(0, 5000);
    b.SetNumber({&a, &b, &c}, L"CT1+");
    EXPECT_EQ(b.number, L"CT1");
    EXPECT_EQ(c.number, L"CT2");
    EXPECT_EQ(a.number, L"CT3");
    // An empty selection changes nothing, not even the number of the cap it is called on.
    a.SetNumber({}, L"X1+");
    EXPECT_EQ(a.number, L"CT3");
}

TEST(ThreePileEdits, IrregularCapsAreNumberedByTheirFirstVertices) {
    korvath::testing::HostFixture host;
    CCTYX_GouJian a, b;
    a.data.outline = {{0, 5000}, {1000, 5000}, {1000, 6000}};
    b.data.outline = {{0, 0}, {1000, 0}, {1000, 1000}};
    a.SetNumber({&a, &b}, L"YX1+");
    EXPECT_EQ(b.number, L"YX1") << "in a column, from the bottom";
    EXPECT_EQ(a.number, L"YX2");
    EXPECT_EQ(a.SupportedEdits(), 0x100);
}

} // namespace
} // namespace haldric
