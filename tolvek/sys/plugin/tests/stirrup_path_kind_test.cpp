// What a stirrup path is: where a hoop's closing ends, and what a side of no length or the
// wrong number of vertices make of it.
#include <gtest/gtest.h>

#include <vector>

#include "tolvek/sys/plugin/stirrup_path_kind.h"

namespace {

// A 100 x 50 hoop from (0, 0) counter-clockwise, closing at (dx, dy) off its start.
std::vector<sys::PolyVertex> StirrupPathKindHoop(double dx, double dy) {
    return {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {dx, dy}};
}

} // namespace

TEST(StirrupPathKind, AHoopClosesWithinTwoMillimetresInEachDirection) {
    EXPECT_EQ(sys::ClassifyStirrupPath(StirrupPathKindHoop(0, 0)), sys::kRectangularHoop);
    EXPECT_EQ(sys::ClassifyStirrupPath(StirrupPathKindHoop(1.5, -1.5)), sys::kRectangularHoop);
    EXPECT_EQ(sys::ClassifyStirrupPath(StirrupPathKindHoop(2, 0)), sys::kOtherPath);
    EXPECT_EQ(sys::ClassifyStirrupPath(StirrupPathKindHoop(0, -2)), sys::kOtherPath);
}

TEST(StirrupPathKind, TheCountOfVerticesAndASideOfNoLength) {
    const std::vector<sys::PolyVertex> tie{{0, 0}, {300, 0}};
    EXPECT_EQ(sys::ClassifyStirrupPath(tie), sys::kStraightTie);
    EXPECT_EQ(sys::ClassifyStirrupPath({}), sys::kOtherPath);
    EXPECT_EQ(sys::ClassifyStirrupPath({{0, 0}}), sys::kOtherPath);
    EXPECT_EQ(sys::ClassifyStirrupPath({{0, 0}, {100, 0}, {100, 50}}), sys::kOtherPath);
    EXPECT_EQ(sys::ClassifyStirrupPath({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 25}, {0, 0}}), sys::kOtherPath);
    // A first side of no length meets the second at a right angle (its cosine is taken as 0),
    // so only the third and fourth sides (vertex minus next vertex) decide. (0,0) (0,0)
    // (100,0) (100,50): the third is (0, -50), the fourth (100, 50), cos = -2500 / (50 *
    // 111.8) = -0.447, not a hoop. (0,0) (0,0) (100,50) (0,50): the third is (100, 0), the
    // fourth (0, 50), cos 0: a hoop of three corners.
    EXPECT_EQ(sys::ClassifyStirrupPath({{0, 0}, {0, 0}, {100, 0}, {100, 50}, {0, 0}}), sys::kOtherPath);
    EXPECT_EQ(sys::ClassifyStirrupPath({{0, 0}, {0, 0}, {100, 50}, {0, 50}, {0, 0}}), sys::kRectangularHoop);
}
