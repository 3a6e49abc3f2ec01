#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_column_index.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/common/tests/host_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace korvath {
namespace {

const sys::ClassDescriptor kColumn{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kBeam{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kBeamVariant{"ZrdFoucsVariant", &kBeam, nullptr};
const sys::ClassDescriptor kSlab{"Gravik", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kFooting{"ZrdFoot", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kRoof{"ZrdRoof", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kSecondaryWall{"CGGQiangGj", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kStripFooting{"ZrdShapeBasic", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kPileCap{"CCTSZ_GouJian", &sys::Entity::ClassDesc, nullptr};

sys::Bound2d Box(double x0, double y0, double x1, double y1)
{
    return sys::Bound2d(sys::Point2d{x0, y0}, sys::Point2d{x1, y1});
}

// Floors 5 (below), 10 (current) and 20 (above), and members placed on them.
class MemberQueries : public ::testing::Test {
protected:
    MemberQueries()
    {
        host.database.AddFloor(5, &below);
        host.database.AddFloor(20, &above);
        host.database.floorOrder = {5, 10, 20};
        host.floor.storeyHeight = 3000;
        above.storeyHeight = 4500;
    }

    testing::FakeMember* Place(testing::FakeFloor& floor, const sys::ClassDescriptor& kind, sys::Bound2d box)
    {
        members.push_back(std::make_unique<testing::FakeMember>(&kind, box));
        testing::FakeMember* member = members.back().get();
        host.database.AddObject(member);
        member->SetBlockId(&floor);
        floor.entities.push_back(member->Handle());
        return member;
    }

    static bool Holds(const BeamSupportList& list, const sys::Entity* entity)
    {
        return std::any_of(list.begin(), list.end(), [entity](const auto& s) { return s->entity == entity; });
    }

    testing::HostFixture host;
    testing::FakeFloor below;
    testing::FakeFloor above;
    std::vector<std::unique_ptr<testing::FakeMember>> members;
};

TEST_F(MemberQueries, BeamSupportsByExactNameWithinTheGrownBox)
{
    testing::FakeMember* beam = Place(host.floor, kBeam, Box(0, 0, 6000, 300));
    testing::FakeMember* near = Place(host.floor, kColumn, Box(-400, -200, 0, 400));
    testing::FakeMember* touching = Place(host.floor, kSlab, Box(8500, 0, 9000, 300));
    testing::FakeMember* far = Place(host.floor, kColumn, Box(8501, 0, 9000, 300));
    testing::FakeMember* variant = Place(host.floor, kBeamVariant, Box(0, 0, 100, 100));
    testing::FakeMember* otherBeam = Place(host.floor, kBeam, Box(3000, -3000, 3300, 0));
    testing::FakeMember* upstairs = Place(above, kColumn, Box(0, 0, 400, 400));
    testing::FakeMember* wall = Place(host.floor, kSecondaryWall, Box(0, 0, 100, 100));

    BeamSupportList supports;
    CollectBeamSupports(beam, nullptr, &supports, kSupportsCurrentFloor);
    EXPECT_FALSE(Holds(supports, beam)) << "a member is not its own support";
    EXPECT_TRUE(Holds(supports, near));
    EXPECT_TRUE(Holds(supports, touching)) << "touching the grown box at an edge counts";
    EXPECT_FALSE(Holds(supports, far));
    EXPECT_FALSE(Holds(supports, variant)) << "a derived class is not named";
    EXPECT_TRUE(Holds(supports, otherBeam));
    EXPECT_FALSE(Holds(supports, upstairs)) << "flag 1 looks at the current floor only";
    EXPECT_FALSE(Holds(supports, wall));
    ASSERT_EQ(supports.size(), 3u);
    EXPECT_EQ(supports[0]->elevationOffset, 3000);
    EXPECT_TRUE(supports[0]->sameFloor);

    supports.clear();
    CollectBeamSupports(beam, nullptr, &supports, kSupportsCurrentFloor | kSupportsFloorAbove | kSupportsSecondaryWalls);
    EXPECT_TRUE(Holds(supports, upstairs));
    EXPECT_TRUE(Holds(supports, wall));
    EXPECT_EQ(supports.back()->entity, upstairs);
    EXPECT_FALSE(supports.back()->sameFloor);
    EXPECT_EQ(host.database.begun, host.database.committed) << "every transaction begun is committed";

    supports.clear();
    CollectBeamSupports(nullptr, nullptr, &supports, kSupportsCurrentFloor | kSupportsFloorBelow);
    EXPECT_TRUE(Holds(supports, beam)) << "without a member nothing is excluded or boxed";
    EXPECT_TRUE(Holds(supports, far));

    supports.clear();
    beam->SetBox(sys::Bound2d());
    EXPECT_NO_THROW(CollectBeamSupports(beam, nullptr, &supports, kSupportsCurrentFloor));
    EXPECT_TRUE(supports.empty()) << "a member without a plan box has no supports";
}

TEST_F(MemberQueries, HeightFollowsTheMembersFloorUnlessAsked)
{
    host.database.currentFloor = 20;
    testing::FakeMember* beam = Place(host.floor, kBeam, Box(0, 0, 6000, 300));
    Place(above, kColumn, Box(0, 0, 400, 400));
    BeamSupportList supports;
    CollectBeamSupports(beam, nullptr, &supports, kSupportsCurrentFloor);
    ASSERT_EQ(supports.size(), 1u) << "the floors are the database's current floor's";
    EXPECT_EQ(supports[0]->elevationOffset, 3000);
    supports.clear();
    CollectBeamSupports(beam, nullptr, &supports, kSupportsCurrentFloor | kSupportsCurrentFloorHeight);
    EXPECT_EQ(supports[0]->elevationOffset, 4500);
}

TEST_F(MemberQueries, ColumnsOnAFootingAndRoofs)
{
    testing::FakeMember* footing = Place(host.floor, kFooting, Box(0, 0, 2000, 2000));
    BeamSupportList columns;
    CollectColumnsOnMember(footing, nullptr, &columns);
    EXPECT_TRUE(columns.empty()) << "no column module, no columns";

    testing::FakeMember* own = Place(host.floor, kColumn, Box(800, 800, 1200, 1200));
    testing::FakeMember* upper = Place(above, kColumn, Box(800, 800, 1200, 1200));
    Place(above, kColumn, Box(5000, 5000, 5400, 5400));
    CollectColumnsOnMember(footing, nullptr, &columns);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0]->entity, own);
    EXPECT_TRUE(columns[0]->sameFloor);
    EXPECT_EQ(columns[1]->entity, upper);
    EXPECT_FALSE(columns[1]->sameFloor);
    EXPECT_EQ(columns[1]->elevationOffset, 3000);

    testing::FakeMember* roof1 = Place(host.floor, kRoof, Box(0, 0, 1, 1));
    testing::FakeMember* roof2 = Place(host.floor, kRoof, Box(0, 0, 1, 1));
    roof2->SetLayer(3);
    std::vector<sys::Entity*> roofs;
    CollectCurrentFloorRoofs(nullptr, &roofs);
    EXPECT_EQ(roofs, (std::vector<sys::Entity*>{roof1, roof2}));
    host.document.currentLayer = 3;
    roofs.clear();
    CollectCurrentFloorRoofs(nullptr, &roofs);
    EXPECT_EQ(roofs, (std::vector<sys::Entity*>{roof2}));
}

// In a calculation batch the columns come from the batch's index: the same columns in the same
// order as the walk of the floor gives, each column measured once for the whole batch rather
// than once for every footing that asks; once the batch ends, a moved column is found where it
// now stands.
TEST_F(MemberQueries, ColumnsOnFootingsInABatchAsTheWalkFindsThem)
{
    std::vector<testing::FakeMember*> footings;
    for (int i = 0; i < 6; ++i) footings.push_back(Place(host.floor, kFooting, Box(i * 3000, 0, i * 3000 + 2000, 2000)));
    // Inside, touching the edge, touching a corner, across two footings, beside all, on the floor above.
    Place(host.floor, kColumn, Box(800, 800, 1200, 1200));
    Place(host.floor, kColumn, Box(2000, 500, 2400, 900));
    Place(host.floor, kColumn, Box(5000, 2000, 5300, 2300));
    Place(host.floor, kColumn, Box(7500, 900, 9500, 1100));
    testing::FakeMember* beside = Place(host.floor, kColumn, Box(800, 2001, 1200, 2400));
    Place(above, kColumn, Box(12800, 800, 13200, 1200));
    Place(host.floor, kBeam, Box(0, 0, 20000, 300));

    const auto found = [&](testing::FakeMember* footing) {
        BeamSupportList columns;
        CollectColumnsOnMember(footing, nullptr, &columns);
        std::vector<std::pair<const sys::Entity*, bool>> out;
        for (const auto& c : columns) out.emplace_back(c->entity, c->sameFloor);
        FreeBeamSupports(columns);
        return out;
    };
    std::vector<std::vector<std::pair<const sys::Entity*, bool>>> walked;
    for (testing::FakeMember* footing : footings) walked.push_back(found(footing));
    ASSERT_EQ(walked[0].size(), 2u);
    ASSERT_EQ(walked[2].size(), 1u);
    ASSERT_EQ(walked[4].size(), 1u);
    EXPECT_FALSE(walked[4][0].second) << "the column above stands on the footing too";

    BeginColumnIndexBatch();
    const int measuredBefore = host.editor.measured;
    for (std::size_t i = 0; i < footings.size(); ++i) EXPECT_EQ(found(footings[i]), walked[i]) << "footing " << i;
    // A walk measures the six columns of the two floors for each of the six footings (36).
    EXPECT_EQ(host.editor.measured - measuredBefore, 6) << "each column measured once in the batch";
    EndColumnIndexBatch();

    beside->SetBox(Box(800, 1900, 1200, 2400));
    EXPECT_EQ(found(footings[0]).size(), 3u) << "after the batch the floor is walked again";
}

// A strip footing in a batch asks for the beams and strip footings and for the footings and pile
// caps that meet it; the batch's index answers both as the walk of its floor does: the same
// members in the floor's order, the asking footing left out, a member 1 mm beside the box and a
// member of another list or floor not taken.
TEST_F(MemberQueries, MembersMeetingStripFootingsInABatchAsTheWalkFindsThem)
{
    std::vector<testing::FakeMember*> strips;
    for (int i = 0; i < 4; ++i) strips.push_back(Place(host.floor, kStripFooting, Box(i * 6000, 0, i * 6000 + 6000, 800)));
    strips.push_back(Place(host.floor, kStripFooting, Box(5600, -6000, 6400, 0)));
    Place(host.floor, kBeam, Box(0, 200, 24000, 500));
    Place(host.floor, kBeam, Box(12000, 801, 18000, 1100)); // 1 mm beside the strips
    Place(host.floor, kFooting, Box(-1000, -1000, 1000, 1000));
    Place(host.floor, kPileCap, Box(17000, 800, 19000, 2800)); // touching an edge
    Place(host.floor, kPileCap, Box(30000, 0, 32000, 2000));
    Place(host.floor, kColumn, Box(6000, 0, 6400, 400));
    Place(above, kBeam, Box(0, 0, 24000, 800));

    using Found = std::vector<std::pair<const sys::Entity*, bool>>;
    const auto found = [&](testing::FakeMember* strip) {
        std::pair<Found, Found> out;
        BeamSupportList along, carriers;
        CollectBeamsAndStripFootings(strip, nullptr, &along);
        CollectFootingsAndPileCaps(strip, nullptr, &carriers);
        for (const auto& c : along) out.first.emplace_back(c->entity, c->sameFloor);
        for (const auto& c : carriers) out.second.emplace_back(c->entity, c->sameFloor);
        FreeBeamSupports(along);
        FreeBeamSupports(carriers);
        return out;
    };
    std::vector<std::pair<Found, Found>> walked;
    for (testing::FakeMember* strip : strips) walked.push_back(found(strip));
    // The first strip: the second and the cross strip (touching its end) and the long beam; the
    // footing under its start. The third: its two neighbours and the long beam, not the beam
    // beside it, and the cap touching its edge, which the fourth meets too.
    ASSERT_EQ(walked[0].first.size(), 3u);
    ASSERT_EQ(walked[0].second.size(), 1u);
    ASSERT_EQ(walked[1].first.size(), 4u);
    ASSERT_TRUE(walked[1].second.empty());
    ASSERT_EQ(walked[2].first.size(), 3u);
    ASSERT_EQ(walked[2].second.size(), 1u);
    ASSERT_EQ(walked[3].second.size(), 1u);
    ASSERT_EQ(walked[4].first.size(), 2u);

    BeginColumnIndexBatch();
    const int measuredBefore = host.editor.measured;
    for (std::size_t i = 0; i < strips.size(); ++i) EXPECT_EQ(found(strips[i]), walked[i]) << "strip " << i;
    // Seven beams and strip footings and three footings and caps on the floor, each measured once.
    EXPECT_EQ(host.editor.measured - measuredBefore, 10) << "each member measured once in the batch";
    EndColumnIndexBatch();
}

TEST_F(MemberQueries, CollectByKindsAndInBox)
{
    testing::FakeMember* beam = Place(host.floor, kBeam, Box(0, 0, 100, 100));
    testing::FakeMember* variant = Place(host.floor, kBeamVariant, Box(100, 100, 200, 200));
    Place(host.floor, kColumn, Box(0, 0, 10, 10));

    const sys::ClassDescriptor* both[] = {&kBeamVariant, &kBeam};
    std::vector<sys::Entity*> found;
    CollectEntitiesOfKinds(both, nullptr, &found, false);
    EXPECT_EQ(found, (std::vector<sys::Entity*>{beam, variant, variant})) << "a kind of both is listed twice";

    found.clear();
    const sys::Bound2d box = Box(200, 200, 500, 500);
    CollectEntitiesInBox(both, nullptr, &box, &found, false);
    EXPECT_EQ(found, (std::vector<sys::Entity*>{variant})) << "touching at a corner meets the box";
    found.clear();
    CollectEntitiesInBox(both, nullptr, nullptr, &found, false);
    EXPECT_EQ(found, (std::vector<sys::Entity*>{beam, variant}));
}

// A writing copy lives as long as the transaction it was taken in: a collection that begins
// its own transaction hands out the stored entities, which outlive it, and takes writing
// copies only in the caller's transaction. An erased entry of the floor is passed over.
TEST_F(MemberQueries, EntitiesForWritingOutliveTheCollectionsOwnTransaction)
{
    host.database.copiesForWriting = true;
    testing::FakeMember* roof = Place(host.floor, kRoof, Box(0, 0, 100, 100));
    Place(host.floor, kBeam, Box(0, 0, 100, 100))->SetErased();
    testing::FakeMember* beam = Place(host.floor, kBeam, Box(0, 0, 100, 100));
    const char* const names[] = {"ZrdRoof", "ZrdFoucs"};
    const sys::ClassDescriptor* kinds[] = {&kRoof, &kBeam};
    const std::vector<sys::Entity*> stored{roof, beam};
    const std::vector<std::pair<const char*, std::function<void(sys::Transaction*, std::vector<sys::Entity*>*)>>>
        collections{
            {"by class", [&](sys::Transaction* t, auto* out) { CollectEntitiesByClass(true, names, t, out, nullptr, 10); }},
            {"in a box", [&](sys::Transaction* t, auto* out) { CollectEntitiesInBox(kinds, t, nullptr, out, true); }},
            {"of kinds", [&](sys::Transaction* t, auto* out) { CollectEntitiesOfKinds(kinds, t, out, true); }},
        };
    for (const auto& [what, collect] : collections) {
        SCOPED_TRACE(what);
        std::vector<sys::Entity*> found;
        collect(nullptr, &found);
        EXPECT_EQ(found, stored);
        EXPECT_EQ(host.database.begun, host.database.committed);

        found.clear();
        sys::Transaction* transaction = host.database.BeginTransaction();
        collect(transaction, &found);
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0], host.database.copies.at(roof->Handle()).get());
        EXPECT_EQ(found[1], host.database.copies.at(beam->Handle()).get());
        transaction->Commit();
    }
}

TEST_F(MemberQueries, AppendAndErase)
{
    testing::FakeMember made(&kBeam, Box(0, 0, 1, 1));
    const std::uint64_t id = AppendEntityToFloor(&made, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(made.Handle(), id);
    EXPECT_EQ(host.floor.entities.back(), id);
    EXPECT_EQ(host.database.begun, 1);
    EXPECT_EQ(host.database.committed, 1);

    EraseEntities(nullptr, 0, nullptr);
    EXPECT_EQ(host.database.begun, 1) << "a count of 0 does nothing";
    const std::uint64_t ids[] = {id, 999999};
    EraseEntities(ids, 2, nullptr);
    EXPECT_TRUE(made.IsErased());
    EXPECT_EQ(host.database.committed, 2);
}

} // namespace
} // namespace korvath
