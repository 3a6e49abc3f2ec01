// The foundation members' link to their model: attaching, edits marking the floor outdated,
// the display colour, the plan edges and boxes of the faces.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace nostrel {
namespace {

// The two doubles differ only in MemberKind, which is enough for DisplayColor to choose a
// different default colour for each.
struct PierDouble final : ZrdBase {
    int MemberKind() const override { return 3; }
};
struct PitDouble final : ZrdBase {
    int MemberKind() const override { return 2; }
};

RaftModelFace Box2d() {
    RaftModelFace face;
    // A closed loop listed with its first point again at the end, one vertical edge and one
    // that moves under 2 mm in plan.
    face.loops.push_back(
        {{0, 0, 0}, {1000, 0, 0}, {1000, 0, -800}, {1000, 1000, -800}, {1001.5, 1001.5, -900}, {0, 0, 0}});
    face.plane = sys::Plane3d(sys::Point3d(0, 0, 1), 0.0);
    return face;
}

TEST(ZrdBaseModel, AttachingCreatesOrTakesTheStoredFacesAndEmptiesThem) {
    // The store is shared by the whole module, so entries left by another test under the same
    // handle would change the result.
    ModuleRaftModelStore().clear();
    ZrdRaft raft;
    raft.SetHandle(0x51);
    raft.AttachModel(true);
    ASSERT_NE(raft.model, nullptr);
    EXPECT_FALSE(raft.ModelOutdated());
    raft.model->push_back(Box2d());
    ZrdRaft copy;
    // The same handle as the first raft, so both objects reach one store entry. Attaching with
    // false therefore empties the faces that the first raft sees as well, and leaves the copy
    // outdated.
    copy.SetHandle(0x51);
    copy.AttachModel(false);
    EXPECT_EQ(copy.model, raft.model) << "the stored entry is taken";
    EXPECT_TRUE(raft.model->empty()) << "and emptied";
    EXPECT_TRUE(copy.ModelOutdated());
    ModuleRaftModelStore().clear();
}

TEST(ZrdBaseModel, PlanEdgesLeaveOutVerticalEdgesAndTheClosingEdge) {
    ZrdRaft raft;
    RaftModelFaces faces{Box2d()};
    raft.model = &faces;
    drawtest::RecordingSink sink;
    EXPECT_FALSE(raft.DrawModelPlanEdges(&sink)) << "an outdated model";
    // The argument is the new outdated state: false marks the faces as current, and only then are
    // the edges drawn.
    raft.InvalidateModel(false);
    ASSERT_TRUE(raft.DrawModelPlanEdges(&sink));
    EXPECT_EQ(sink.CallsOf("DrawLine2d").size(), 3u);
    sys::Bound2d plan;
    raft.ExtendByModelPlanBounds(&plan);
    // The corner at 1001.5 counts towards the plan box although it lies barely off its neighbour.
    EXPECT_EQ(plan.max, sys::Point2d(1001.5, 1001.5));
}

TEST(ZrdBaseModel, DisplayColours) {
    // The default colours depend on the open project's edition and settings, so a project must
    // exist before the first raft is made.
    pellimor::testing::OpenProject project(L"");
    ZrdRaft raft;
    raft.SetColor(sys::Color(10));
    EXPECT_EQ(raft.DisplayColor().Value(), 0xFFFFFFu) << "10 is neither the raft's own nor the edition's";
    raft.SetColor(sys::Color(9));
    EXPECT_EQ(raft.DisplayColor().Value(), 226756u);
    // A colour with this top byte is the member's own and comes back unchanged, whereas 9 and 10
    // above are turned into other values.
    raft.SetColor(sys::Color(0xC2000000u | 0x123456));
    EXPECT_EQ(raft.DisplayColor().Value(), 0xC2123456u) << "its own colour";
    PierDouble pier;
    pier.SetColor(sys::Color(0));
    EXPECT_EQ(pier.DisplayColor().Value(), 10526884u);
    PitDouble pit;
    pit.SetColor(sys::Color(0));
    EXPECT_EQ(pit.DisplayColor().Value(), sys::Color::FromRgb(64, 128, 128).Value());
    EXPECT_EQ(ZrdRaft().GetColor().Value(), 226756u) << "a new raft in the formwork edition's raft colour";
    // Changing the edition affects members that already exist: the same pier now gives another
    // colour, because DisplayColor works it out at each call.
    project.app.editionTag = 0x31303066;
    EXPECT_EQ(pier.DisplayColor().Value(), sys::Color::FromRgb(128, 128, 64).Value()) << "no xzdcolor";
    EXPECT_EQ(ZrdRaft().GetColor().Value(), 0xFFFFFFu) << "without raftcolor in the full edition";
}

TEST(ZrdBaseModel, EditsMarkTheFloorsRaftMembersOutdated) {
    pellimor::testing::OpenProject project(L"");
    pellimor::testing::ProjectFloor floor;
    floor.bottomElevation = 1000;
    project.document.database.Store(50, &floor);
    project.document.database.currentFloor = 50;
    ZrdRaft a, b;
    // Both rafts name the floor's handle as their block, and the floor lists both handles. An edit
    // of one raft reaches the other through this link.
    a.SetBlockHandle(50);
    b.SetBlockHandle(50);
    project.document.database.Store(61, &a);
    project.document.database.Store(62, &b);
    floor.entities = {61, 62};
    RaftModelFaces faces{Box2d()};
    b.model = &faces;
    b.InvalidateModel(false);
    // None of these events touches the other raft's model, and OnEditEvent returns false for them
    // just as it does for event 4, so the result does not show whether anything was marked.
    for (int event : {3, 5, 7, 9}) {
        EXPECT_FALSE(a.OnEditEvent(event, 0));
        EXPECT_FALSE(b.ModelOutdated()) << event;
    }
    sys::Bound3d box;
    b.ExtendByModelBounds(&box);
    // The faces reach from z -900 to 0, and the floor's base of 1000 makes that 100 to 1000.
    EXPECT_EQ(box.min.z, 100) << "absolute: the floor's base added";
    EXPECT_EQ(box.max.z, 1000);
    EXPECT_FALSE(a.OnEditEvent(4, 0));
    // Event 4 only sets the outdated mark on the other raft; its pointer to the faces stays.
    EXPECT_TRUE(b.ModelOutdated());
    EXPECT_EQ(b.model, &faces) << "only the edited member forgets its model";
}

} // namespace
} // namespace nostrel
