#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/roof/roof_bar_stations.h"

namespace korvath {
namespace {

std::vector<double> Xs(const std::vector<sys::Point3d>& points) {
    std::vector<double> xs;
    for (const sys::Point3d& p : points)
        xs.push_back(p.x);
    return xs;
}

TEST(TopBarStations, SpacingRemainderAndLastGap) {
    // A slab 3000 across, S 200, start distance S/2.
    const std::vector<double> s = Xs(TopBarStations({0, 0, 0}, {3000, 0, 0}, 200, 100));
    ASSERT_EQ(s.size(), 15u);
    EXPECT_DOUBLE_EQ(s.front(), 100);
    EXPECT_DOUBLE_EQ(s[1], 300);
    EXPECT_DOUBLE_EQ(s.back(), 2900);
    struct Case {
        double length;
        std::size_t count;
        double lastGap;
    } const cases[] = {
        {3130, 16, 130}, // avail 2930: a remainder of 130 (> 110) gets its own station
        {3100, 15, 300}, // avail 2900: the remainder of 100 joins the last gap
        {399, 0, 0},     // avail 199: less than one spacing
        {400, 2, 200},   // avail 200: both ends
    };
    for (const Case& c : cases) {
        const std::vector<double> xs = Xs(TopBarStations({0, 0, 0}, {c.length, 0, 0}, 200, 100));
        ASSERT_EQ(xs.size(), c.count) << c.length;
        if (c.count >= 2) {
            EXPECT_DOUBLE_EQ(xs.back() - xs[xs.size() - 2], c.lastGap) << c.length;
        }
    }
    // Along a slope the spacing is measured on the slope.
    const std::vector<sys::Point3d> sloped = TopBarStations({0, 0, 0}, {3000, 0, 1732.0508}, 200, 100);
    ASSERT_GE(sloped.size(), 2u);
    EXPECT_NEAR(sloped[1].Subtract(sloped[0]).Length(), 200, 1e-6);
}

TEST(CoverBarStations, AlongTheSupportLine) {
    const std::vector<double> s = Xs(CoverBarStations({{0, 0, 0}, {3000, 0, 0}}, 200, 100));
    ASSERT_EQ(s.size(), 15u);
    EXPECT_DOUBLE_EQ(s.front(), 100);
    EXPECT_DOUBLE_EQ(s.back(), 2900);
    EXPECT_EQ(Xs(CoverBarStations({{0, 0, 0}, {230, 0, 0}}, 200, 100)), std::vector<double>{100});
    EXPECT_EQ(Xs(CoverBarStations({{0, 0, 0}, {150, 0, 0}}, 200, 100)), std::vector<double>{100})
        << "one station 50 before the end";
    // Over a ridge the stations follow the fold and keep their spacing along the path.
    const std::vector<sys::Point3d> folded =
        CoverBarStations({{0, 0, 0}, {1500, 0, 150}, {3000, 0, 0}}, 200, 100);
    ASSERT_GE(folded.size(), 14u);
    for (std::size_t i = 1; i + 1 < folded.size(); ++i) {
        const double gap = folded[i].Subtract(folded[i - 1]).Length();
        EXPECT_LE(gap, 200 + 1e-6);
    }
}

} // namespace
} // namespace korvath
