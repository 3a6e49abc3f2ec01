// A horizontal door bar's end that meets no framing member, anchored into the raft, cap or
// footing that holds it on the current floor or the floor below: straight when the
// anchorage fits, else stopped the end cover short of the face with the rest as a leg.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/door_foundation_anchorage.h"

namespace pellimor {
namespace {

using testing::StubMember;

// Two floors, bottoms 0 and 3000; the current one is the upper. C30, seismic grade 2 and
// C25 give an anchorage of 1075.
class DoorFoundationAnchorage : public ::testing::Test {
protected:
    DoorFoundationAnchorage() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        project.document.database.Store(kLower, &lower);
        project.document.database.Store(kUpper, &upper);
        project.document.database.buildings[0]->floors = {kLower, kUpper};
        project.document.database.currentFloor = kUpper;
    }
    StubMember& Add(testing::ProjectFloor& floor, const char* name, std::int32_t top, std::int32_t bottom,
                    double right) {
        members.push_back(std::make_unique<StubMember>(name));
        StubMember& m = *members.back();
        project.document.database.Store(0x1000 + members.size(), &m);
        floor.entities.push_back(0x1000 + members.size());
        m.topBottom = std::array<std::int32_t, 2>{top, bottom};
        m.outlines = {{{-2000, -1000}, {right, -1000}, {right, 1000}, {-2000, 1000}}};
        m.concrete = 30;
        m.seismic = 2;
        return m;
    }
    static constexpr std::uint64_t kLower = 0x401, kUpper = 0x402;
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    std::vector<std::unique_ptr<StubMember>> members;
};

struct FoundationCase {
    const char* what;
    const char* className;
    bool onLowerFloor;
    std::int32_t top, bottom; // absolute
    double right;             // the member's face ahead of the end
    double endZ;              // the end's height above the upper floor's bottom
    int leg;
    double endX;
};

TEST_F(DoorFoundationAnchorage, StraightInsideElseALegShortOfTheFace) {
    const FoundationCase cases[] = {
        {"the raft holds the whole anchorage", "ZrdRaft", false, 3000, 2000, 5000, -500, 0, 1075},
        {"the face 500 ahead: 50 short of it, the rest bent", "ZrdRaft", false, 3000, 2000, 500, -500, 625, 450},
        {"a pile cap on the floor below", "CCTSZ_GouJian", true, 3000, 1000, 500, -500, 625, 450},
        {"the end above the raft's top", "ZrdRaft", false, 3000, 2000, 5000, 100, 0, 0},
        {"not a foundation class", "ZrdFoucs", false, 3000, 2000, 5000, -500, 0, 0},
    };
    for (const FoundationCase& c : cases) {
        members.clear();
        lower.entities.clear();
        upper.entities.clear();
        Add(c.onLowerFloor ? lower : upper, c.className, c.top, c.bottom, c.right);
        sys::Point3d end(0, 0, c.endZ);
        EXPECT_EQ(AnchorIntoFoundation({1, 0}, sys::GradeDiameter(3, 25), 50, end), c.leg) << c.what;
        EXPECT_NEAR(end.x, c.endX, 1e-6) << c.what;
        EXPECT_EQ(end.y, 0) << c.what;
        EXPECT_EQ(end.z, c.endZ) << c.what;
    }
}

TEST_F(DoorFoundationAnchorage, TheCurrentFloorsMemberWinsOverTheOneBelow) {
    Add(lower, "ZrdRaft", 3000, 1000, 5000);
    Add(upper, "ZrdFoot", 3000, 2000, 500);
    sys::Point3d end(0, 0, -500);
    EXPECT_EQ(AnchorIntoFoundation({1, 0}, sys::GradeDiameter(3, 25), 50, end), 625);
}

} // namespace
} // namespace pellimor
