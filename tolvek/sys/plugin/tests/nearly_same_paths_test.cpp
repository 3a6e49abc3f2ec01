// Two bar path lists are the same within a tenth of a millimetre on each coordinate and a
// hundredth on each bulge, path by path and vertex by vertex, and not otherwise.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/plugin/nearly_same_paths.h"

namespace {

using NearlySamePathList = std::vector<std::vector<sys::PolyVertex>>;

// A hoop 400 × 300 with a rounded corner (bulge 0.414, a quarter circle), and a straight tie.
NearlySamePathList NearlySameHoopAndTie() {
    return {{{{0, 0}, 0.0f}, {{400, 0}, 0.414f}, {{400, 300}, 0.0f}, {{0, 300}, 0.0f}},
            {{{0, 150}, 0.0f}, {{400, 150}, 0.0f}}};
}

} // namespace

TEST(NearlySamePaths, TenthsOfAMillimetreAndHundredthsOfABulgeAreTheEdge) {
    struct Case {
        const char* what;
        std::size_t path;
        std::size_t vertex;
        double dx;
        double dy;
        float dbulge;
        bool same;
    };
    // 400.0625 and 150.0625 are exact in binary, so the moved coordinate is 0.0625 off; 400.25
    // is 0.25 off. A bulge of 0.414 + 0.005 stays within 0.01, 0.414 + 0.02 does not.
    const Case cases[] = {
        {"unchanged", 0, 0, 0, 0, 0.0f, true},
        {"x 0.0625 off", 0, 1, 0.0625, 0, 0.0f, true},
        {"y 0.0625 off on the tie", 1, 1, 0, 0.0625, 0.0f, true},
        {"x 0.25 off", 0, 1, 0.25, 0, 0.0f, false},
        {"y 0.25 off on the tie's start", 1, 0, 0, -0.25, 0.0f, false},
        {"bulge 0.005 off", 0, 1, 0, 0, 0.005f, true},
        {"bulge 0.02 off", 0, 1, 0, 0, 0.02f, false},
        {"the last vertex 0.25 off", 0, 3, 0, 0.25, 0.0f, false},
    };
    for (const Case& c : cases) {
        NearlySamePathList moved = NearlySameHoopAndTie();
        sys::PolyVertex& v = moved[c.path][c.vertex];
        v.point.x += c.dx;
        v.point.y += c.dy;
        v.bulge += c.dbulge;
        EXPECT_EQ(sys::NearlySamePaths(NearlySameHoopAndTie(), moved), c.same) << c.what;
        EXPECT_EQ(sys::NearlySamePaths(moved, NearlySameHoopAndTie()), c.same) << c.what << ", the other way";
    }
}

TEST(NearlySamePaths, PathsAndVerticesMustMatchInNumberAndOrder) {
    const NearlySamePathList hoopAndTie = NearlySameHoopAndTie();
    NearlySamePathList tieFirst = {hoopAndTie[1], hoopAndTie[0]};
    NearlySamePathList hoopOnly = {hoopAndTie[0]};
    NearlySamePathList shortTie = hoopAndTie;
    shortTie[1].pop_back();
    NearlySamePathList withNaN = hoopAndTie;
    withNaN[0][2].point.x = std::numeric_limits<double>::quiet_NaN();

    EXPECT_TRUE(sys::NearlySamePaths({}, {}));
    EXPECT_FALSE(sys::NearlySamePaths(hoopAndTie, tieFirst));
    EXPECT_FALSE(sys::NearlySamePaths(hoopAndTie, hoopOnly));
    EXPECT_FALSE(sys::NearlySamePaths(hoopOnly, hoopAndTie));
    EXPECT_FALSE(sys::NearlySamePaths(hoopAndTie, shortTie));
    EXPECT_FALSE(sys::NearlySamePaths(withNaN, withNaN)) << "a NaN is never near anything";
}
