// A floor's plan index finds what a walk of the floor with a box test finds, in the floor's order:
// members sharing a cell, a member wider than the cells allow, one beyond the grid; it finds its
// members again in the database, so one erased since it was made is passed over; and a member
// refiled under a new box is found there and no longer where it was, in its place in the floor's
// order. Holding the objects instead, it answers the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/floor_plan_index.h"
#include "tolvek/sys/rebar/tests/fake_model.h"

namespace {

class Floor final : public sys::BlockTable {
public:
    std::vector<std::uint64_t> entries;
    std::int32_t EntityCount() const override { return static_cast<std::int32_t>(entries.size()); }
    std::uint64_t AppendEntity(sys::Entity*) override { throw "err"; }
    std::uint64_t EntityAt(std::int32_t n) const override { return entries[static_cast<std::size_t>(n)]; }
    std::uint64_t BuildingId() const override { return 1; }
};

// A member of its plan box; `kept` says whether the index's test takes it.
class Member final : public sys::Entity {
public:
    Member(const sys::Bound2d& plan, bool keep) : box(plan), kept(keep) {}
    bool GetProperty(int key, void* out) const override {
        if (key != 2 || box.IsEmpty()) return false;
        *static_cast<sys::Bound2d*>(out) = box;
        return true;
    }
    sys::Bound2d box;
    bool kept;
};

bool Kept(const sys::Entity& entity) {
    return static_cast<const Member&>(entity).kept;
}

class FloorPlanIndexTest : public testing::Test {
protected:
    static constexpr std::uint64_t kFloor = 7;

    FloorPlanIndexTest() { database.objects[kFloor] = &floor; }

    Member& Add(double x0, double y0, double x1, double y1, bool keep = true) {
        const std::uint64_t handle = 100 + members.size();
        members.push_back(std::make_unique<Member>(sys::Bound2d({x0, y0}, {x1, y1}), keep));
        members.back()->SetHandle(handle);
        database.objects[handle] = members.back().get();
        floor.entries.push_back(handle);
        return *members.back();
    }

    // What a walk of the floor finds: the kept members whose box meets, in the floor's order.
    std::vector<sys::Entity*> Walk(const sys::Bound2d& box) {
        std::vector<sys::Entity*> out;
        for (std::uint64_t handle : floor.entries) {
            auto* member = static_cast<Member*>(database.GetObject(handle));
            if (member != nullptr && member->kept && member->box.Intersects(box)) out.push_back(member);
        }
        return out;
    }

