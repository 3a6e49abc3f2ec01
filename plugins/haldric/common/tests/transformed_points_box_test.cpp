// The caps' plan box after their placement: maximum x and y before the minimums, each point
// through single precision before it is moved, the extreme values for no point.
#include <cfloat>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/common/transformed_points_box.h"

namespace haldric {
namespace {

TEST(TransformedPointsBox, NoPointLeavesTheExtremes) {
    double box[4] = {1, 2, 3, 4};
    TransformedPointsBox({}, box, sys::Matrix44());
    EXPECT_EQ(box[0], -1.7976931348623157e308);
    EXPECT_EQ(box[1], -1.7976931348623157e308);
    EXPECT_EQ(box[2], 1.7976931348623157e308);
    EXPECT_EQ(box[3], 1.7976931348623157e308);
}

TEST(TransformedPointsBox, PointsAreRoundedToSinglePrecisionBeforeTheyAreMoved) {
    // 123456789.123 is 123456792 in single precision; moved by 0.4 it is 123456792.4, where
    // the moved point rounded afterwards would be 123456792 again.
    double box[4];
    TransformedPointsBox({{123456789.123, 0.1}}, box, sys::Matrix44::Translation(0.4, 0, 0));
    EXPECT_EQ(box[0], 123456792.0 + 0.4);
    EXPECT_EQ(box[2], 123456792.0 + 0.4);
    EXPECT_EQ(box[1], static_cast<double>(0.1f));
}

TEST(TransformedPointsBox, TheBoxOfTheMovedOutlineMaximumsFirst) {
    // A 2000 x 1000 rectangle from the origin turned by 90 degrees and moved to (5000, 3000):
    // its corners go to (5000, 3000), (5000, 5000), (4000, 5000) and (4000, 3000).
    const std::vector<sys::Point2d> outline{{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    const sys::Matrix44 placement = sys::Matrix44::Multiply(sys::Matrix44::Rotation(0, 0, 1, std::acos(0.0)),
                                                            sys::Matrix44::Translation(5000, 3000, 0));
    double box[4];
    TransformedPointsBox(outline, box, placement);
    EXPECT_NEAR(box[0], 5000, 1e-9);
    EXPECT_NEAR(box[1], 5000, 1e-9);
    EXPECT_NEAR(box[2], 4000, 1e-9);
    EXPECT_NEAR(box[3], 3000, 1e-9);
}

} // namespace
} // namespace haldric
