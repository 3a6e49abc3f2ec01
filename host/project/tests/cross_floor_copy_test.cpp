// Copying members to another floor: what the copy takes from the selection, when a paste
// does nothing, that pasted members keep their place, lose their rebar, get new handles and
// go away in one undo step.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "host/project/cross_floor_copy.h"
#include "host/project/tests/scripted_editor.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace {

// A member whose record carries a position and a bar count that clearing the rebar zeroes.
class CopyMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    // Gives null instead of throwing when memory runs out.
    static sys::HandledObject* Create() { return new (std::nothrow) CopyMember(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Read takes the fields back in this same order and with the same types, so a field added here
    // must be added there at the same place.
    void Write(sys::WriteStream* stream) const override {
        stream->WriteUInt32(ColorLayerWord());
        stream->WriteDouble(x);
        stream->WriteDouble(y);
        stream->WriteInt32(bars);
    }
    void Read(sys::ReadStream* stream) override {
        SetColorLayerWord(stream->ReadUInt32());
        x = stream->ReadDouble();
        y = stream->ReadDouble();
        bars = stream->ReadInt32();
    }
    const wchar_t* DisplayName() const override { return L"测试柱"; }
    void WorldDraw(sys::WorldDraw* draw, int) override { draw->SetEntity(Handle()); }
    void ClearRebar(std::vector<std::uint64_t>*) override { bars = 0; }

    double x = 0.0;
    double y = 0.0;
    std::int32_t bars = 0;
};
// Links the class to its base's descriptor and to the factory that makes a blank member, which
// Read can then fill.
const sys::ClassDescriptor CopyMember::ClassDesc = {"CopyMember", &sys::ZrRebarOwner::ClassDesc,
                                                    &CopyMember::Create};

// A completed selection of these ids, in the order they were selected; the bounds stay empty.
sys::PromptEntitysResult Selected(std::vector<std::uint64_t> ids) {
    return sys::PromptEntitysResult(1, L"", 0, std::move(ids), sys::Bound3d{});
}

// Each test starts with two members on the first floor, at x 1000 and 2000, with 6 bars each. The
// tests go up to floors[2], so the default building must come with at least three floors.
class CrossFloorCopyTest : public ::testing::Test {
protected:
    CrossFloorCopyTest() : database(nullptr) {
        floors = database.DefaultBuilding().Floors();
        for (int i = 0; i < 2; ++i) {
            auto member = std::make_unique<CopyMember>();
            member->x = 1000.0 * (i + 1);
            member->y = -500.0;
            member->bars = 6;
            // The pointer is taken before the move, since member is null afterwards and the
            // database owns the object.
            CopyMember* raw = member.get();
            database.AllocHandle(std::move(member));
            Floor(0)->AppendEntity(raw);
            // The handle is read only after AllocHandle; the tests name the members by it from
            // here on.
            members.push_back(raw->Handle());
        }
    }
    // The cast is unchecked, so n must be the index of a floor; at() throws beyond the last one.
    sys::InBlockTable* Floor(std::size_t n) {
        return static_cast<sys::InBlockTable*>(database.Lookup(database.DefaultBuilding().Floors().at(n)));
    }
    // Null when the handle finds nothing or an object of another class, so check the result before
    // using it.
    CopyMember* MemberOn(std::size_t floor, int n) {
        return dynamic_cast<CopyMember*>(database.Lookup(Floor(floor)->EntityAt(n)));
    }
    // Fills the fixture's buffer as a user's copy would. ASSERT_TRUE needs a void function, and
    // its failure ends only this helper.
    void Copy(std::vector<std::uint64_t> ids) {
        floortest::ScriptedEditor editor;
        editor.answers.push_back(Selected(std::move(ids)));
        ASSERT_TRUE(CopyToFloors(editor, database, buffer));
    }

    // As the first member it is destroyed last, after the buffer that points to it.
    sys::InDatabase database;
    std::vector<std::uint64_t> floors;
    std::vector<std::uint64_t> members;
    CrossFloorCopyBuffer buffer;
};

TEST_F(CrossFloorCopyTest, CopyTakesTheCurrentSelectionWithoutAPrompt) {
    floortest::ScriptedEditor editor;
    editor.answers.push_back(Selected(members));
    ASSERT_TRUE(CopyToFloors(editor, database, buffer));
    // Only the current selection was asked for; a second entry would be the prompt to pick
    // members.
    EXPECT_EQ(editor.prompts, std::vector<std::wstring>{L"current"});
    EXPECT_EQ(editor.views, std::vector<int>{0}) << "the plan view first";
    EXPECT_EQ(buffer.handles, (std::vector<std::uint64_t>{members[1], members[0]})) << "last selected first";
    EXPECT_EQ(buffer.database, &database);
    EXPECT_EQ(buffer.floorId, floors[0]);
}

TEST_F(CrossFloorCopyTest, CopyAsksWhenNothingIsSelectedAndKeepsTheBufferWhenCancelled) {
    // A made-up handle, there to show that a cancelled copy does not touch the buffer.
    buffer.handles = {42};
    floortest::ScriptedEditor cancelled;
    // The first empty answer is for the current selection, the second for the prompt that follows
    // it.
    cancelled.answers = {sys::PromptEntitysResult{}, sys::PromptEntitysResult{}};
    EXPECT_FALSE(CopyToFloors(cancelled, database, buffer));
    EXPECT_EQ(cancelled.prompts, (std::vector<std::wstring>{L"current", L"选择要复制的构件"}));
    EXPECT_EQ(buffer.handles, std::vector<std::uint64_t>{42});
    floortest::ScriptedEditor picking;
    picking.answers = {sys::PromptEntitysResult{}, Selected({members[0]})};
    EXPECT_TRUE(CopyToFloors(picking, database, buffer));
    EXPECT_EQ(buffer.handles, std::vector<std::uint64_t>{members[0]}) << "a second copy replaces the first";
}

TEST_F(CrossFloorCopyTest, PasteCopiesOntoAnotherFloorOnce) {
    Copy(members);
    // The copy was made on the floor that is still current, so this paste is refused and the
    // buffer must survive for the next one.
    EXPECT_FALSE(PasteFromFloor(database, buffer)) << "the floor copied from";
    EXPECT_EQ(buffer.handles.size(), 2u) << "kept for another floor";
    database.SetCurrentFloor(floors[2]);
    ASSERT_TRUE(PasteFromFloor(database, buffer));
    // A successful paste empties the buffer, which is why the second paste further down does
    // nothing.
    EXPECT_TRUE(buffer.handles.empty());
    ASSERT_EQ(Floor(2)->EntityCount(), 2);
    // In the buffer's order: the last selected first.
    CopyMember* first = MemberOn(2, 0);
    CopyMember* second = MemberOn(2, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The buffer holds members[1] first, so the member at x 2000 is pasted before the one at 1000.
    EXPECT_DOUBLE_EQ(first->x, 2000.0) << "copies keep their plan position";
    EXPECT_DOUBLE_EQ(second->x, 1000.0);
    EXPECT_DOUBLE_EQ(second->y, -500.0);
    EXPECT_EQ(first->bars, 0) << "no rebar until the next calculation";
    EXPECT_NE(first->Handle(), members[1]);
    // Clearing the rebar must reach only the copies: the original still has its 6 bars.
    EXPECT_EQ(MemberOn(0, 0)->bars, 6) << "the originals keep theirs";
    EXPECT_EQ(Floor(0)->EntityCount(), 2);
    EXPECT_FALSE(PasteFromFloor(database, buffer)) << "a second paste does nothing";
    EXPECT_EQ(Floor(2)->EntityCount(), 2);
    // With a step for each member, a single undo would leave one of the two behind.
    ASSERT_TRUE(database.Undo());
    EXPECT_EQ(Floor(2)->EntityCount(), 0) << "one undo step takes the whole paste back";
}

TEST_F(CrossFloorCopyTest, PasteSkipsVanishedIdsAndForeignBuffers) {
    // No object has the second handle. The copy still takes it, and the paste skips it: two
    // handles go in, one member comes out.
    Copy({members[0], 0xFFFFF0});
    database.SetCurrentFloor(floors[1]);
    // Copied from the valid buffer so that only the database differs, which leaves that as the
    // reason for the refusal.
    CrossFloorCopyBuffer foreign = buffer;
    sys::InDatabase other(nullptr);
    foreign.database = &other;
    EXPECT_FALSE(PasteFromFloor(database, foreign)) << "filled in another project";
    EXPECT_EQ(foreign.handles.size(), 2u);
    ASSERT_TRUE(PasteFromFloor(database, buffer));
    EXPECT_EQ(Floor(1)->EntityCount(), 1);
    // The database matches, so here the missing handles alone make the paste return false.
    CrossFloorCopyBuffer empty;
    empty.database = &database;
    EXPECT_FALSE(PasteFromFloor(database, empty));
}

} // namespace
