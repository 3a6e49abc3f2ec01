// What carries the foot of a vertical bar: foundations with the lowest bottom and the highest
// top, ramp slabs replaced from the floor below, beams whose range holds the wall bottom,
// columns and walls below by exact top; the member levels at a point; the batch caches.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/floor_below.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/vertbars/support_search.h"
#include "plugins/durvane/vertbars/tests/support_stub.h"

namespace durvane {
namespace {

using testing::SupportStub;
using testing::WallHost;

// Checks the searches that give a bar's foot the member carrying it. TwoFloors sets up the wall's
// floor at 3000 over a floor at 0, Foot makes a bar record, and the searches write the support and
// its levels into that record. Most members state absolute elevations, while the record holds
// levels relative to the bottom of the wall's floor, so 2400 becomes -600. Members are cached by
// stamp: a search repeated with the same stamp does not read them again, so the stamp has to
// change once members have changed.
constexpr std::uint64_t kBelow = 90;

// The current floor 100 (bottom 3000) above floor 90 (bottom 0).
struct TwoFloors {
    WallHost host;
    int stamp;
    static inline int nextStamp = 1000;

    TwoFloors() : stamp(++nextStamp) {
        // The list runs from the lowest floor up, so it is emptied and the wall's floor is pushed
        // back only after floor 90 is in.
        host.database.buildings[0]->floors.clear();
        host.database.AddFloor(kBelow, 3000);
        host.database.buildings[0]->floors.push_back(WallHost::kFloor);
        host.database.Floor(WallHost::kFloor).bottomElevation = 3000;
    }
    SupportStub& Add(std::unique_ptr<SupportStub> stub, std::uint64_t floor = WallHost::kFloor) {
        // The reference is taken before the pointer is moved away. The database then owns the
        // stub, and tests may go on changing it through the reference.
        SupportStub& made = *stub;
        host.database.Put(std::move(stub), floor);
        return made;
    }
};

BarRecordHead Foot(double x, double y) {
    BarRecordHead bar;
    bar.position = sys::Point2d(x, y);
    bar.needsAnchorage = 1;
    bar.supportTop = 0;
    // A start value that no search result here equals, so a record still holding -500 was not
    // written to.
    bar.supportBottom = -500;
    return bar;
}

std::unique_ptr<SupportStub> Raft(double top, double bottom) {
    auto raft = std::make_unique<SupportStub>("ZrdRaft", -1000, -1000, 4000, 1000);
    raft->levels = sys::Point3d(top, bottom, bottom);
    return raft;
}

std::unique_ptr<SupportStub> Pit(double top, double bottom) {
    auto pit = std::make_unique<SupportStub>("ZrdCatch", 0, -500, 1000, 500);
    // The pit states a bottom 300 above its lowest one. The search is expected to use the lowest:
    // for a pit of 1500 that is 1500, not 1800.
    pit->levels = sys::Point3d(top, bottom + 300, bottom);
    return pit;
}

TEST(SupportSearch, ARaftAndASumpPitGiveThePitBottomAndTheRaftTopInEitherOrder) {
    // Both orders are tried because the result must not depend on which member is met first.
    for (bool pitFirst : {false, true}) {
        TwoFloors floors;
        std::unique_ptr<SupportStub> raft = Raft(3000, 2400);
        std::unique_ptr<SupportStub> pit = Pit(2900, 1500);
        const SupportStub* pitAt = pit.get();
        if (pitFirst) {
            floors.Add(std::move(pit));
            floors.Add(std::move(raft));
        } else {
            floors.Add(std::move(raft));
            floors.Add(std::move(pit));
        }
        // The first foot lies over both members, the second only over the raft, whose x range is
        // -1000..4000 against the pit's 0..1000. One call serves both feet, and each gets its own
        // result.
        BarRecordHead bar = Foot(500, 0), outside = Foot(3000, 0);
        EXPECT_TRUE(FindFoundationUnderBars(floors.stamp, WallHost::kFloor, {&bar, &outside}, nullptr));
        EXPECT_EQ(bar.support, pitAt) << pitFirst;
        EXPECT_EQ(bar.supportBottom, 1500 - 3000);
        // The top comes from the raft, 3000 - 3000 = 0, although the support is the pit with its
        // top at 2900: the levels may stem from two members.
        EXPECT_EQ(bar.supportTop, 0);
        EXPECT_EQ(outside.supportBottom, 2400 - 3000) << "the raft alone";
    }
}

TEST(SupportSearch, AFootOnTheRaftsBoundaryCountsAsInside) {
    TwoFloors floors;
    floors.Add(Raft(3000, 2400));
    // Exactly the corner of the raft.
    BarRecordHead bar = Foot(4000, 1000);
    EXPECT_TRUE(FindFoundationUnderBars(floors.stamp, WallHost::kFloor, {&bar}, nullptr));
    EXPECT_NE(bar.support, nullptr);
}

TEST(SupportSearch, ABaseModelAloneNeverSupportsButDeepensASupportInItsRange) {
    TwoFloors floors;
    auto model = std::make_unique<SupportStub>(kBaseModelClass, -1000, -1000, 4000, 1000);
    model->levels = sys::Point3d(0, -1000, -1000); // relative to the floor's bottom
    const SupportStub* modelAt = model.get();
    floors.Add(std::move(model));
    BarRecordHead bar = Foot(500, 0);
    EXPECT_FALSE(FindFoundationUnderBars(floors.stamp, WallHost::kFloor, {&bar}, nullptr));
    EXPECT_EQ(bar.support, nullptr);

    TwoFloors deeper;
    deeper.Add(Raft(3000, 2600));
    auto second = std::make_unique<SupportStub>(kBaseModelClass, -1000, -1000, 4000, 1000);
    second->levels = sys::Point3d(0, -1000, -1000);
    const SupportStub* secondAt = second.get();
    deeper.Add(std::move(second));
    // The raft reaches from 0 to -400 relative to the floor, and the model from 0 to -1000. The
    // raft makes the foot supported; the model then takes its place because it goes deeper.
    EXPECT_TRUE(FindFoundationUnderBars(deeper.stamp, WallHost::kFloor, {&bar}, nullptr));
    EXPECT_EQ(bar.support, secondAt);
    EXPECT_EQ(bar.supportBottom, -1000);
    (void)modelAt;
}

TEST(SupportSearch, OnTheFloorBelowOnlyARampSlabIsReplaced) {
    TwoFloors floors;
    auto ramp = std::make_unique<SupportStub>(kRampClass, -1000, -1000, 4000, 1000);
    ramp->levels = sys::Point3d(3000, 2800, 2800);
    floors.Add(std::move(ramp));
    const SupportStub& raftBelow = floors.Add(Raft(3000, 2000), kBelow);
    BarRecordHead onRamp = Foot(500, 0);
    // The second search replaces a ramp, so the test cannot go on unless this one has found it.
    ASSERT_TRUE(FindFoundationUnderBars(floors.stamp, WallHost::kFloor, {&onRamp}, nullptr));
    BarRecordHead onBeam = Foot(600, 0);
    // Stands for a support found by an earlier search; it is never put on a floor.
    SupportStub other("ZrdFoucs", 0, 0, 1, 1);
    onBeam.support = &other;
    sys::Matrix44 identity;
    identity.SetIdentity();
    // The floor passed is the one searched, and the matrix carries the feet into that floor's
    // plan. The searches on the wall's own floor pass null.
    EXPECT_TRUE(FindFoundationUnderBars(floors.stamp, kBelow, {&onRamp, &onBeam}, &identity));
    EXPECT_EQ(onRamp.support, &raftBelow);
    EXPECT_EQ(onRamp.supportBottom, 2000 - 3000);
    EXPECT_EQ(onBeam.support, &other) << "a support of the wall's floor stays";
}

// A tower (an added building placed 10 m along x) whose lowest floor starts at 3000 on the
// default building's floor 90 (0..3000): the floor below is floor 90, and a foot of the tower
// is sought in the podium's plan.
TEST(SupportSearch, TheLowestFloorOfAnAddedBuildingStandsOnTheDefaultBuildingsFloor) {
    WallHost host;
    host.database.buildings[0]->floors.clear();
    host.database.AddFloor(kBelow, 3000);
    auto tower = std::make_unique<testing::TestBuilding>();
    tower->id = 2;
    tower->toOthers = sys::Matrix44::Translation(10000, 0, 0);
    host.database.buildings.push_back(std::move(tower));
    // The last argument places the floor in building 1, the tower. Its bottom at 3000 meets the
    // top of floor 90.
    host.database.AddFloor(WallHost::kFloor, 3000, 1).bottomElevation = 3000;
    host.database.currentFloor = WallHost::kFloor;
    host.database.currentBuilding = 1;

    sys::Matrix44 toBelow;
    // The floor below is found across buildings, and the matrix takes tower coordinates to the
    // podium's: x = 500 becomes 10500.
    ASSERT_EQ(FindFloorBelow(WallHost::kFloor, &toBelow), kBelow);
    EXPECT_NEAR(toBelow.TransformPoint2d(sys::Point2d(500, 0)).x, 10500, 1e-9);
    sys::Matrix44 same;
    // 0 means that there is no floor below.
    EXPECT_EQ(FindFloorBelow(kBelow, &same), 0u) << "the default building's lowest floor";

    // Placed in the podium's plan, x 10000..14000, so a foot at x = 500 reaches it only through
    // the matrix.
    auto raft = std::make_unique<SupportStub>("ZrdRaft", 10000, -1000, 14000, 1000);
    raft->levels = sys::Point3d(3000, 2000, 2000);
    const SupportStub* raftAt = raft.get();
    host.database.Put(std::move(raft), kBelow);
    BarRecordHead bar = Foot(500, 0);
    EXPECT_TRUE(FindFoundationUnderBars(900001, kBelow, {&bar}, &toBelow));
    EXPECT_EQ(bar.support, raftAt) << "the foot moved into the podium's plan";
    EXPECT_EQ(bar.supportBottom, 2000 - 3000);
    BarRecordHead untransformed = Foot(500, 0);
    sys::Matrix44 identity;
    EXPECT_FALSE(FindFoundationUnderBars(900001, kBelow, {&untransformed}, &identity));
}

TEST(SupportSearch, ABeamIsTakenOnlyWhenItsRangeHoldsTheWallBottom) {
    TwoFloors floors;
    auto hanging = std::make_unique<SupportStub>("ZrdFoucs", 0, -100, 3000, 100);
    // The range 2300..2900 ends 100 below the wall bottom, although the beam lies under the foot
    // in plan.
    hanging->top = 2900;
    hanging->bottom = 2300;
    floors.Add(std::move(hanging));
    BarRecordHead bar = Foot(500, 0);
    EXPECT_FALSE(FindBeamsUnderBars(floors.stamp, WallHost::kFloor, 3000, {&bar}, nullptr));
    auto carrying = std::make_unique<SupportStub>("ZrdFoucs", 0, -100, 3000, 100);
    // The top equals the wall bottom, and the ends of the range count as inside.
    carrying->top = 3000;
    carrying->bottom = 2400;
    const SupportStub* carryingAt = carrying.get();
    floors.Add(std::move(carrying));
    // The new stamp makes the search see the beam added after the first one.
    EXPECT_TRUE(FindBeamsUnderBars(floors.stamp + 1, WallHost::kFloor, 3000, {&bar}, nullptr));
    EXPECT_EQ(bar.support, carryingAt);
    EXPECT_EQ(bar.supportTop, 0);
    EXPECT_EQ(bar.supportBottom, -600);
}

TEST(SupportSearch, AColumnOrWallBelowByExactTop) {
    TwoFloors floors;
    auto column = std::make_unique<SupportStub>("CZhuGouJian", 0, -100, 500, 100);
    column->top = 3001;
    SupportStub& c = floors.Add(std::move(column), kBelow);
    BarRecordHead bar = Foot(250, 0);
    EXPECT_EQ(FindColumnsUnderBars(floors.stamp, kBelow, 3000, {&bar}), nullptr) << "1 mm off";
    // Changed through the reference into the database; the next search needs another stamp to
    // notice it.
    c.top = 3000;
    EXPECT_EQ(FindColumnsUnderBars(floors.stamp + 1, kBelow, 3000, {&bar}), &c);
    EXPECT_EQ(bar.support, &c);
    EXPECT_EQ(bar.supportTop, 0) << "levels are not changed";

    BarRecordHead onWall = Foot(250, 0);
    SupportStub& wall =
        floors.Add(std::make_unique<SupportStub>("CQiangGouJian", 0, -100, 3000, 100), kBelow);
    EXPECT_EQ(FindWallsUnderBars(floors.stamp, kBelow, {&onWall}), &wall);
    EXPECT_EQ(FindColumnsUnderBars(floors.stamp, WallHost::kFloor, 3000, {&onWall}), nullptr)
        << "columns are searched on the previous floor only";
}

TEST(SupportSearch, OneCacheBuildPerStampAndNoneForAFloorNotServed) {
    TwoFloors floors;
    floors.Add(Raft(3000, 2400));
    BarRecordHead bar = Foot(500, 0);
    // The counter is shared by all tests, so only its growth can be checked.
    const int before = SupportCacheBuilds();
    FindFoundationUnderBars(floors.stamp, WallHost::kFloor, {&bar}, nullptr);
    FindFoundationUnderBars(floors.stamp, WallHost::kFloor, {&bar}, nullptr);
    EXPECT_EQ(SupportCacheBuilds(), before + 1);
    FindFoundationUnderBars(floors.stamp + 1, WallHost::kFloor, {&bar}, nullptr);
    EXPECT_EQ(SupportCacheBuilds(), before + 2);
    BarRecordHead untouched = Foot(500, 0);
    // An unknown floor is no error: the result is false and the record stays as Foot made it.
    EXPECT_FALSE(FindFoundationUnderBars(floors.stamp, 777, {&untouched}, nullptr));
    EXPECT_EQ(untouched.support, nullptr);
    EXPECT_EQ(untouched.supportBottom, -500);
}

TEST(SupportSearch, ColumnsOverlappingASegmentOutline) {
    TwoFloors floors;
    floors.Add(std::make_unique<SupportStub>("CZhuGouJian", 2900, -300, 3500, 300));
    floors.Add(std::make_unique<SupportStub>("CZhuGouJian", 5000, -300, 5600, 300));
    const std::vector<sys::PolyVertex> segment = testing::Rectangle(0, -100, 3000, 100);
    // Here a whole outline is tested instead of a foot. The first column overlaps the segment over
    // x 2900..3000, the second starts 2000 beyond its end.
    EXPECT_EQ(FindColumnsOverlappingOutline(floors.stamp, segment, WallHost::kFloor).size(), 1u);
    // Floor 0, which stands for no floor, gives an empty list.
    EXPECT_TRUE(FindColumnsOverlappingOutline(floors.stamp, segment, 0).empty());
}

TEST(MemberLevels, ByClassWithTheCallersPointUnchanged) {
    WallHost host;
    SupportStub ramp(kRampClass, 0, 0, 100, 100), raft("ZrdRaft", 0, 0, 100, 100);
    ramp.levels = sys::Point3d(10, -20, -30);
    raft.levels = sys::Point3d(11, -21, -31);
    const sys::Point2d p(50, 50);
    std::int32_t top = 0, bottom = 0;
    MemberLevelsAtPoint(p, ramp, top, bottom);
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, -20);
    MemberLevelsAtPoint(p, raft, top, bottom);
    EXPECT_EQ(top, 11);
    EXPECT_EQ(p.x, 50);
    SupportStub beam("ZrdFoucs", 0, 0, 100, 100);
    // Set to 7 to show that a class without levels leaves both outputs alone, so callers must give
    // them a value first.
    top = bottom = 7;
    MemberLevelsAtPoint(p, beam, top, bottom);
    EXPECT_EQ(top, 7) << "no foundation beam gives no levels";
}

TEST(MemberLevels, ALowerMemberReplacesTheSupportInMode1AndAnEqualOneDoesNot) {
    WallHost host;
    SupportStub first("ZrdRaft", 0, 0, 100, 100), lower("ZrdRaft", 0, 0, 100, 100),
        equal("ZrdRaft", 0, 0, 100, 100);
    first.levels = sys::Point3d(0, -500, -500);
    lower.levels = sys::Point3d(0, -800, -800);
    equal.levels = sys::Point3d(0, -800, -800);
    BarRecordHead bar = Foot(50, 50);
    const std::vector<sys::PolyVertex> outline = testing::Rectangle(0, 0, 100, 100);
    // The return value counts the feet given a support: 1 here, 0 in mode 3 below.
    EXPECT_EQ(AssignSupportToBarFeet({&bar}, outline, first, 1), 1);
    EXPECT_EQ(bar.support, &first);
    AssignSupportToBarFeet({&bar}, outline, lower, 1);
    EXPECT_EQ(bar.support, &lower);
    // The bottoms are both -800. Only a strictly lower member replaces the support in mode 1, so
    // the first one found wins a tie.
    AssignSupportToBarFeet({&bar}, outline, equal, 1);
    EXPECT_EQ(bar.support, &lower);
    EXPECT_EQ(AssignSupportToBarFeet({&bar}, outline, equal, 3), 0);
    EXPECT_EQ(bar.support, &lower) << "mode 3 keeps a support";
}

} // namespace
} // namespace durvane
