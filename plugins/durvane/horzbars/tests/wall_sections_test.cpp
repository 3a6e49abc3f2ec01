// The wall's section along a plan line: the outlines that the line cuts from the bottom and top
// faces, the crossings of a level line with them, and the flat-bottom test.
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/row_levels.h"
#include "plugins/durvane/horzbars/row_outline_crossings.h"
#include "plugins/durvane/horzbars/segment_section_profiles.h"
#include "plugins/durvane/horzbars/tests/foundation_stubs.h"
#include "plugins/durvane/horzbars/wall_sections.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace durvane {
namespace {

// The corners run counterclockwise from (x0, y0) as long as x0 < x1 and y0 < y1. One height serves
// all four corners, so a stepped bottom has to be made of several boxes.
QiangBarPath Box(double x0, double x1, double y0, double y1, int z) {
    return {QiangBarVertex(x0, y0, z), QiangBarVertex(x1, y0, z), QiangBarVertex(x1, y1, z),
            QiangBarVertex(x0, y1, z)};
}

// A default wall for the calls that only ask whether a bottom is flat or stepped. It is const, so
// the tests can share it without one changing it for another.
const CQiangGouJian& Wall() {
    static const CQiangGouJian wall;
    return wall;
}

void WallSectionsExpectPoint(const sys::Point3d& p, double x, double y, double z, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-6) << what;
    EXPECT_NEAR(p.y, y, 1e-6) << what;
    EXPECT_NEAR(p.z, z, 1e-6) << what;
}

// The line runs towards +y, yet the expected outline starts at its far end: the bottom from y 100
// to -100, then the top back from -100 to 100. The four points go once round the section.
TEST(WallSections, ASquareCutThroughAStraightWallIsOneOutlineOfFourPoints) {
    // A 200 wall along x, cut across at x 1000.
    const WallBarFaceGroups bottom{{Box(0, 4000, -100, 100, 0)}}, top{{Box(0, 4000, -100, 100, 3000)}};
    std::vector<WallSectionOutline> out;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(sys::Point2d(1000, 0), sys::Point2d(0, 1)), out, nullptr);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 4u);
    WallSectionsExpectPoint(out[0][0], 1000, 100, 0, "bottom, far side");
    WallSectionsExpectPoint(out[0][1], 1000, -100, 0, "bottom, near side");
    WallSectionsExpectPoint(out[0][2], 1000, -100, 3000, "top, near side");
    WallSectionsExpectPoint(out[0][3], 1000, 100, 3000, "top, far side");

    // The wall ends at x 4000, so a cut at 5000 meets nothing. A separate list is needed because
    // `out` still holds the first section.
    std::vector<WallSectionOutline> missed;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(sys::Point2d(5000, 0), sys::Point2d(0, 1)), missed, nullptr);
    EXPECT_TRUE(missed.empty()) << "a line that misses the wall gives no outline";

    // Through a corner of the box the line only touches it there.
    std::vector<sys::Point3d> hits;
    // From the corner (0, -100) the direction (1, -1) leads to y below -100 one way and to x below
    // 0 the other way, so no stretch of the line lies inside the box.
    LineFaceHits(sys::Line2d(sys::Point2d(0, -100), sys::Point2d(1, -1)), Box(0, 4000, -100, 100, 0), hits);
    EXPECT_TRUE(hits.empty());
}

