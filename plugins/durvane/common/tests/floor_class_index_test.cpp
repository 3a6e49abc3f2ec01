// The members of a class meeting a box, through the floor's index: what the walk of the floor with
// the box test finds, in the floor's order, for boxes that meet several members in one cell, a wide
// member and none; and an index that follows the model: a member appended, one moved by a commit,
// one erased, a floor or class of its own, members taken back and as many appended again, a
// project opened; and members found by their outlines come with the outlines they answer, as
// refiled since, from one index.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/floor_class_index.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "tolvek/sys/db/transaction.h"

namespace durvane {
namespace {

using testing::Rectangle;
using testing::WallHost;

// A member of the class whose plan box a test may move.
class MovableMember final : public sys::Entity {
public:
    MovableMember(const char* className, const sys::Bound2d& plan)
        : descriptor_{className, &sys::Entity::ClassDesc, nullptr}, box(plan) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        if (key != 2) return false;
        *static_cast<sys::Bound2d*>(out) = box;
        return true;
    }
    void Write(sys::WriteStream*) const override {}
    sys::Bound2d box;

private:
    sys::ClassDescriptor descriptor_;
};

// A member of the class whose outlines (key 4) a test may change in place.
class OutlinedMember final : public sys::Entity {
public:
    OutlinedMember(const char* className, OutlineList given)
        : outlines(std::move(given)), descriptor_{className, &sys::Entity::ClassDesc, nullptr} {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        if (key != 4) return false;
        *static_cast<OutlineList*>(out) = outlines;
        return !outlines.empty();
    }
    void Write(sys::WriteStream*) const override {}
    OutlineList outlines;

private:
    sys::ClassDescriptor descriptor_;
};

class FloorClassIndex : public ::testing::Test {
protected:
    MovableMember& Add(const char* className, double x0, double y0, double x1, double y1,
                       std::uint64_t floor = WallHost::kFloor) {
        auto member = std::make_unique<MovableMember>(className, sys::Bound2d({x0, y0}, {x1, y1}));
        MovableMember& made = *member;
        host.database.Put(std::move(member), floor);
        return made;
    }

    // The walk: the floor's members of the class whose box meets, in the floor's order.
    EntityList Walk(const char* className, const sys::Bound2d& box, std::uint64_t floor = WallHost::kFloor) {
        EntityList all, out;
        CollectFloorEntities(floor, className, all);
        for (sys::HandledObject* member : all) {
            sys::Bound2d b;
            member->GetProperty(2, &b);
            if (b.Intersects(box)) out.push_back(member);
        }
        return out;
    }

    EntityList Indexed(const char* className, const sys::Bound2d& box, std::uint64_t floor = WallHost::kFloor) {
        EntityList out;
        CollectFloorEntitiesMeeting(floor, className, box, out);
        return out;
    }

