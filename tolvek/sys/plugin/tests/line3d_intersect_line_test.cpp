#include <gtest/gtest.h>

#include "tolvek/sys/geometry/line3d.h"

using sys::Line3d;
using sys::Point3d;

TEST(Line3dIntersectLine, MeetingPointsInTheFirstPlaneWhereTheLinesCross) {
    const struct {
        const char* name;
        Line3d self, other;
        Point3d meet;
    } cases[] = {
        // XY: (0,0,100) + t(1,1,0) and (10,0,100) + s(-1,1,0); det = 1*(-1) - 1*1 = -2,
        // numerator -1*0 - 1*10 = -10, t = 5: (5, 5, 100).
        {"crossing", {{0, 0, 100}, {1, 1, 0}}, {{10, 0, 100}, {-1, 1, 0}}, {5, 5, 100}},
        // The other line starts on this one: XY det 0; XZ det = 0*0 - 2*1 = -2, numerator
        // 0*0 - 1*6 = -6, t = 3 along the direction of length 2: (6, 0, 0).
        {"touching", {{0, 0, 0}, {2, 0, 0}}, {{6, 0, 0}, {0, 0, 1}}, {6, 0, 0}},
        // A vertical line and a horizontal one: XY det 0; XZ det = 1*1 - 0*0 = 1, numerator
        // 1*(250 - 0) - 0 = 250, t = 250: (4, 7, 250).
        {"vertical meets horizontal", {{4, 7, 0}, {0, 0, 1}}, {{0, 7, 250}, {1, 0, 0}}, {4, 7, 250}},
        // Both in the plane x = 0: XY and XZ det 0; YZ det = 1*(-1) - 0*0 = -1, numerator
        // -1*(5 - 0) - 0*(5 - 0) = -5, t = 5: (0, 5, 0).
        {"only in YZ", {{0, 0, 0}, {0, 1, 0}}, {{0, 5, 5}, {0, 0, -1}}, {0, 5, 0}},
        // Skew lines are taken as one plane's: XY gives t = (0*(-1) - 1*3) / (0*0 - 1*1) = 3,
        // the point of this line under the other's plan crossing: (3, 0, 0).
        {"skew", {{0, 0, 0}, {1, 0, 0}}, {{3, -1, 10}, {0, 1, 0}}, {3, 0, 0}},
    };
    for (const auto& c : cases) {
        Point3d out(-1, -1, -1);
        ASSERT_TRUE(c.self.IntersectLine(c.other, &out)) << c.name;
        EXPECT_DOUBLE_EQ(out.x, c.meet.x) << c.name;
        EXPECT_DOUBLE_EQ(out.y, c.meet.y) << c.name;
        EXPECT_DOUBLE_EQ(out.z, c.meet.z) << c.name;
    }
}

TEST(Line3dIntersectLine, ParallelAndDegenerateLinesGiveFalseAndWriteNothing) {
    const struct {
        const char* name;
        Line3d self, other;
    } cases[] = {
        {"parallel", {{0, 0, 0}, {1, 2, 3}}, {{5, 0, 0}, {2, 4, 6}}},
        {"opposite", {{0, 0, 0}, {1, 0, 0}}, {{0, 9, 0}, {-3, 0, 0}}},
        {"one line", {{0, 0, 0}, {0, 0, 1}}, {{0, 0, 50}, {0, 0, 1}}},
        {"no direction here", {{0, 0, 0}, {0, 0, 0}}, {{1, 1, 1}, {1, 0, 0}}},
        {"no direction there", {{0, 0, 0}, {0, 1, 0}}, {{1, 1, 1}, {0, 0, 0}}},
    };
    for (const auto& c : cases) {
        Point3d out(7, 8, 9);
        EXPECT_FALSE(c.self.IntersectLine(c.other, &out)) << c.name;
        EXPECT_TRUE(out.IsEqual(Point3d(7, 8, 9))) << c.name;
    }
}