    test::FakeDatabase database;
    Floor floor;
    std::vector<std::unique_ptr<Member>> members;
};

TEST_F(FloorPlanIndexTest, FindsWhatTheWalkFindsInFloorOrder) {
    // Two members in one 2 m cell, one across a cell border, a wide one over many cells, one
    // beyond what a cell can number, one without a box and one the test leaves out.
    Add(100, 100, 400, 400);
    Add(500, 500, 900, 900);
    Add(1900, 100, 2100, 300);
    Add(-100000, 5000, 100000, 5600);
    Add(3e12, 0, 3e12 + 500, 500);
    members.push_back(std::make_unique<Member>(sys::Bound2d(), true));
    members.back()->SetHandle(200);
    database.objects[200] = members.back().get();
    floor.entries.push_back(200);
    Add(150, 150, 350, 350, false);
    // The wide member is answered to every search apart from the cells: the order is the
    // floor's all the same.
    Add(600, 5100, 700, 5200);

    const sys::FloorPlanIndex index(database, kFloor, &Kept);
    EXPECT_EQ(index.MemberCount(), 6u) << "the member without a box and the one left out are not filed";
    const sys::Bound2d boxes[] = {
        {{0, 0}, {450, 450}},             // the first only
        {{400, 400}, {500, 500}},         // touching both members of the cell
        {{2000, 0}, {2000, 0}},           // a point on the border member
        {{650, 5150}, {660, 5160}},       // inside the wide one and the last
        {{-1e6, -1e6}, {1e6, 1e6}},       // most of the floor
        {{3e12 + 100, 100}, {3e12 + 200, 200}}, // beyond the grid
        {{7000, 7000}, {8000, 8000}},     // nothing
        {{-1e13, -1e13}, {1e13, 1e13}},   // everything, over more cells than the grid takes
    };
    std::vector<sys::Entity*> found;
    for (const sys::Bound2d& box : boxes) {
        index.Find(box, found);
        EXPECT_EQ(found, Walk(box)) << box.min.x << ", " << box.min.y;
    }
    index.Find(sys::Bound2d(), found);
    EXPECT_TRUE(found.empty()) << "an empty box meets nothing";
}

TEST_F(FloorPlanIndexTest, AMemberErasedSinceIsPassedOver) {
    Add(0, 0, 100, 100);
    Member& erased = Add(50, 50, 150, 150);
    Add(100, 100, 200, 200);
    const sys::FloorPlanIndex index(database, kFloor, &Kept);
    database.objects.erase(erased.Handle());
    std::vector<sys::Entity*> found;
    index.Find(sys::Bound2d({0, 0}, {200, 200}), found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Handle(), 100u);
    EXPECT_EQ(found[1]->Handle(), 102u);
}

TEST_F(FloorPlanIndexTest, ARefiledMemberIsFoundUnderItsNewBoxInFloorOrder) {
    Member& first = Add(0, 0, 100, 100);
    Add(5000, 0, 5100, 100);
    Member& boxless = Add(0, 0, 0, 0);
    boxless.box = sys::Bound2d();
    // Boxes by a test of the caller's, here the member's own box grown by 10.
    const sys::FloorPlanIndex::BoxOf grown = [](const sys::Entity& e, sys::Bound2d& b) {
        const auto& m = static_cast<const Member&>(e);
        if (m.box.IsEmpty()) return false;
        b = m.box.Inflate(10, 10);
        return true;
    };
    sys::FloorPlanIndex index(database, kFloor, &Kept, grown);
    EXPECT_EQ(index.MemberCount(), 2u);
    std::vector<sys::Entity*> found;
    index.Find(sys::Bound2d({105, 105}, {106, 106}), found);
    EXPECT_EQ(found.size(), 1u) << "by the caller's box, 10 beyond the member's";

    const sys::Bound2d there({4950, 0}, {5050, 100});
    index.Refile(first.Handle(), sys::Bound2d({4900, 0}, {5000, 100}));
    index.Refile(boxless.Handle(), sys::Bound2d({4990, 0}, {5000, 10}));
    index.Refile(999, sys::Bound2d({4900, 0}, {5000, 100})); // no member of the index
    index.Find(there, found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->Handle(), 100u) << "in its place in the floor's order";
    EXPECT_EQ(found[1]->Handle(), 101u);
    EXPECT_EQ(found[2]->Handle(), 102u) << "a member without a box filed once it has one";
    index.Find(sys::Bound2d({0, 0}, {50, 50}), found);
    EXPECT_TRUE(found.empty()) << "no longer where it was";
    EXPECT_EQ(index.MemberCount(), 3u);
    // Filed again in the same shape, again and again: found once.
    for (int i = 0; i < 5; ++i) index.Refile(first.Handle(), sys::Bound2d({4900, 0}, {5000, 100}));
    index.Find(there, found);
    EXPECT_EQ(found.size(), 3u);
}

// Holding its members' objects, the index answers what it answers finding them by handle, for
// every kind of box, and an object erased since is passed over all the same; a refiled member is
// found under its new box and no longer under its old one.
TEST_F(FloorPlanIndexTest, HoldingItsObjectsItFindsWhatItFindsByHandle) {
    Add(100, 100, 400, 400);
    Member& erased = Add(500, 500, 900, 900);
    Add(1900, 100, 2100, 300);
    Add(-100000, 5000, 100000, 5600);
    Add(3e12, 0, 3e12 + 500, 500);
    Add(150, 150, 350, 350, false);
    Member& moved = Add(600, 5100, 700, 5200);
    sys::FloorPlanIndex byHandle(database, kFloor, &Kept);
    sys::FloorPlanIndex holding(database, kFloor, &Kept, nullptr, sys::FloorPlanIndex::Holds::kObjects);
    EXPECT_EQ(holding.MemberCount(), byHandle.MemberCount());
    const sys::Bound2d boxes[] = {
        {{0, 0}, {450, 450}},     {{400, 400}, {500, 500}},   {{2000, 0}, {2000, 0}},
        {{650, 5150}, {660, 5160}}, {{-1e6, -1e6}, {1e6, 1e6}}, {{3e12 + 100, 100}, {3e12 + 200, 200}},
        {{7000, 7000}, {8000, 8000}}, {{-1e13, -1e13}, {1e13, 1e13}},
    };
    std::vector<sys::Entity*> held, found;
    const auto compare = [&](const char* when) {
        for (const sys::Bound2d& box : boxes) {
            holding.Find(box, held);
            byHandle.Find(box, found);
            EXPECT_EQ(held, found) << when << ": " << box.min.x << ", " << box.min.y;
            EXPECT_EQ(held, Walk(box)) << when << ": " << box.min.x << ", " << box.min.y;
        }
    };
    compare("as filed");
    // As the program's database: an erased object stays, and a lookup answers none.
    erased.SetErased();
    database.objects.erase(erased.Handle());
    compare("one erased");
    moved.box = sys::Bound2d({7100, 7100}, {7200, 7200});
    holding.Refile(moved.Handle(), moved.box);
    byHandle.Refile(moved.Handle(), moved.box);
    compare("one refiled");
    holding.Find(boxes[6], held);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0], &moved);
}

TEST_F(FloorPlanIndexTest, AFloorThatIsNoneHoldsNothing) {
    Add(0, 0, 100, 100);
    for (std::uint64_t id : {std::uint64_t{0}, std::uint64_t{100}, std::uint64_t{999}}) {
        const sys::FloorPlanIndex index(database, id, &Kept);
        EXPECT_EQ(index.MemberCount(), 0u) << id;
    }
}

} // namespace