    WallHost host;
};

TEST_F(FloorClassIndex, FindsWhatTheWalkFinds) {
    Add("ZrdRoof", 0, 0, 900, 900);
    Add("ZrdRoof", 100, 100, 500, 500); // in the same cell as the first
    Add("Gravik", 0, 0, 900, 900);      // another class on the same place
    Add("ZrdRoof", -50000, 3000, 50000, 3500);
    Add("ZrdRoof", 1999, 0, 2001, 10);  // across a cell border
    host.database.Put(testing::Column(0, 0, 600, 600), WallHost::kFloor);
    Add("ZrdRoof", 40000, 40000, 41000, 41000);
    const sys::Bound2d boxes[] = {
        {{200, 200}, {300, 300}},         // both roofs of the cell
        {{900, 900}, {1000, 1000}},       // touching the first at a corner
        {{2000, 5}, {2000, 5}},           // a point on the border roof
        {{-30000, 3400}, {-29000, 3600}}, // under the wide one only
        {{10000, 10000}, {11000, 11000}}, // none
        {{-1e9, -1e9}, {1e9, 1e9}},       // all of them
    };
    for (const sys::Bound2d& box : boxes) {
        EXPECT_EQ(Indexed("ZrdRoof", box), Walk("ZrdRoof", box)) << box.min.x << ", " << box.min.y;
        EXPECT_EQ(Indexed("Gravik", box), Walk("Gravik", box)) << box.min.x << ", " << box.min.y;
    }
    EXPECT_TRUE(Indexed("ZrdRoof", sys::Bound2d()).empty()) << "an empty box meets nothing";
    EXPECT_TRUE(Indexed("ZrdRoof", boxes[0], 0).empty()) << "floor 0 holds nothing";
}

TEST_F(FloorClassIndex, OneIndexServesUntilTheModelChanges) {
    MovableMember& roof = Add("ZrdRoof", 0, 0, 1000, 1000);
    const sys::Bound2d over({4000, 0}, {5000, 100});
    const int before = FloorClassIndexBuilds();
    EXPECT_TRUE(Indexed("ZrdRoof", over).empty());
    for (int wall = 0; wall < 10; ++wall) Indexed("ZrdRoof", sys::Bound2d({wall * 100.0, 0}, {wall * 100.0 + 50, 50}));
    EXPECT_EQ(FloorClassIndexBuilds(), before + 1) << "one index for every question while nothing changes";

    // Moved by an edit that commits: found at its new place at the next question.
    sys::Transaction* transaction = host.database.BeginTransaction();
    static_cast<MovableMember*>(transaction->GetObject(roof.Handle(), true))->box = sys::Bound2d({3500, 0}, {4500, 500});
    transaction->Commit();
    EXPECT_EQ(Indexed("ZrdRoof", over), Walk("ZrdRoof", over));
    ASSERT_EQ(Indexed("ZrdRoof", over).size(), 1u);

    // Appended within a transaction still open: the floor's count of entities says so.
    MovableMember& added = Add("ZrdRoof", 4800, 50, 4900, 60);
    ASSERT_EQ(Indexed("ZrdRoof", over).size(), 2u);
    EXPECT_EQ(Indexed("ZrdRoof", over)[1], &added);

    // Erased: passed over.
    roof.SetErased();
    ASSERT_EQ(Indexed("ZrdRoof", over).size(), 1u);
    EXPECT_EQ(Indexed("ZrdRoof", over)[0], &added);

    // Another floor has an index of its own.
    host.database.AddFloor(300, 3000);
    Add("ZrdRoof", 4000, 0, 4100, 100, 300);
    EXPECT_EQ(Indexed("ZrdRoof", over, 300).size(), 1u);
    EXPECT_EQ(Indexed("ZrdRoof", over).size(), 1u);
}

// A transaction taken back frees the members it appended and counts no change; one begun after it
// may append as many again. The index made in between holds a freed member: it is made anew, and
// the new member is found (under AddressSanitizer, a kept index reads the freed one).
TEST_F(FloorClassIndex, MembersTakenBackAndAsManyAppendedAgainAreFoundAnew) {
    Add("ZrdRoof", 0, 0, 1000, 1000);
    const sys::Bound2d over({4000, 0}, {5000, 100});
    EXPECT_TRUE(Indexed("ZrdRoof", over).empty());
    MovableMember& taken = Add("ZrdRoof", 4100, 0, 4200, 100);
    ASSERT_EQ(Indexed("ZrdRoof", over).size(), 1u);
    // Taken back as the program's database does: off the floor's list, then freed.
    const std::uint64_t gone = taken.Handle();
    std::vector<std::uint64_t>& entities = host.database.Floor(WallHost::kFloor).entities;
    entities.erase(std::find(entities.begin(), entities.end(), gone));
    host.database.objects.erase(gone);
    MovableMember& again = Add("ZrdRoof", 4500, 0, 4600, 100);
    const EntityList found = Indexed("ZrdRoof", over);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], &again);
    EXPECT_EQ(found, Walk("ZrdRoof", over));
}

