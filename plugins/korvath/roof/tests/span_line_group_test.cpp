#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "plugins/korvath/roof/span_line_group.h"

namespace korvath {
namespace {

TEST(SpanHalfWidth, HalfMillimetresRoundUp) {
    for (const auto& [width, half] : {std::pair{251, 126}, {250, 125}, {300, 150}, {1, 1}, {0, 0}, {249, 125}})
        EXPECT_EQ(SpanHalfWidth(width), half) << width;
}

// Two roof planes falling 1 in 2 on either side of a ridge that runs obliquely, along
// x = 3000 + y / 2, at 4500. A span along x from 1000 to 5000, its edges at y = +150 and -150,
// meets the ridge at x = 3075 with its first edge and at x = 2925 with its second. Each edge
// lies lower than the other on the side it has already passed its fold: the first edge
// before x 2925 (75 x 0.5 = 37.5 lower), the second after x 3075. Their heights agree at
// x = 3000, 4500 - 0.5 x 75 = 4462.5. The centre line follows the lower of the two, folding
// there, so that the span's top stays under both roofs across its width; following one edge
// only would lift the other edge 75 x 0.5 x 2 = 75 through the roof at the far fold.
TEST(SpanLineGroup, TheCentreLineFollowsTheLowerEdgeUnderAnObliqueRidge) {
    std::vector<PlaneFace> roofs{
        PlaneFace({{0, -2000, 3500}, {2000, -2000, 4500}, {4000, 2000, 4500}, {0, 2000, 2500}}),
        PlaneFace({{2000, -2000, 4500}, {6000, -2000, 2500}, {6000, 2000, 3500}, {4000, 2000, 4500}})};
    SpanLineGroup group;
    group.edge1 = {{1000, 150, 0}, {5000, 150, 0}};
    group.edge2 = {{1000, -150, 0}, {5000, -150, 0}};
    group.centre = {{1000, 0, 0}, {5000, 0, 0}};
    int flags = 0;
    group.DrapeOverRoofs(roofs, &flags);
    EXPECT_EQ(flags, 3);
    // The edges' heights at a distance along the span, between their draped points.
    const auto heightOn = [](const std::vector<sys::Point3d>& line, double x) {
        for (std::size_t k = 1; k < line.size(); ++k) {
            const sys::Point3d& a = line[k - 1];
            const sys::Point3d& b = line[k];
            if (x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) && a.x != b.x)
                return a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x);
        }
        return 1e300;
    };
    ASSERT_EQ(group.centre.size(), 3u);
    EXPECT_NEAR(group.centre[0].x, 1000, 1e-6);
    EXPECT_NEAR(group.centre[0].z, 3462, 1e-6) << "4500 - 0.5 x 2075, the first edge's height, cut to the mm";
    EXPECT_NEAR(group.centre[1].x, 3000, 1.0);
    EXPECT_NEAR(group.centre[1].z, 4462.5, 1.0);
    EXPECT_NEAR(group.centre[2].x, 5000, 1e-6);
    EXPECT_NEAR(group.centre[2].z, 3462, 1e-6) << "the second edge's height there";
    for (double x = 1000; x <= 5000; x += 25) {
        const double centre = heightOn(group.centre, x);
        EXPECT_LE(centre, std::min(heightOn(group.edge1, x), heightOn(group.edge2, x)) + 1e-6) << x;
    }
}

// A ridge square to the span: both edges fold where the span crosses it, and so does the
// centre line, at the ridge's height.
TEST(SpanLineGroup, TheCentreLineFoldsAtASquareRidge) {
    std::vector<PlaneFace> roofs{
        PlaneFace({{0, -2000, 3000}, {3000, -2000, 4500}, {3000, 2000, 4500}, {0, 2000, 3000}}),
        PlaneFace({{3000, -2000, 4500}, {6000, -2000, 3000}, {6000, 2000, 3000}, {3000, 2000, 4500}})};
    SpanLineGroup group;
    group.edge1 = {{1000, 150, 0}, {5000, 150, 0}};
    group.edge2 = {{1000, -150, 0}, {5000, -150, 0}};
    group.centre = {{1000, 0, 0}, {5000, 0, 0}};
    int flags = 0;
    group.DrapeOverRoofs(roofs, &flags);
    EXPECT_EQ(flags, 3);
    ASSERT_EQ(group.centre.size(), 3u);
    // 3000 + 0.5 x 1000 at both ends, 4500 at the ridge.
    EXPECT_NEAR(group.centre[0].z, 3500, 1e-6);
    EXPECT_NEAR(group.centre[1].x, 3000, 1e-6);
    EXPECT_NEAR(group.centre[1].z, 4500, 1e-6);
    EXPECT_NEAR(group.centre[2].z, 3500, 1e-6);
}

} // namespace
} // namespace korvath
