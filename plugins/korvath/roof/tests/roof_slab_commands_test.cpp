// The roof groups that "拉通布置" lays one plate over: roofs touching at a corner share one,
// separate roofs get one each.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/roof_slab_commands.h"

namespace korvath {
namespace {

std::vector<sys::Point3d> Square(double x, double y, double side = 1000, double z = 0) {
    return {{x, y, z}, {x + side, y, z}, {x + side, y + side, z}, {x, y + side, z}};
}

TEST(GroupTouchingRoofs, RoofsSharingACornerShareAGroupAndSeparateOnesDoNot) {
    struct Case {
        std::vector<std::vector<sys::Point3d>> roofs;
        std::vector<std::vector<int>> want;
    };
    const Case cases[] = {
        // Three separate roofs: three groups, the later ones started from the last unplaced.
        {{Square(0, 0), Square(3000, 0), Square(6000, 0)}, {{0}, {2}, {1}}},
        // Sharing a corner: one group.
        {{Square(0, 0), Square(1000, 1000), Square(2000, 2000)}, {{0, 1, 2}}},
        // A chain reached only through a later roof: the scan starts again after each join.
        {{Square(0, 0), Square(2000, 2000), Square(1000, 1000)}, {{0, 2, 1}}},
        // A corner 1 mm off still touches; 2 mm off or at another height does not.
        {{Square(0, 0), Square(1001, 0)}, {{0, 1}}},
        {{Square(0, 0), Square(1002, 0)}, {{0}, {1}}},
        {{Square(0, 0), Square(1000, 0, 1000, 500)}, {{0}, {1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupTouchingRoofs(c.roofs), c.want) << c.roofs.size();
    EXPECT_TRUE(GroupTouchingRoofs({}).empty());
}

} // namespace
} // namespace korvath