// Found by their outlines, members come with the outlines they answer (a member answering none is
// found nowhere), from one index that the question of the members alone shares; a member whose
// outlines its module changes in place and refiles is found with its new ones, where a
// transaction's copy of it, refiled, changes nothing.
TEST_F(FloorClassIndex, MembersFoundByTheirOutlinesComeWithThemFromOneIndex) {
    const auto put = [&](OutlineList outlines) -> OutlinedMember& {
        auto member = std::make_unique<OutlinedMember>("CZhuGouJian", std::move(outlines));
        OutlinedMember& made = *member;
        host.database.Put(std::move(member), WallHost::kFloor);
        return made;
    };
    OutlinedMember& first = put({Rectangle(0, 0, 600, 600), Rectangle(100, 100, 200, 200)});
    put({Rectangle(3000, 0, 3600, 600)});
    put({});
    OutlinedMember& last = put({Rectangle(500, 500, 900, 900)});
    const auto outlinesMeeting = [&](const sys::Bound2d& box) {
        sys::FoundLoops found;
        CollectFloorOutlinesMeeting(WallHost::kFloor, "CZhuGouJian", box, found);
        std::vector<std::pair<sys::HandledObject*, OutlineList>> answer;
        for (std::size_t i = 0; i < found.Size(); ++i) {
            answer.emplace_back(found.Member(i), OutlineList{});
            for (std::size_t k = 0; k < found.LoopCount(i); ++k) {
                std::size_t count = 0;
                const sys::PolyVertex* points = found.Loop(i, k, count);
                answer.back().second.emplace_back(points, points + count);
            }
        }
        return answer;
    };
    const auto firstX = [](const std::vector<std::pair<sys::HandledObject*, OutlineList>>& answer) {
        std::vector<double> x;
        for (const auto& [member, outlines] : answer)
            for (const Outline& outline : outlines) x.push_back(outline.front().point.x);
        return x;
    };
    const int before = FloorClassIndexBuilds();
    const sys::Bound2d corner({550, 550}, {560, 560});
    auto answer = outlinesMeeting(corner);
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer[0].first, &first);
    EXPECT_EQ(answer[1].first, &last);
    EXPECT_EQ(firstX(answer), (std::vector<double>{0, 100, 500})) << "each member's outlines in its own order";
    EntityList members;
    CollectFloorEntitiesMeeting(WallHost::kFloor, "CZhuGouJian", corner, members, MemberBox::kOutlines);
    EXPECT_EQ(members, (EntityList{&first, &last}));
    EXPECT_EQ(outlinesMeeting(sys::Bound2d({-1e9, -1e9}, {1e9, 1e9})).size(), 3u)
        << "none for the member without outlines";
    EXPECT_EQ(FloorClassIndexBuilds(), before + 1) << "one index for both questions";

    first.outlines = {Rectangle(540, 540, 700, 700)};
    RefileMemberOutlines(first);
    answer = outlinesMeeting(corner);
    EXPECT_EQ(firstX(answer), (std::vector<double>{540, 500})) << "its outlines as refiled";
    EXPECT_TRUE(outlinesMeeting(sys::Bound2d({50, 50}, {60, 60})).empty()) << "no longer where they were";

    OutlinedMember copy("CZhuGouJian", {Rectangle(5000, 5000, 5100, 5100)});
    copy.SetHandle(last.Handle());
    copy.SetBlockHandle(WallHost::kFloor);
    RefileMemberOutlines(copy);
    EXPECT_EQ(firstX(outlinesMeeting(corner)), (std::vector<double>{540, 500}))
        << "a transaction's copy changes nothing";
    EXPECT_EQ(FloorClassIndexBuilds(), before + 1);
}

// A project opened drops every index: a floor of it may bear the id of a floor before, with as
// many entities and no change counted yet.
TEST_F(FloorClassIndex, AProjectOpenedStartsAfresh) {
    MovableMember& roof = Add("ZrdRoof", 0, 0, 1000, 1000);
    const sys::Bound2d over({4000, 0}, {5000, 100});
    EXPECT_TRUE(Indexed("ZrdRoof", over).empty());
    roof.box = sys::Bound2d({4000, 0}, {4500, 50}); // as a project read anew holds it
    ForgetFloorClassIndexes();
    EXPECT_EQ(Indexed("ZrdRoof", over).size(), 1u);
}

} // namespace
} // namespace durvane
