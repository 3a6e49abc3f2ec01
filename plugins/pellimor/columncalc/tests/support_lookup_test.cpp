// What a column stands on and lies under, found among stub members of other modules that
// answer by their class names and property keys, and the floor below across buildings.
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/floor_below.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {
namespace {

using testing::Square;
using testing::StubMember;

// Two floors of 3000 mm (bottoms 0 and 3000) in the default building; the column stands on
// the upper one (its bottom at 3000).
class SupportLookup : public ::testing::Test {
protected:
    SupportLookup() : project(L"/tmp") {
        lower.bottomElevation = 0;
        upper.bottomElevation = 3000;
        project.document.database.Store(kLower, &lower);
        project.document.database.Store(kUpper, &upper);
        project.document.database.buildings[0]->floors = {kLower, kUpper};
        // Some lookups take the current floor into account besides the handle passed to them, so a
        // test that moves the column to another floor moves this too.
        project.document.database.currentFloor = kUpper;
        column.SetBlockHandle(kUpper);
    }
    // The caches and the settings are shared by the whole process, and the tests reuse run numbers
    // from 1 on. Without the clearing, a slot filled under run 1 by an earlier test could answer
    // here.
    void SetUp() override {
        ClearSupportCaches();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    // Runs while the fixture's stubs still exist, so the caches are emptied before the members
    // they were built from are destroyed; the defaults are put back for tests that changed
    // dowelHookReach.
    void TearDown() override {
        ClearSupportCaches();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    // The database and the floor know the stub by its handle: the first gets 0x1001, since the
    // size is read after the push. Holding stubs by unique_ptr keeps the returned reference valid
    // when the vector grows. Order of calls is order in the floor, which matters where the first
    // or last match wins.
    StubMember& Add(testing::ProjectFloor& floor, const char* name) {
        members.push_back(std::make_unique<StubMember>(name));
        const std::uint64_t handle = 0x1000 + members.size();
        project.document.database.Store(handle, members.back().get());
        floor.entities.push_back(handle);
        return *members.back();
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202;
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    std::vector<std::unique_ptr<StubMember>> members;
    CZhuGouJian column;
    const sys::Point2d p{100, 100};
};

TEST_F(SupportLookup, AFootingIsFoundAndAMemberThatDoesNotAnswerTheElevationsIsSkipped) {
    // A raft that would answer key 9 nothing: its buffer must not be read as elevations.
    StubMember& mute = Add(upper, "ZrdRaft");
    // The outline covers p, so the missing elevations are the reason this raft drops out.
    mute.outlines = {Square(0, 0, 1000)};
    int kind = 0, seismic = 0, concrete = 0, depth = -1;
    // Kind, seismic grade and concrete grade go out through these pointers; other tests leave some
    // or all of them null when they do not check them.
    SupportOutputs out{&kind, &seismic, &concrete};
    // The first argument is the run number. This call fills the slot for run 1 while no usable
    // raft exists, which the check after adding the second raft relies on.
    EXPECT_EQ(FindSupportBelow(1, column, kUpper, p, out, &depth, 0), nullptr);
    EXPECT_EQ(FindSupportInFloor(column, kUpper, p, out, &depth), nullptr);
    EXPECT_EQ(depth, -1) << "outputs untouched";

    StubMember& raft = Add(upper, "ZrdRaft");
    raft.outlines = {Square(0, 0, 1000)};
    raft.elevations = sys::Point3d(3000, 2000, 1800);
    EXPECT_EQ(FindSupportBelow(1, column, kUpper, p, out, &depth, 0), nullptr) << "the slot is kept within a run";
    EXPECT_EQ(FindSupportBelow(2, column, kUpper, p, out, &depth, 0), &raft) << "another run rebuilds it";
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(seismic, 2);
    EXPECT_EQ(concrete, 35);
    EXPECT_EQ(depth, 3000 - 1800) << "to the pit bottom (坑底)";
    // Reset so that the next check proves the uncached lookup writes the depth itself.
    depth = 0;
    EXPECT_EQ(FindSupportInFloor(column, kUpper, p, out, &depth), &raft);
    EXPECT_EQ(depth, 1200);
    // The setting picks the level the depth is measured to: 0 takes the second elevation, 3000 -
    // 2000 = 1000, while the default from SetUp took the third, 3000 - 1800 = 1200.
    CurrentColumnSettings().dowelHookReach = 0;
    EXPECT_EQ(FindSupportInFloor(column, kUpper, p, out, &depth), &raft);
    EXPECT_EQ(depth, 1000) << "to the slab bottom (板底)";
    EXPECT_EQ(FindSupportBelow(2, column, kUpper, {1000, 1000}, out, &depth, 0), &raft) << "the border counts";
    EXPECT_EQ(FindSupportBelow(2, column, kUpper, {1000.5, 1000}, out, &depth, 0), nullptr);
}

TEST_F(SupportLookup, SumpPitsCountOnlyToThePitBottom) {
    StubMember& raft = Add(upper, "ZrdRaft");
    raft.outlines = {Square(0, 0, 1000)};
    // Slab and pit bottom are equal, so the raft gives 3000 - 2500 = 500 under either setting and
    // a change in the answer must come from the pit.
    raft.elevations = sys::Point3d(3000, 2500, 2500);
    StubMember& pit = Add(upper, "ZrdCatch");
    pit.outlines = {Square(50, 50, 100)};
    pit.box = sys::Bound2d({50, 50}, {150, 150});
    pit.elevations = sys::Point3d(3000, 2500, 1500);
    int depth = 0;
    // Both members lie under p. Measured to the pit bottom, the later one gives 3000 - 1500 =
    // 1500.
    CurrentColumnSettings().dowelHookReach = 1;
    EXPECT_EQ(FindSupportBelow(1, column, kUpper, p, {}, &depth, 0), &pit) << "the last that qualified";
    EXPECT_EQ(depth, 1500);
    // Measured to the slab bottom, the pit is left out. Its own slab bottom would give 500 as
    // well, so the returned member, not the depth, tells the two apart.
    CurrentColumnSettings().dowelHookReach = 0;
    EXPECT_EQ(FindSupportBelow(2, column, kUpper, p, {}, &depth, 0), &raft);
    EXPECT_EQ(depth, 500);
    EXPECT_EQ(FindSupportInFloor(column, kUpper, p, {}, &depth), &raft);
    EXPECT_EQ(depth, 500);
}

TEST_F(SupportLookup, AFoundationModelOnlyExtendsARangeAlreadyFound) {
    StubMember& model = Add(upper, "ZrdBasicModelClass");
    model.box = sys::Bound2d({0, 0}, {1000, 1000});
    // On the floor bottom of 3000 this spans 2200 to 3000, hence the depth of 800 below.
    model.elevations = sys::Point3d(0, -800, -800); // relative to the floor bottom
    int depth = 0;
    // The cached lookup wants another support's range to extend, and there is none; the one within
    // the floor accepts the model by itself.
    EXPECT_EQ(FindSupportBelow(1, column, kUpper, p, {}, &depth, 0), nullptr) << "alone under the point";
    EXPECT_EQ(FindSupportInFloor(column, kUpper, p, {}, &depth), &model) << "the column bottom lies within it";
    EXPECT_EQ(depth, 800);
}

TEST_F(SupportLookup, ColumnsBeamsAndWallsBelowMatchTheBottomExactly) {
    StubMember& below = Add(lower, "CZhuGouJian");
    below.outlines = {Square(0, 0, 400)};
    below.topBottom = std::array<std::int32_t, 2>{2999, 0};
    int kind = 0;
    SupportOutputs out{&kind, nullptr, nullptr};
    EXPECT_EQ(FindColumnBelow(1, column, kLower, p, out), nullptr) << "1 mm off";
    EXPECT_EQ(FindColumnBelowInFloor(column, kLower, p, out), nullptr);
    // The stub's answer changes, so the next cached lookup uses a new run number to have it read
    // again; the uncached one needs none.
    below.topBottom = std::array<std::int32_t, 2>{3000, 0};
    EXPECT_EQ(FindColumnBelow(2, column, kLower, p, out), &below);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(FindColumnBelowInFloor(column, kLower, p, out), &below);

    StubMember& beam = Add(lower, "ZrdFoucs");
    beam.outlines = {Square(0, 0, 400)};
    // Key 1 and the span agree, 3000 - 600 = 2400, so the depth is 600 by either of them.
    beam.topBottom = std::array<std::int32_t, 2>{3000, 2400};
    beam.spans = {{sys::Bound2d({0, 0}, {400, 400}), 600, 3000}};
    int depth = 0;
    EXPECT_EQ(FindBeamBelow(3, column, kLower, p, out, &depth), &beam);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(depth, 600);
    depth = 0;
    EXPECT_EQ(FindBeamBelowInFloor(column, kLower, p, out, &depth), &beam);
    EXPECT_EQ(depth, 600);

    StubMember& wall = Add(lower, "CQiangGouJian");
    wall.outlines = {Square(0, 0, 400)};
    // An offset of 0 puts the wall top at the column bottom of 3000; -1 leaves it 1 mm short,
    // which is already no match.
    wall.wallTopOffset = -1;
    EXPECT_EQ(FindWallBelow(4, column, kLower, p, out), nullptr);
    EXPECT_EQ(FindWallBelowInFloor(column, kLower, p, out), nullptr);
    wall.wallTopOffset = 0;
    EXPECT_EQ(FindWallBelow(5, column, kLower, p, out), &wall);
    EXPECT_EQ(FindWallBelowInFloor(column, kLower, p, out), &wall);

    // The lowest floor has no floor before it.
    CZhuGouJian ground;
    // Floor 0 is what FindFloorBelow answers for the lowest floor, and the lookup has to take it
    // as nothing below.
    ground.SetBlockHandle(kLower);
    project.document.database.currentFloor = kLower;
    EXPECT_EQ(FindColumnBelow(6, ground, 0, p, out), nullptr);
}

TEST_F(SupportLookup, ABeamAnswersByTheSpansOverThePoint) {
    // A foundation beam under the column (bottom 3000): span 0 lies beside p, spans 1 and 2
    // both over it, bottoms 3000 - 500 = 2500 and 2800 - 600 = 2200. The first span over p
    // alone counts: 3000 - 2500 = 500 deep (span 2 would give 800, span 0 900).
    StubMember& foundation = Add(upper, "ZrdFoucs");
    foundation.spans = {{sys::Bound2d({1000, 1000}, {1400, 1400}), 900, 3000},
                        {sys::Bound2d({0, 0}, {400, 400}), 500, 3000},
                        {sys::Bound2d({0, 0}, {400, 400}), 600, 2800}};
    int kind = 0, depth = 0;
    SupportOutputs out{&kind, nullptr, nullptr};
    // The spans already fit; only key 118 is unanswered, so this result shows that the flag
    // decides before the geometry does any good.
    EXPECT_EQ(FindSupportInFloor(column, kUpper, p, out, &depth), nullptr) << "no support flag";
    foundation.supportFlag = 1;
    EXPECT_EQ(FindSupportInFloor(column, kUpper, p, out, &depth), &foundation);
    EXPECT_EQ(depth, 500);

    // Below, the first span over p whose top is the column bottom counts: span 1 misses by
    // 100 mm, span 2 meets it with its 700.
    StubMember& beam = Add(lower, "ZrdFoucs");
    // Span 3 meets the top as well, but comes after span 2; a depth of 800 would mean the last
    // match had won.
    beam.spans = {{sys::Bound2d({1000, 1000}, {1400, 1400}), 900, 3000},
                  {sys::Bound2d({0, 0}, {400, 400}), 400, 2900},
                  {sys::Bound2d({0, 0}, {400, 400}), 700, 3000},
                  {sys::Bound2d({0, 0}, {400, 400}), 800, 3000}};
    depth = 0;
    EXPECT_EQ(FindBeamBelowInFloor(column, kLower, p, out, &depth), &beam);
    EXPECT_EQ(depth, 700);
    // Leaves span 0, with the right top but beside p, and span 1, over p but with top 2900: the
    // two conditions must hold in the same span.
    beam.spans.erase(beam.spans.begin() + 2, beam.spans.end());
    EXPECT_EQ(FindBeamBelowInFloor(column, kLower, p, out, &depth), nullptr);
}

TEST_F(SupportLookup, WhatLiesAboveTheColumnTop) {
    // The column runs from 3000 to 6000; the beams of its own floor and the columns above.
    testing::ProjectFloor top;
    top.bottomElevation = 6000;
    constexpr std::uint64_t kTop = 0x203;
    project.document.database.Store(kTop, &top);
    project.document.database.buildings[0]->floors.push_back(kTop);
    StubMember& deep = Add(upper, "ZrdFoucs");
    deep.outlines = {Square(0, 0, 400)};
    deep.elevations = sys::Point3d(6000, 5200, 5200);
    StubMember& shallow = Add(upper, "ZrdFoucs");
    shallow.outlines = {Square(0, 0, 400)};
    shallow.elevations = sys::Point3d(6000, 5400, 5400);
    // Covers p but answers no key 9, so it must neither win nor disturb the lowest bottom found.
    StubMember& mute = Add(upper, "ZrdFoucs");
    mute.outlines = {Square(0, 0, 400)};
    int t = 0, b = 0;
    EXPECT_EQ(FindBeamAbove(1, column, kUpper, p, {}, &t, &b), &deep) << "the lowest bottom";
    EXPECT_EQ(b, 5200);
    EXPECT_EQ(FindBeamAbove(1, column, kLower, p, {}, &t, &b), nullptr) << "only the current floor";
    StubMember& above = Add(top, "CZhuGouJian");
    above.outlines = {Square(0, 0, 400)};
    // Its bottom of 6000 meets the column's top, and the height is 9000 - 6000 = 3000.
    above.topBottom = std::array<std::int32_t, 2>{9000, 6000};
    Add(top, "CZhuGouJian").outlines = {Square(0, 0, 400)}; // answers no key 1
    int height = 0;
    EXPECT_EQ(FindColumnAbove(1, column, kUpper, p, {}, &height), &above);
    EXPECT_EQ(height, 3000);
}

TEST_F(SupportLookup, TheFloorBelowAcrossBuildings) {
    EXPECT_EQ(FindFloorBelow(kUpper, nullptr), kLower);
    sys::Matrix44 untouched;
    // A marker in the translation row: when no floor is found the matrix must come back unwritten.
    untouched.m[3][0] = 77;
    EXPECT_EQ(FindFloorBelow(kLower, &untouched), 0u) << "the lowest floor of the default building";
    EXPECT_EQ(untouched.m[3][0], 77);
    // An added building whose first floor starts at the top of the upper floor (6000), and
    // one starting inside it.
    project.document.database.AddBuilding(0x300);
    testing::ProjectFloor tower, inside;
    tower.bottomElevation = 6000;
    inside.bottomElevation = 4500;
    project.document.database.Store(0x301, &tower);
    project.document.database.Store(0x302, &inside);
    project.document.database.buildings[1]->floors = {0x301};
    // The matrix leads from the tower's building into that of the floor found: the origin goes to
    // (1000, 0) by this placement, then to (1000, -500) by undoing the other's shift of 500.
    project.document.database.buildings[1]->placement = sys::Matrix44::Translation(1000, 0, 0);
    project.document.database.buildings[0]->placement = sys::Matrix44::Translation(0, 500, 0);
    project.document.database.currentBuilding = 1;
    sys::Matrix44 m;
    EXPECT_EQ(FindFloorBelow(0x301, &m), kUpper);
    const sys::Point3d moved = m.TransformPoint3d(sys::Point3d(0, 0, 0));
    EXPECT_DOUBLE_EQ(moved.x, 1000);
    EXPECT_DOUBLE_EQ(moved.y, -500);
    // A floor owns the levels above its bottom up to and including its top: 4500 lies in 3000 to
    // 6000, 3000 still belongs to the lower floor, and 0 belongs to none.
    EXPECT_EQ(FindFloorByElevation(0, 4500), kUpper) << "strictly inside";
    EXPECT_EQ(FindFloorByElevation(0, 3000), kLower) << "the top of the lower floor, not the bottom of the upper";
    EXPECT_EQ(FindFloorByElevation(0, 0), 0u);
}

} // namespace
} // namespace pellimor
