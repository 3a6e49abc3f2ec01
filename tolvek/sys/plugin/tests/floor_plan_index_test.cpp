// A floor's plan index finds what a walk of the floor with a box test finds, in the floor's order:
// members sharing a cell, a member wider than the cells allow, one beyond the grid; it finds its
// members again in the database, so one erased since it was made is passed over; and a member
// refiled under a new box is found there and no longer where it was, in its place in the floor's
// order. Holding the objects instead, it answers the same. Keeping its members' loops too, it
// answers each member's loops as last filed, whatever became of its store.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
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

using Loops = sys::FloorPlanIndex::Loops;

// A square loop of side `side` from (x, y), counter-clockwise, with `extra` more points along its
// last side and `bulge` on its first point.
std::vector<sys::PolyVertex> Square(double x, double y, double side, int extra = 0, float bulge = 0.0f) {
    std::vector<sys::PolyVertex> loop{sys::PolyVertex(sys::Point2d(x, y), bulge), sys::PolyVertex(x + side, y),
                                      sys::PolyVertex(x + side, y + side), sys::PolyVertex(x, y + side)};
    for (int i = 1; i <= extra; ++i) loop.emplace_back(x, y + side - side * i / (extra + 1));
    return loop;
}

sys::Bound2d BoxOf(const Loops& loops) {
    sys::Bound2d box;
    for (const auto& loop : loops)
        for (const sys::PolyVertex& v : loop) box.Extend(v.point);
    return box;
}

// What a walk of the floor answers with the loops each member has now: the kept members not
// erased whose loops' box meets, in the floor's order, with those loops.
struct Expected {
    std::vector<sys::Entity*> members;
    std::vector<Loops> loops;
};

// The found loops as an answer of the same shape.
Expected AsAnswered(const sys::FoundLoops& found) {
    Expected answer;
    for (std::size_t i = 0; i < found.Size(); ++i) {
        answer.members.push_back(found.Member(i));
        answer.loops.emplace_back();
        for (std::size_t k = 0; k < found.LoopCount(i); ++k) {
            std::size_t count = 0;
            const sys::PolyVertex* points = found.Loop(i, k, count);
            answer.loops.back().emplace_back(points, points + count);
        }
    }
    return answer;
}

bool SameLoops(const Loops& a, const Loops& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].size() != b[k].size()) return false;
        for (std::size_t v = 0; v < a[k].size(); ++v)
            if (!a[k][v].Equals(b[k][v])) return false;
    }
    return true;
}

class FloorLoopsIndexTest : public FloorPlanIndexTest {
protected:
    // The loops each member has now, as the index's test of loops answers them.
    std::map<std::uint64_t, Loops> loopsNow;
    const sys::FloorPlanIndex::LoopsOf loopsOf = [this](const sys::Entity& e, Loops& loops, sys::Bound2d& box) {
        loops = loopsNow[e.Handle()];
        box = BoxOf(loops);
    };

    Member& AddWithLoops(Loops loops, bool keep = true) {
        Member& member = Add(0, 0, 0, 0, keep);
        loopsNow[member.Handle()] = std::move(loops);
        return member;
    }

    Expected Walk(const sys::Bound2d& box) {
        Expected out;
        for (std::uint64_t handle : floor.entries) {
            auto* member = static_cast<Member*>(database.GetObject(handle));
            const Loops& loops = loopsNow[handle];
            if (member == nullptr || !member->kept || member->IsErased() || !BoxOf(loops).Intersects(box)) continue;
            out.members.push_back(member);
            out.loops.push_back(loops);
        }
        return out;
    }

    void Refile(sys::FloorPlanIndex& index, const Member& member, Loops loops) {
        loopsNow[member.Handle()] = std::move(loops);
        index.Refile(member.Handle(), BoxOf(loopsNow[member.Handle()]), loopsNow[member.Handle()]);
    }

    // Every search answers what the walk answers, and the members Find answers.
    void ExpectAsTheWalk(const sys::FloorPlanIndex& index, const std::string& when) {
        const sys::Bound2d boxes[] = {
            {{-10, -10}, {10, 10}},         // the first member's corner
            {{1400, 0}, {1600, 100}},       // the second's
            {{2900, 0}, {3100, 100}},       // the third's
            {{49000, 0}, {51000, 100}},     // the far one's
            {{-1e6, -1e6}, {1e6, 1e6}},     // the floor
            {{-1e13, -1e13}, {1e13, 1e13}}, // more cells than the grid takes
            {{20000, 20000}, {21000, 21000}}, // none
        };
        sys::FoundLoops found;
        std::vector<sys::Entity*> members;
        for (const sys::Bound2d& box : boxes) {
            index.FindLoops(box, found);
            const Expected answer = AsAnswered(found);
            const Expected walked = Walk(box);
            const std::string where = when + ", box from " + std::to_string(box.min.x);
            ASSERT_EQ(answer.members, walked.members) << where;
            for (std::size_t i = 0; i < walked.members.size(); ++i)
                EXPECT_TRUE(SameLoops(answer.loops[i], walked.loops[i])) << where << ", member " << i;
            index.Find(box, members);
            EXPECT_EQ(members, answer.members) << where;
        }
    }
};

