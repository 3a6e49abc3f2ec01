// Where a door member's carrying structure lies: a sill finds the footings, caps and rafts
// under its axis's midpoint on its floor or the floor below, a lintel the floor slab over it;
// each reports its defaults when there is none.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "plugins/pellimor/detail/sill_support_depth.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace pellimor {
namespace {

using testing::StubMember;

// Two floors of 3000 (bottoms 0 and 3000); the current one is the upper. The members stand
// on the axis (0,0)-(2000,0), midpoint (1000,0).
class DoorMemberSupport : public ::testing::Test {
protected:
    DoorMemberSupport() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        project.document.database.Store(kLower, &lower);
        project.document.database.Store(kUpper, &upper);
        project.document.database.buildings[0]->floors = {kLower, kUpper};
        project.document.database.currentFloor = kUpper;
    }
    StubMember& Add(testing::ProjectFloor& floor, const char* name, std::int32_t top, std::int32_t bottom,
                    double from = 500) {
        members.push_back(std::make_unique<StubMember>(name));
        StubMember& m = *members.back();
        project.document.database.Store(0x1000 + members.size(), &m);
        floor.entities.push_back(0x1000 + members.size());
        m.topBottom = std::array<std::int32_t, 2>{top, bottom};
        m.outlines = {{{from, -500}, {from + 1000, -500}, {from + 1000, 500}, {from, 500}}};
        m.box = sys::Bound2d(sys::Point2d(from, -500), sys::Point2d(from + 1000, 500));
        return m;
    }
    template <typename Kind> static std::unique_ptr<Kind> Member() {
        auto m = std::make_unique<Kind>();
        m->fields.start = {0, 0};
        m->fields.end = {2000, 0};
        return m;
    }
    static constexpr std::uint64_t kLower = 0x601, kUpper = 0x602;
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    std::vector<std::unique_ptr<StubMember>> members;
};

struct SillCase {
    const char* what;
    bool onLower;
    std::int32_t top, bottom;
    double from; // the support's west edge; 1500 leaves the midpoint uncovered
    int elevation, depth;
};

TEST_F(DoorMemberSupport, ASillReportsTheSupportUnderItsMidpoint) {
    const SillCase cases[] = {
        {"a raft on this floor", false, 2900, 2400, 500, -100, 500},
        {"a cap on the floor below, measured from this floor", true, 2800, 2000, 500, -200, 800},
        {"nothing under the midpoint", false, 2900, 2400, 1500, 0, kDefaultSillSupportDepth},
    };
    for (const SillCase& c : cases) {
        members.clear();
        lower.entities.clear();
        upper.entities.clear();
        Add(c.onLower ? lower : upper, c.onLower ? "CCTSZ_GouJian" : "ZrdRaft", c.top, c.bottom, c.from);
        int elevation = 12345, depth = 12345;
        Member<CMenKanGouJian>()->FindSupport(&elevation, &depth);
        EXPECT_EQ(elevation, c.elevation) << c.what;
        EXPECT_EQ(depth, c.depth) << c.what;
    }
}

TEST_F(DoorMemberSupport, ASillWithoutSupportReportsTheModulesDepth) {
    SetSillSupportDepth(350);
    int depth = 0;
    Member<CMenKanGouJian>()->FindSupport(nullptr, &depth);
    SetSillSupportDepth(kDefaultSillSupportDepth);
    EXPECT_EQ(depth, 350);
}

TEST_F(DoorMemberSupport, ALintelReportsTheSlabOverItFromTheStoreysTop) {
    Add(upper, "Gravik", 5950, 5800);
    int elevation = 1, depth = 1;
    Member<CMenLiangGouJian>()->FindSupport(&elevation, &depth);
    EXPECT_EQ(elevation, -50) << "5950 - 3000 - 3000";
    EXPECT_EQ(depth, 150);
    members.clear();
    upper.entities.clear();
    Member<CMenLiangGouJian>()->FindSupport(&elevation, &depth);
    EXPECT_EQ(elevation, 0);
    EXPECT_EQ(depth, 0);
}

// Other modules ask a door member for its elevation range (key 1, absolute) and its box
// (key 3, floor coordinates): a sill reaches down through the support under it, a lintel up
// through the slab over it. The sill's stored offset is left for the next calculation.
TEST_F(DoorMemberSupport, TheElevationQueriesReachThroughTheSupportOrTheSlab) {
    Add(upper, "ZrdRaft", 2900, 2400);
    const sys::PolyVertex body[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    auto sill = Member<CMenKanGouJian>();
    sill->fields.outline = BianKuang_Base(body, 4);
    sill->fields.elevationOffset = 77;
    sill->SetBlockHandle(kUpper);
    std::int32_t range[2] = {0, 0};
    ASSERT_TRUE(sill->GetProperty(1, range));
    EXPECT_EQ(range[0], 3200) << "the raft's top 2900 plus the sill's 300";
    EXPECT_EQ(range[1], 2400) << "the raft's 500 under its top";
    EXPECT_EQ(sill->fields.elevationOffset, 77);
    sys::Bound3d box;
    ASSERT_TRUE(sill->GetProperty(3, &box));
    EXPECT_DOUBLE_EQ(box.min.z, -600);
    EXPECT_DOUBLE_EQ(box.max.z, 200);
    EXPECT_DOUBLE_EQ(box.min.x, 0);
    EXPECT_DOUBLE_EQ(box.max.x, 2000);
    EXPECT_DOUBLE_EQ(box.max.y - box.min.y, 400);

    Add(upper, "Gravik", 5950, 5800);
    const sys::PolyVertex hanging[] = {{0, -300}, {400, -300}, {400, 0}, {0, 0}};
    auto lintel = Member<CMenLiangGouJian>();
    lintel->fields.outline = BianKuang_Base(hanging, 4);
    lintel->fields.elevationOffset = -50;
    lintel->SetBlockHandle(kUpper);
    ASSERT_TRUE(lintel->GetProperty(1, range));
    EXPECT_EQ(range[0], 6100) << "5950 and the slab's 150";
    EXPECT_EQ(range[1], 5650) << "5950 less the lintel's 300";
    ASSERT_TRUE(lintel->GetProperty(3, &box));
    EXPECT_DOUBLE_EQ(box.min.z, 2650);
    EXPECT_DOUBLE_EQ(box.max.z, 3100);

    CRenFangGouJian other;
    other.fields.outline = sill->fields.outline;
    range[0] = range[1] = 9;
    EXPECT_TRUE(other.GetProperty(1, range));
    EXPECT_EQ(range[0], 9) << "nothing written for a member of neither kind";
    ASSERT_TRUE(other.GetProperty(3, &box));
    EXPECT_DOUBLE_EQ(box.max.z, 0);
}

} // namespace
} // namespace pellimor
