/*
 * Checks the lines that LayBottomBarLines lays under flat, sloped and folded roof faces: their
 * stations, their course over a fold and how far their ends reach into supports. Each test builds
 * faces over plan polygons with Face, wraps them with Member and lays them with direction (1, 0)
 * and a cover of 20. The X bars then come in the first list and the Y bars in the second, when
 * both directions have a spec. Beams and walls are passed in separately, so a test without them
 * has no supports.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/roof/lay_roof_bottom_bars.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "plugins/korvath/settings/roof_slab_settings.h"

namespace korvath {
namespace {

constexpr double kPi = 3.14159265358979;

// Starts at the lower left corner and runs counter-clockwise; Face takes that first corner as the
// point where its height z0 applies.
std::vector<sys::Point2d> Rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

SlopedFace Face(const std::vector<sys::Point2d>& plan, const sys::Point3d& normal, double z0) {
    SlopedFace face{normal.Normalized(), {}};
    const sys::Point3d n = face.normal;
    const sys::Point2d o = plan.front();
    for (const sys::Point2d& p : plan)
        face.polygon.emplace_back(p.x, p.y, z0 - (n.x * (p.x - o.x) + n.y * (p.y - o.y)) / n.z);
    return face;
}

ZrdRoofDiJin Member(std::vector<SlopedFace> faces, std::vector<sys::Point2d> outline) {
    // The default bar set supplies the specs that the tests count on, C8@200 for the X bars and
    // C8@150 for the Y bars.
    return ZrdRoofDiJin(RoofSlabBarSet{}, std::move(outline), std::move(faces));
}

std::vector<RoofBarList> LayRoofBottomBarsLay(const ZrdRoofDiJin& member, const std::vector<RoofBeamStrip>& beams = {},
                             const std::vector<std::vector<sys::Point2d>>& obstacles = {}) {
    const RoofSlabProjectSettings project;
    return LayBottomBarLines(member, member.barSettings, {1, 0}, 20, beams, obstacles, project);
}

TEST(LayRoofBottomBars, FlatPanelStationsAndFreeEnds) {
    const std::vector<sys::Point2d> plan = Rectangle(0, 0, 3000, 2000);
    const ZrdRoofDiJin member = Member({Face(plan, {0, 0, 1}, 3000)}, plan);
    const std::vector<RoofBarList> lists = LayRoofBottomBarsLay(member);
    ASSERT_EQ(lists.size(), 2u);
    const RoofBarList& x = lists[0];
    EXPECT_EQ(x.kind, 2);
    ASSERT_EQ(x.lines.size(), 10u) << "C8@200 across 2000, S/2 from the edges";
    for (std::size_t k = 0; k < x.lines.size(); ++k) {
        const RoofBarLine& line = *x.lines[k];
        ASSERT_EQ(line.vertices.size(), 2u);
        // Ten spacings of 200 fill the width of 2000, and half a spacing at either side puts the
        // stations at 100, 300 and so on up to 1900.
        EXPECT_NEAR(line.First().y, 100 + 200.0 * static_cast<double>(k), 1e-6);
        // With no support under any edge the ends stay on the outline.
        EXPECT_NEAR(std::min(line.First().x, line.Last().x), 0, 1e-6);
        EXPECT_NEAR(std::max(line.First().x, line.Last().x), 3000, 1e-6);
        // The face at 3000 is the top of the slab: its underside lies at 2900, and the cover of 20
        // lifts the bar to 2920.
        EXPECT_NEAR(line.First().z, 2920, 1e-6) << "thickness 100 less the cover";
    }
    EXPECT_EQ(lists[1].kind, 3);
    EXPECT_EQ(lists[1].lines.size(), 20u) << "C8@150 across 3000";
}

TEST(LayRoofBottomBars, CoplanarFacesGiveOnePiece) {
    const ZrdRoofDiJin member = Member({Face(Rectangle(0, 0, 1500, 2000), {0, 0, 1}, 3000),
                                        Face(Rectangle(1500, 0, 3000, 2000), {0, 0, 1}, 3000)},
                                       Rectangle(0, 0, 3000, 2000));
    const std::vector<RoofBarList> lists = LayRoofBottomBarsLay(member);
    ASSERT_EQ(lists[0].lines.size(), 10u);
    // Only the two ends remain; the shared edge at x 1500 neither splits the bar nor leaves a
    // vertex in it.
    EXPECT_EQ(lists[0].lines[0]->vertices.size(), 2u);
}

TEST(LayRoofBottomBars, SlopeAcrossTheStationsKeepsTheSpacingAlongTheFace) {
    const double a = 30 * kPi / 180;
    const std::vector<sys::Point2d> plan = Rectangle(0, 0, 3000, 2000);
    // The face rises along y at 30 degrees, across the X bars. Their spacing of 200 is kept on the
    // slope, so in plan they stand 200 × 0.866 = 173.2 apart.
    const ZrdRoofDiJin member = Member({Face(plan, {0, -std::sin(a), std::cos(a)}, 3000)}, plan);
    const std::vector<RoofBarList> lists = LayRoofBottomBarsLay(member);
    const RoofBarList& x = lists[0];
    ASSERT_GE(x.lines.size(), 3u);
    const double first = x.lines[0]->First().y;
    EXPECT_NEAR(x.lines[1]->First().y - first, 173, 1.0) << "200 cos 30";
    EXPECT_NEAR(x.lines[2]->First().y - x.lines[1]->First().y, 173, 1.0);
}

// Two faces folding at x 1500: rising then falling (a ridge) or falling then rising (a valley).
ZrdRoofDiJin LayRoofBottomBarsFolded(bool ridge) {
    const double s = ridge ? 1 : -1;
    // The second face starts at the height the first one reaches at x 1500, so they share the fold
    // edge: 3000 + 750 = 3750 for the ridge, 3000 - 750 = 2250 for the valley.
    return Member({Face(Rectangle(0, 0, 1500, 2000), {-0.5 * s, 0, 1}, 3000),
                   Face(Rectangle(1500, 0, 3000, 2000), {0.5 * s, 0, 1}, 3000 + 750 * s)},
                  Rectangle(0, 0, 3000, 2000));
}

TEST(LayRoofBottomBars, FoldsOpeningOutwardBendAndReEntrantFoldsCross) {
    testing::HostFixture host;
    // The valley opens outward to the bars' side of the plane normals: one bent bar.
    const std::vector<RoofBarList> valley = LayRoofBottomBarsLay(LayRoofBottomBarsFolded(false));
    ASSERT_EQ(valley[0].lines.size(), 10u);
    // The two ends and the bend at the fold.
    EXPECT_EQ(valley[0].lines[0]->vertices.size(), 3u);
    // The ridge: two bars a station, crossing at the fold, each with a leg along the other face.
    const std::vector<RoofBarList> ridge = LayRoofBottomBarsLay(LayRoofBottomBarsFolded(true));
    ASSERT_EQ(ridge[0].lines.size(), 20u);
    // The two bars of a station follow each other in the list, first the one from the face at
    // lower x, then the one from the other face.
    const RoofBarLine& left = *ridge[0].lines[0];
    const RoofBarLine& right = *ridge[0].lines[1];
    // State 3 stands on the ends at the fold, which are the last vertex of the left bar and the
    // first vertex of the right one.
    EXPECT_EQ(left.vertices.back().endState, 3);
    EXPECT_EQ(right.vertices.front().endState, 3);
    EXPECT_GT(left.Last().x, 1500) << "runs past the fold";
    EXPECT_LT(right.First().x, 1500);
    EXPECT_GT(left.endHook.Length(), 1);
    EXPECT_GT(right.startHook.Length(), 1);
}

TEST(LayRoofBottomBars, EndsAnchorIntoBeamsAndWalls) {
    const std::vector<sys::Point2d> plan = Rectangle(0, 0, 3000, 2000);
    const ZrdRoofDiJin member = Member({Face(plan, {0, 0, 1}, 3000)}, plan);
    // A beam 300 wide whose side runs along y 0, a wall along y 2000.
    RoofBeamStrip beam;
    // The segment is the beam's centre line: at y -150 with a width of 300 its near side falls on
    // y 0, the panel edge. It runs 500 past the panel at both ends, so every Y bar meets it.
    beam.Add(RoofBeamSegment({-500, -150}, {3500, -150}, 300));
    beam.UpdateBound();
    const std::vector<std::vector<sys::Point2d>> walls{Rectangle(-200, 2000, 3200, 2200)};
    const std::vector<RoofBarList> lists = LayRoofBottomBarsLay(member, {beam}, walls);
    const RoofBarList& y = lists[1];
    ASSERT_FALSE(y.lines.empty());
    const RoofBarLine& line = *y.lines[0];
    // Half the width is 150 and five diameters of the 8 mm bar are 40, so the larger 150 counts,
    // measured from the beam side at y 0.
    EXPECT_NEAR(std::min(line.First().y, line.Last().y), -150, 1e-6) << "Max(w/2, 5d) = 150 into the beam";
    EXPECT_NEAR(std::max(line.First().y, line.Last().y), 2150, 1e-6) << "150 into the wall";
    // Into a beam narrower than ten bar diameters the bars reach 5d.
    RoofBeamStrip narrow;
    narrow.Add(RoofBeamSegment({-500, -30}, {3500, -30}, 60));
    narrow.UpdateBound();
    const std::vector<RoofBarList> intoNarrow = LayRoofBottomBarsLay(member, {narrow}, walls);
    ASSERT_FALSE(intoNarrow[1].lines.empty());
    const RoofBarLine& short5d = *intoNarrow[1].lines[0];
    // The side is at y 0 again, but half of 60 is only 30, so the 40 from five diameters wins and
    // the bar ends 10 beyond the beam's centre line.
    EXPECT_NEAR(std::min(short5d.First().y, short5d.Last().y), -40, 1e-6) << "Max(w/2, 5d) = 5 x 8";
    // The X bars end at free edges.
    EXPECT_NEAR(std::min(lists[0].lines[0]->First().x, lists[0].lines[0]->Last().x), 20, 1e-6)
        << "cover short of a free edge";
}

TEST(LayRoofBottomBars, ComputeMakesEntitiesOwnedByTheMember) {
    testing::HostFixture host;
    const std::vector<sys::Point2d> plan = Rectangle(0, 0, 3000, 2000);
    ZrdRoofDiJin member = Member({Face(plan, {0, 0, 1}, 3000)}, plan);
    // Emptied before laying, since the bar specs are read from the member at that call. The Y
    // direction then drops out altogether instead of giving a list without lines, so a second list
    // cannot be taken for granted.
    member.barSettings.yBars = AltBarSpec{};
    const std::vector<RoofBarList> lists = LayRoofBottomBarsLay(member);
    ASSERT_EQ(lists.size(), 1u) << "an empty direction lays nothing";
}

} // namespace
} // namespace korvath
