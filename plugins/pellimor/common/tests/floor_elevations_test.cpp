// The floor boundaries of the current building that the elevation lists offer, walked from
// the current floor down and up, and what a missing floor leaves.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/floor_elevations.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

class FloorElevations : public ::testing::Test {
protected:
    FloorElevations() : project(L"/tmp") {
        const int bottoms[3] = {-50, 3550, 7150};
        for (int i = 0; i < 3; ++i) {
            floors[i].bottomElevation = bottoms[i];
            floors[i].storeyHeight = 3600;
            project.document.database.Store(kFloors[i], &floors[i]);
            project.document.database.buildings[0]->floors.push_back(kFloors[i]);
        }
    }
    static constexpr std::uint64_t kFloors[3] = {0x901, 0x902, 0x903};
    testing::OpenProject project;
    testing::ProjectFloor floors[3];
};

TEST_F(FloorElevations, AreTheBottomsThenTheTopFromWhicheverFloorIsCurrent) {
    for (std::uint64_t current : kFloors) {
        project.document.database.currentFloor = current;
        EXPECT_EQ(GetFloorElevations(), (std::vector<int>{-50, 3550, 7150, 10750})) << current;
    }
}

TEST_F(FloorElevations, NoCurrentFloorGivesNoneAndAMissingFloorStopsTheWalk) {
    EXPECT_TRUE(GetFloorElevations().empty());
    project.document.database.currentFloor = kFloors[0];
    project.document.database.objects.erase(kFloors[1]);
    EXPECT_EQ(GetFloorElevations(), (std::vector<int>{-50, 0, 0, 0}));
}

} // namespace
} // namespace pellimor