TEST(WallSections, ProfileModeOrdersTheTwoPointsOfAStepToContinueTheirNeighbours) {
    // The bottom steps down by 500 at x 2000; its lower part comes first in the face group.
    const WallBarFaceGroups bottom{{Box(2000, 4000, -100, 100, -500), Box(0, 2000, -100, 100, 0)}};
    // One top box spans both bottom parts, so the top adds two points to the outline while the
    // bottom adds four.
    const WallBarFaceGroups top{{Box(0, 4000, -100, 100, 3000)}};
    std::vector<WallSectionOutline> out;
    std::vector<int> counts;
    // The line runs lengthwise at y 50, within the thickness but off its middle. Passing `counts`
    // selects profile mode, where the bottom is listed along the line from x 0 to 4000.
    CutFaceGroupsByLine(bottom, top, sys::Line2d(sys::Point2d(0, 50), sys::Point2d(1, 0)), out, &counts);
    ASSERT_EQ(out.size(), 1u);
    // The count covers the bottom points only, two from each box. It marks where the bottom ends
    // in the outline of six points and the top begins.
    ASSERT_EQ(counts, std::vector<int>{4});
    ASSERT_EQ(out[0].size(), 6u);
    WallSectionsExpectPoint(out[0][0], 0, 50, 0, "bottom start");
    // Both boxes have a point at x 2000, so position alone cannot order them. Height 0 comes first
    // because it continues the start, and -500 second because it leads to the end. The other
    // order, 0, -500, 0, -500, would jump three times instead of once.
    WallSectionsExpectPoint(out[0][1], 2000, 50, 0, "the step's upper point first");
    WallSectionsExpectPoint(out[0][2], 2000, 50, -500, "then its lower point");
    WallSectionsExpectPoint(out[0][3], 4000, 50, -500, "bottom end");
    WallSectionsExpectPoint(out[0][4], 4000, 50, 3000, "top, backwards");
    WallSectionsExpectPoint(out[0][5], 0, 50, 3000, "top start");
    std::vector<WallSectionOutline> zones;
    std::array<std::vector<std::vector<int>>, 2> levels;
    EXPECT_FALSE(StepFoundationZones(Wall(), 0, out, counts, {}, zones, levels)) << "a stepped bottom";

    // A group that starts with an arc has no profile.
    WallBarFaceGroups curved = bottom;
    // Only the first vertex of the first box is bent. That is enough for the whole group to give
    // nothing, although the second box is straight.
    curved[0][0][0].bulge = 0.3f;
    std::vector<WallSectionOutline> none;
    // The earlier call left a 4 in here, which would make the check for empty counts below fail.
    counts.clear();
    CutFaceGroupsByLine(curved, top, sys::Line2d(sys::Point2d(0, 50), sys::Point2d(1, 0)), none, &counts);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(counts.empty());
}

TEST(WallSections, AFlatBottomIsFlatWithinTenMillimetres) {
    // The two parts meet at x 2000 with heights 0 and 8, a step below the limit of ten, so the
    // result is true and neither zones nor levels are filled.
    const WallBarFaceGroups bottom{{Box(0, 2000, -100, 100, 0), Box(2000, 4000, -100, 100, 8)}};
    const WallBarFaceGroups top{{Box(0, 4000, -100, 100, 3000)}};
    std::vector<WallSectionOutline> out;
    std::vector<int> counts;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(sys::Point2d(0, 0), sys::Point2d(1, 0)), out, &counts);
    std::vector<WallSectionOutline> zones;
    std::array<std::vector<std::vector<int>>, 2> levels;
    EXPECT_TRUE(StepFoundationZones(Wall(), 0, out, counts, {}, zones, levels));
    EXPECT_TRUE(zones.empty());
    EXPECT_TRUE(levels[0].empty() && levels[1].empty());
}

// Rounds to a thousandth so that whole vectors can be compared exactly: a crossing computed as
// 1999.9999999 counts as 2000.
std::vector<double> Xs(const std::vector<sys::Point3d>& points) {
    std::vector<double> xs;
    for (const sys::Point3d& p : points)
        xs.push_back(std::round(p.x * 1000) / 1000);
    return xs;
}

// Heights are not rounded, so the comparisons made with this list expect exact values.
std::vector<double> Zs(const WallSectionOutline& o) {
    std::vector<double> zs;
    for (const sys::Point3d& p : o)
        zs.push_back(p.z);
    return zs;
}

