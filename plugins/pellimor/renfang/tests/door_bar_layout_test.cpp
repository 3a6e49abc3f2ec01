// The layout of a door member's bars in its section: diagonal positions along the facing edge
// (a count of 1 gets the midpoint instead of dividing by zero), and a stirrup of two alternating
// diameters dealt out into two entities.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/door_diagonal_positions.h"
#include "plugins/pellimor/renfang/men_kan_alternate_stirrups.h"

namespace pellimor {
namespace {

// A sill's section, 400 wide, 300 high, base on y = 0.
const std::vector<sys::PolyVertex> kSill = {{-200, 0}, {200, 0}, {200, 300}, {-200, 300}};

std::vector<double> Xs(const std::vector<sys::Point3d>& points) {
    std::vector<double> xs;
    for (const auto& p : points) xs.push_back(p.x);
    return xs;
}

TEST(DiagonalPositions, AlongTheInsetTopEdge) {
    // Top edge from (200, 300) to (-200, 300): s = -1, inset (50 + 50) / 2.
    const struct {
        int count;
        std::vector<double> xs;
    } cases[] = {
        {0, {0}},
        {1, {0}},
        {2, {150, -150}},
        {3, {150, 0, -150}},
    };
    for (const auto& c : cases) {
        const auto positions = DiagonalPositions(kSill, 300, 50, 50, c.count);
        EXPECT_EQ(Xs(positions), c.xs) << c.count;
        for (const auto& p : positions) EXPECT_EQ(p.y, 300);
    }
    // A lintel's section below y = 0: its bottom edge at y = -300.
    const std::vector<sys::PolyVertex> lintel = {{-200, 0}, {-200, -300}, {200, -300}, {200, 0}};
    EXPECT_EQ(Xs(DiagonalPositions(lintel, 300, 40, 60, 2)), (std::vector<double>{-150, 150}));
    // Three vertices on the edge: no positions.
    const std::vector<sys::PolyVertex> notched = {{-200, 0}, {200, 0}, {200, 300}, {0, 300}, {-200, 300}};
    EXPECT_TRUE(DiagonalPositions(notched, 300, 50, 50, 2).empty());
}

TEST(SplitAlternateStirrup, EvenStationsToTheFirstBarOddToTheSecond) {
    CMenKan_GuJin bar(9);
    bar.paths = {{{0, 0}, {100, 0}}};
    bar.SetStations(50, 50, 1000, 100);
    const auto copy = SplitAlternateStirrup(bar, sys::RebarAltSpacingSpec::FromText(L"C10/8@100"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(bar.gradeDiameter.diameter, 10);
    EXPECT_EQ(copy->gradeDiameter.diameter, 8);
    EXPECT_EQ(copy->gradeDiameter.grade, bar.gradeDiameter.grade);
    EXPECT_EQ(bar.stationGroups[0], (std::vector<std::int32_t>{50, 250, 450, 650, 850}));
    EXPECT_EQ(copy->stationGroups[0], (std::vector<std::int32_t>{150, 350, 550, 750, 950}));
    EXPECT_EQ(copy->OwnerId(), 9u);
    ASSERT_EQ(copy->paths.size(), 1u);
    EXPECT_EQ(copy->paths[0][1].point.x, 100);

    CMenKan_GuJin single(9);
    single.SetStations(50, 50, 1000, 100);
    EXPECT_EQ(SplitAlternateStirrup(single, sys::RebarAltSpacingSpec::FromText(L"C10@100")), nullptr);
    EXPECT_EQ(single.stationGroups[0].size(), 10u);
}

} // namespace
} // namespace pellimor