// Kept beside each member, the loops answered are the member's as last filed, through every change
// of the store: a member given more loops and points than its room (a room at the end), as many
// loops with more points, fewer, other loops in the same box, its first loops again (an edit taken
// back), none (found nowhere); a member without loops given some; one erased, passed over while the
// others are refiled until the store is laid out again over the rooms given up, and found with its
// loops once its erasure is taken back.
TEST_F(FloorLoopsIndexTest, ItAnswersEachMembersLoopsAsLastFiled) {
    const Loops first{Square(0, 0, 1000)};
    Member& a = AddWithLoops(first);
    Member& b = AddWithLoops({Square(1000, 0, 800, 2), Square(1400, 50, 100, 0, 0.5f)});
    Member& c = AddWithLoops({Square(2500, 0, 1000)});
    Member& far = AddWithLoops({Square(50000, 0, 500)});
    AddWithLoops({Square(0, 0, 5000)}, false);
    Member& none = AddWithLoops({});
    sys::FloorPlanIndex index(database, kFloor, &Kept, loopsOf, 2000.0);
    EXPECT_TRUE(index.KeepsLoops());
    EXPECT_EQ(index.MemberCount(), 4u) << "the member left out and the one without loops are not filed";
    ExpectAsTheWalk(index, "as filed");

    const std::size_t firstRoom = index.LoopStoreRoom();
    Refile(index, a, {Square(0, 0, 1000, 3), Square(200, 200, 100, 1), Square(400, 400, 100, 2)});
    EXPECT_GT(index.LoopStoreRoom(), firstRoom) << "outgrown: a room at the end";
    ExpectAsTheWalk(index, "more loops and points than its room");
    Refile(index, b, {Square(1000, 0, 800, 6), Square(1400, 50, 100, 3, 0.5f)});
    ExpectAsTheWalk(index, "as many loops, more points than its room");
    Refile(index, b, {{sys::PolyVertex(1000, 0), sys::PolyVertex(1800, 0), sys::PolyVertex(1500, 600)}});
    ExpectAsTheWalk(index, "fewer");
    Refile(index, c, {Square(2500, 0, 1000, 0, -0.25f)});
    ExpectAsTheWalk(index, "other loops in the same box");
    Refile(index, a, first);
    ExpectAsTheWalk(index, "its first loops again");
    Refile(index, far, {});
    ExpectAsTheWalk(index, "none");
    Refile(index, none, {Square(49500, 0, 1000)});
    ExpectAsTheWalk(index, "a member without loops given some");

    c.SetErased();
    ExpectAsTheWalk(index, "one erased");
    std::size_t given = 0;
    for (int i = 1; i <= 20; ++i) {
        Member& grown = i % 2 != 0 ? a : b;
        Loops loops;
        for (int k = 0; k < i; ++k) loops.push_back(Square(grown.Handle() == a.Handle() ? 0 : 1000, 10.0 * k, 500, k));
        for (const auto& loop : loops) given += loop.size();
        Refile(index, grown, loops);
    }
    std::size_t now = 0;
    for (const auto& [handle, loops] : loopsNow)
        for (const auto& loop : loops) now += loop.size();
    EXPECT_LT(index.LoopStoreRoom(), given) << "laid out again over the rooms given up";
    ExpectAsTheWalk(index, "laid out again, one erased");
    c.SetHandle(c.Handle()); // the erasure taken back
    ExpectAsTheWalk(index, "its erasure taken back");
    EXPECT_LE(index.LoopStoreRoom(), 3 * now) << "the rooms given up are at most half the store and its loops";
}

// An answer is the caller's own copy: the store growing past its first room (moved elsewhere) leaves
// the answers read before as they were (under AddressSanitizer, an answer reading the store would
// read freed memory), and the searches after it read the store where it is now.
TEST_F(FloorLoopsIndexTest, AnAnswerStaysAsItWasWhileTheStoreGrows) {
    Member& a = AddWithLoops({Square(0, 0, 1000)});
    AddWithLoops({Square(500, 500, 1000, 1)});
    sys::FloorPlanIndex index(database, kFloor, &Kept, loopsOf, 2000.0);
    const sys::Bound2d box({0, 0}, {2000, 2000});
    sys::FoundLoops held;
    index.FindLoops(box, held);
    const Expected before = Walk(box);
    const std::size_t firstRoom = index.LoopStoreRoom();
    Refile(index, a, {Square(0, 0, 1000, 5000), Square(0, 0, 10, 5000)});
    ASSERT_GE(index.LoopStoreRoom(), firstRoom + 10000);
    const Expected kept = AsAnswered(held);
    ASSERT_EQ(kept.members, before.members);
    for (std::size_t i = 0; i < before.members.size(); ++i)
        EXPECT_TRUE(SameLoops(kept.loops[i], before.loops[i])) << i;
    ExpectAsTheWalk(index, "grown");
}

TEST_F(FloorPlanIndexTest, AFloorThatIsNoneHoldsNothing) {
    Add(0, 0, 100, 100);
    for (std::uint64_t id : {std::uint64_t{0}, std::uint64_t{100}, std::uint64_t{999}}) {
        const sys::FloorPlanIndex index(database, id, &Kept);
        EXPECT_EQ(index.MemberCount(), 0u) << id;
    }
}

} // namespace