// The bottom steps down by 500 at x 2000; a pile cap 1000 deep lies under the lower half only.
TEST(FoundationZones, EachBottomPieceGetsTheZoneOfTheFoundationUnderIt) {
    testing::WallHost host;
    auto made = std::make_unique<CQiangGouJian>();
    made->thickness = 300;
    made->rowCount = 2;
    made->dowelMode = 0; // all straight
    for (int r = 0; r < 2; ++r)
        made->rows[static_cast<std::size_t>(r)].vertical = sys::RebarAltSpacingSpec::FromText(L"C10@200");
    made->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    made->path.emplace_back(sys::PolyVertex(sys::Point2d(4000, 0)), 0, 0);
    // The database takes over the wall here, so `made` must not be used afterwards and the wall is
    // fetched back by its id. The wall and the cap go on the same floor.
    const std::uint64_t id = host.database.Put(std::move(made), testing::WallHost::kFloor);
    auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    // The cap reaches from -500, the underside of the lower wall half, down to -1500. In plan it
    // covers x 2000 to 4000 and is wider than the wall, so that half rests on it completely.
    host.database.Put(
        std::make_unique<testing::StubSupport<testing::kCage>>(
            -500, -1500, std::vector<sys::Point2d>{{2000, -500}, {4000, -500}, {4000, 500}, {2000, 500}}),
        testing::WallHost::kFloor);

    const WallBarFaceGroups bottom{{Box(0, 2000, -150, 150, 0), Box(2000, 4000, -150, 150, -500)}};
    const WallBarFaceGroups top{{Box(0, 4000, -150, 150, 3000)}};
    std::vector<WallSectionOutline> sections;
    std::vector<int> counts;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(sys::Point2d(0, 0), sys::Point2d(1, 0)), sections, &counts);
    std::vector<WallSectionOutline> zones;
    std::array<std::vector<std::vector<int>>, 2> levels;
    ASSERT_FALSE(StepFoundationZones(wall, 0, sections, counts, {sys::Point2d(0, 0), sys::Point2d(4000, 0)},
                                     zones, levels));
    ASSERT_EQ(zones.size(), 2u);
    // Over no foundation: 500 below the piece, 100 above it.
    EXPECT_EQ(Xs(zones[0]), (std::vector<double>{0, 2000, 2000, 0}));
    // The piece lies at height 0, which gives 0 - 500 and 0 + 100.
    EXPECT_EQ(Zs(zones[0]), (std::vector<double>{-500, -500, 100, 100}));
    // Over the cap: Lae 400 of the C10 dowels anchors within its 1000, so the bottom cover and
    // Lae.
    const double depth = ModuleWallSettings().FoundationBottomCover + 400;
    EXPECT_EQ(Xs(zones[1]), (std::vector<double>{2000, 4000, 4000, 2000}));
    EXPECT_EQ(Zs(zones[1]), (std::vector<double>{-500 - depth, -500 - depth, -400, -400}));
    ASSERT_EQ(levels[0].size(), 2u);
    ASSERT_EQ(levels[1].size(), 2u);
    for (int k = 0; k < 2; ++k) {
        std::vector<int> heights;
        // The expected levels come from the same depth and base height as the zone: 500 below 0
        // for the first piece, the cover plus Lae below -500 for the second.
        FoundationBarHeights(k == 0 ? 500 : static_cast<int>(depth), k == 0 ? 0 : -500, true, heights);
        std::vector<int> first, second;
        // The heights are dealt out in turn to the two sets of levels: of four heights the first
        // and third go to levels[0], the second and fourth to levels[1].
        for (std::size_t h = 0; h < heights.size(); ++h)
            (h % 2 == 0 ? first : second).push_back(heights[h]);
        EXPECT_EQ(levels[0][static_cast<std::size_t>(k)], first) << k;
        EXPECT_EQ(levels[1][static_cast<std::size_t>(k)], second) << k;
    }

    // With bent dowels the cap's own depth holds.
    wall.dowelMode = 1;
    // Emptied so that the size check below counts the zones of the second run alone.
    zones.clear();
    levels = {};
    StepFoundationZones(wall, 0, sections, counts, {}, zones, levels);
    ASSERT_EQ(zones.size(), 2u);
    // The cap's underside: 1000 below the piece at -500, whatever the anchorage length of the
    // straight dowels would give.
    EXPECT_EQ(zones[1][0].z, -1500);
}

// In the line's vertical plane: x along the line, z the elevation.
WallSectionOutline Section(std::initializer_list<std::pair<double, double>> xz) {
    WallSectionOutline o;
    for (const auto& [x, z] : xz)
        o.emplace_back(x, 0, z);
    return o;
}

