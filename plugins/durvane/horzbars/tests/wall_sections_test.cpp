// The wall's section along a plan line: the outlines that the line cuts from the bottom and top
// faces, the crossings of a level line with them, and the flat-bottom test.
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/horzbars/segment_section_profiles.h"
#include "plugins/durvane/horzbars/wall_sections.h"

namespace durvane {
namespace {

QiangBarPath Box(double x0, double x1, double y0, double y1, int z) {
    return {QiangBarVertex(x0, y0, z), QiangBarVertex(x1, y0, z), QiangBarVertex(x1, y1, z), QiangBarVertex(x0, y1, z)};
}

void ExpectPoint(const sys::Point3d& p, double x, double y, double z, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-6) << what;
    EXPECT_NEAR(p.y, y, 1e-6) << what;
    EXPECT_NEAR(p.z, z, 1e-6) << what;
}

TEST(WallSections, ASquareCutThroughAStraightWallIsOneOutlineOfFourPoints) {
    // A 200 wall along x, cut across at x 1000.
    const WallBarFaceGroups bottom{{Box(0, 4000, -100, 100, 0)}}, top{{Box(0, 4000, -100, 100, 3000)}};
    std::vector<WallSectionOutline> out;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(sys::Point2d(1000, 0), sys::Point2d(0, 1)), out, nullptr);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 4u);
    ExpectPoint(out[0][0], 1000, 100, 0, "bottom, far side");
    ExpectPoint(out[0][1], 1000, -100, 0, "bottom, near side");
    ExpectPoint(out[0][2], 1000, -100, 3000, "top, near side");
    ExpectPoint(out[0][3], 1000, 100, 3000, "top, far side");

    std::vector<WallSectionOutline> missed;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(sys::Point2d(5000, 0), sys::Point2d(0, 1)), missed, nullptr);
    EXPECT_TRUE(missed.empty()) << "a line that misses the wall gives no outline";

    // Through a corner of the box the line only touches it there.
    std::vector<sys::Point3d> hits;
    LineFaceHits(sys::Line2d(sys::Point2d(0, -100), sys::Point2d(1, -1)), Box(0, 4000, -100, 100, 0), hits);
    EXPECT_TRUE(hits.empty());
}

TEST(WallSections, ProfileModeOrdersTheTwoPointsOfAStepToContinueTheirNeighbours) {
    // The bottom steps down by 500 at x 2000; its lower part comes first in the face group.
    const WallBarFaceGroups bottom{{Box(2000, 4000, -100, 100, -500), Box(0, 2000, -100, 100, 0)}};
    const WallBarFaceGroups top{{Box(0, 4000, -100, 100, 3000)}};
    std::vector<WallSectionOutline> out;
    std::vector<int> counts;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(sys::Point2d(0, 50), sys::Point2d(1, 0)), out, &counts);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(counts, std::vector<int>{4});
    ASSERT_EQ(out[0].size(), 6u);
    ExpectPoint(out[0][0], 0, 50, 0, "bottom start");
    ExpectPoint(out[0][1], 2000, 50, 0, "the step's upper point first");
    ExpectPoint(out[0][2], 2000, 50, -500, "then its lower point");
    ExpectPoint(out[0][3], 4000, 50, -500, "bottom end");
    ExpectPoint(out[0][4], 4000, 50, 3000, "top, backwards");
    ExpectPoint(out[0][5], 0, 50, 3000, "top start");
    EXPECT_FALSE(StepFoundationZones(out, counts)) << "a stepped bottom";

    // A group that starts with an arc has no profile.
    WallBarFaceGroups curved = bottom;
    curved[0][0][0].bulge = 0.3f;
    std::vector<WallSectionOutline> none;
    counts.clear();
    CutFaceGroupsByLine(curved, top, sys::Line2d(sys::Point2d(0, 50), sys::Point2d(1, 0)), none, &counts);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(counts.empty());
}

TEST(WallSections, AFlatBottomIsFlatWithinTenMillimetres) {
    const WallBarFaceGroups bottom{{Box(0, 2000, -100, 100, 0), Box(2000, 4000, -100, 100, 8)}};
    const WallBarFaceGroups top{{Box(0, 4000, -100, 100, 3000)}};
    std::vector<WallSectionOutline> out;
    std::vector<int> counts;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(sys::Point2d(0, 0), sys::Point2d(1, 0)), out, &counts);
    EXPECT_TRUE(StepFoundationZones(out, counts));
}

// In the line's vertical plane: x along the line, z the elevation.
WallSectionOutline Section(std::initializer_list<std::pair<double, double>> xz) {
    WallSectionOutline o;
    for (const auto& [x, z] : xz)
        o.emplace_back(x, 0, z);
    return o;
}

std::vector<double> Xs(const std::vector<sys::Point3d>& points) {
    std::vector<double> xs;
    for (const sys::Point3d& p : points)
        xs.push_back(std::round(p.x * 1000) / 1000);
    return xs;
}

TEST(LevelLineCrossings, EndsInsideTheSectionAndOverlappingOutlines) {
    struct Case {
        const char* name;
        std::vector<WallSectionOutline> outlines;
        double from, to;
        std::vector<double> xs;
    } cases[] = {
        {"through the whole section", {Section({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}})}, -2, 4002, {0, 4000}},
        {"starting inside: the start is added", {Section({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}})}, 500, 4002,
         {500, 4000}},
        {"wholly inside: its two ends", {Section({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}})}, 500, 3000,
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
        LevelLineCrossings(sys::Point3d(c.from, 0, 2500), sys::Point3d(c.to, 0, 2500), c.outlines, out);
        EXPECT_EQ(Xs(out), c.xs) << c.name;
        for (const sys::Point3d& p : out)
            EXPECT_NEAR(p.z, 2500, 1e-9) << c.name;
    }
}

} // namespace
} // namespace durvane