TEST(LevelLineCrossings, EndsInsideTheSectionAndOverlappingOutlines) {
    // `from` and `to` are the x ends of a level line at height 2500, and `xs` holds the crossings
    // expected in order. The ends -2 and 4002 lie just outside a section that spans 0 to 4000.
    struct Case {
        const char* name;
        std::vector<WallSectionOutline> outlines;
        double from, to;
        std::vector<double> xs;
    } cases[] = {
        {"through the whole section",
         {Section({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}})},
         -2,
         4002,
         {0, 4000}},
        {"starting inside: the start is added",
         {Section({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}})},
         500,
         4002,
         {500, 4000}},
        {"wholly inside: its two ends",
         {Section({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}})},
         500,
         3000,
         {500, 3000}},
        {"under a sloped top", {Section({{0, 0}, {4000, 0}, {4000, 2000}, {0, 3000}})}, -2, 4002, {0, 2000}},
        {"missing it", {Section({{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}})}, -2, 4002, {}},
        {"four crossings with the middle gap inside keep the middle two",
         {Section({{0, 0}, {2000, 0}, {2000, 3000}, {0, 3000}}),
          Section({{1000, 0}, {3000, 0}, {3000, 3000}, {1000, 3000}})},
         -500,
         3500,
         {1000, 2000}},
        {"two pieces apart stay four crossings",
         {Section({{0, 0}, {1000, 0}, {1000, 3000}, {0, 3000}}),
          Section({{2000, 0}, {3000, 0}, {3000, 3000}, {2000, 3000}})},
         -500,
         3500,
         {0, 1000, 2000, 3000}},
    };
    for (const Case& c : cases) {
        std::vector<sys::Point3d> out;
        // Under the sloped top, which falls from 3000 at x 0 to 2000 at x 4000, height 2500 is
        // reached at x 2000. The overlapping outlines are crossed at 0, 1000, 2000 and 3000; the
        // gap from 1000 to 2000 lies inside both, so just its two ends remain.
        LevelLineCrossings(sys::Point3d(c.from, 0, 2500), sys::Point3d(c.to, 0, 2500), c.outlines, out);
        EXPECT_EQ(Xs(out), c.xs) << c.name;
        for (const sys::Point3d& p : out)
            EXPECT_NEAR(p.z, 2500, 1e-9) << c.name;
    }
}

TEST(RowOutlineCrossings, InOrderAlongTheRowWhateverTheOutlinesWinding) {
    const auto loop = [](std::initializer_list<std::pair<double, double>> xy) {
        std::vector<sys::PolyVertex> l;
        for (const auto& [x, y] : xy)
            l.emplace_back(x, y);
        return l;
    };
    // The row runs at y -85 from x -2 to 4002. The mitred edge goes from (4150, -150) to (3850,
    // 150) and passes y -85 at x 4085, beyond the row's end, which leaves only the crossing at 0.
    struct Case {
        const char* name;
        std::vector<std::vector<sys::PolyVertex>> outlines;
        std::vector<double> xs;
    } cases[] = {
        {"a rectangle", {loop({{0, -150}, {4000, -150}, {4000, 150}, {0, 150}})}, {0, 4000}},
        {"wound the other way", {loop({{0, 150}, {4000, 150}, {4000, -150}, {0, -150}})}, {0, 4000}},
        // Two plan pieces of one segment meeting at x 1500: the shared edge counts once.
        {"two pieces",
         {loop({{0, -150}, {1500, -150}, {1500, 150}, {0, 150}}),
          loop({{1500, -150}, {4000, -150}, {4000, 150}, {1500, 150}})},
         {0, 1500, 4000}},
        // A mitred end beyond the row's end is not reached.
        {"a mitre beyond the end", {loop({{0, -150}, {4150, -150}, {3850, 150}, {0, 150}})}, {0}},
    };
    for (const Case& c : cases) {
        std::vector<sys::Point2d> out;
        RowOutlineCrossings(c.outlines, sys::Point2d(-2, -85), sys::Point2d(4002, -85), out);
        std::vector<double> xs;
        for (const sys::Point2d& p : out) {
            // Whole numbers are precise enough here, since the expected crossings are whole and
            // far apart. The y is held to the row's own value much more strictly.
            xs.push_back(std::round(p.x));
            EXPECT_DOUBLE_EQ(p.y, -85) << c.name;
        }
        EXPECT_EQ(xs, c.xs) << c.name;
    }
}

} // namespace
} // namespace durvane
