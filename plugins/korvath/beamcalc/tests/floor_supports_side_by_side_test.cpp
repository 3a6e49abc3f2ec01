// CollectFloorSupportsSideBySide: the beams' records gathered on several threads come to the
// records CollectBeamSupports gathers on one, in its order.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/floor_supports_side_by_side.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::SupportMemberDouble;

// Floors 5 (below), 10 (current, 3 000 high) and 20 (above, 4 500 high), each of beams of one to
// three spans between columns, with a wall, a slab and a secondary wall among them, and a
// member of another module that carries the beam's class name.
class FloorSupportsSideBySide : public ::testing::Test {
protected:
    // The floors are stacked in height: the one below runs from -4000 to 0, the current one from 0
    // to 3000 and the one above from 3000 to 7500.
    FloorSupportsSideBySide() {
        host.database.AddFloor(5, &below);
        host.database.AddFloor(20, &above);
        host.database.floorOrder = {5, 10, 20};
        host.floor.storeyHeight = 3000;
        host.floor.bottomElevation = 0;
        below.bottomElevation = -4000;
        below.storeyHeight = 4000;
        above.bottomElevation = 3000;
        above.storeyHeight = 4500;
        // The current floor is filled first, so the first beam in members stands on floor 10; the
        // test of the caches picks its beam by that order.
        PlaceFloor(host.floor, 700);
        PlaceFloor(above, 300);
        PlaceFloor(below, 150);
    }

    // Hands the entity over to members, which owns it; the database gets a raw pointer and the
    // floor a handle. Both are taken before the move, as entity is null after it.
    void Place(testing::FakeFloor& floor, std::unique_ptr<sys::Entity> entity) {
        host.database.AddObject(entity.get());
        entity->SetBlockId(&floor);
        floor.entities.push_back(entity->Handle());
        members.push_back(std::move(entity));
    }

    // Lays one row per beam, 2000 apart in y: first its columns, then the beam, then, at every
    // 50th row, four other members. The tests expect a floor's first beam right after two columns,
    // so this order must stay. Row 0 has one span and two columns, row 1 two spans and three
    // columns, row 2 three and four, and row 3 starts over.
    void PlaceFloor(testing::FakeFloor& floor, int beams) {
        for (int i = 0; i < beams; ++i) {
            const double y = i * 2000.0;
            const int spans = 1 + i % 3;
            for (int c = 0; c <= spans; ++c) {
                auto column = std::make_unique<SupportMemberDouble>("CZhuGouJian");
                const double x = c * 6000.0;
                // Columns are 600 square and 6000 apart; the one at c 1 covers x 5700 to 6300, so
                // the spans below stop at 5700 and start again at 6300.
                column->outlines = MemberOutlineList{testing::Rectangle(x - 300, y - 300, x + 300, y + 300)};
                column->solid = sys::Bound3d(sys::Point3d(x - 300, y - 300, 0), sys::Point3d(x + 300, y + 300, 3000));
                column->flags[kColumnIsFrame] = c % 2 == 0;
                Place(floor, std::move(column));
            }
            auto beam = std::make_unique<ZrdFoucs>();
            // Widths of 200 to 350 and depths of 500 to 700 change on cycles of four and three, so
            // sections repeat after 12 rows. Row 5, for example, is 250 wide and 700 deep.
            beam->notation.Section.Set(200 + 50 * (i % 4), 500 + 100 * (i % 3));
            if (i % 5 == 0) beam->concreteGrade = 35;
            for (int s = 0; s < spans; ++s)
                beam->AppendSpan(BeamSpanModel(sys::Point2d(s * 6000.0 + 300, y), sys::Point2d((s + 1) * 6000.0 - 300, y)));
            Place(floor, std::move(beam));
            if (i % 50 == 0) {
                for (const char* name : {"CQiangGouJian", "Gravik", "CGGQiangGj", "ZrdFoucs"}) {
                    auto other = std::make_unique<SupportMemberDouble>(name);
                    other->outlines = MemberOutlineList{testing::Rectangle(0, y + 500, 6000, y + 700)};
                    other->solid = sys::Bound3d(sys::Point3d(0, y + 500, 0), sys::Point3d(6000, y + 700, 3000));
                    other->thickness = 200;
                    other->spanCount = 1;
                    other->spanLevels = {{3000, 2400}};
                    Place(floor, std::move(other));
                }
            }
        }
    }

    testing::HostFixture host;
    testing::FakeFloor below;
    testing::FakeFloor above;
    // Declared last, so it is destroyed first: the entities go while the floors and the database
    // that refer to them still exist.
    std::vector<std::unique_ptr<sys::Entity>> members;
};

// Exactly, where the points' own comparison allows a tolerance.
void ExpectFloorSupportsSamePoint(const sys::Point2d& got, const sys::Point2d& want) {
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
}

void ExpectFloorSupportsSamePoint(const sys::Point3d& got, const sys::Point3d& want) {
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
}

// Compares two separate records of the same member field by field. A failed ASSERT leaves this
// function but not the test that calls it, so the callers look at HasFailure afterwards.
void ExpectFloorSupportsSameRecord(const BeamSupport& got, const BeamSupport& want) {
    EXPECT_EQ(got.entity, want.entity);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.sameFloor, want.sameFloor);
    EXPECT_EQ(got.upperMember, want.upperMember);
    EXPECT_EQ(got.isRound, want.isRound);
    EXPECT_EQ(got.isFrameColumn, want.isFrameColumn);
    EXPECT_EQ(got.isFoundationSupport, want.isFoundationSupport);
    EXPECT_EQ(got.hasSteelSection, want.hasSteelSection);
    EXPECT_EQ(got.isInclined, want.isInclined);
    EXPECT_EQ(got.wallThickness, want.wallThickness);
    EXPECT_EQ(got.elevationOffset, want.elevationOffset);
    EXPECT_EQ(got.concreteGrade, want.concreteGrade);
    ExpectFloorSupportsSamePoint(got.box2d.min, want.box2d.min);
    ExpectFloorSupportsSamePoint(got.box2d.max, want.box2d.max);
    ExpectFloorSupportsSamePoint(got.box3d.min, want.box3d.min);
    ExpectFloorSupportsSamePoint(got.box3d.max, want.box3d.max);
    ASSERT_EQ(got.parts.size(), want.parts.size());
    for (std::size_t p = 0; p < got.parts.size(); ++p) {
        const SupportPart& a = got.parts[p];
        const SupportPart& b = want.parts[p];
        // A part points back to the record that holds it, so it is held against got itself;
        // b.support belongs to the other list. got has to be a reference to the record in its
        // list, as a copy would have another address.
        EXPECT_EQ(a.support, &got);
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        for (std::size_t v = 0; v < a.vertices.size(); ++v) ExpectFloorSupportsSamePoint(a.vertices[v], b.vertices[v]);
        EXPECT_EQ(a.arcRanges, b.arcRanges);
        EXPECT_EQ(a.vertexCount, b.vertexCount);
        EXPECT_EQ(a.index, b.index);
        EXPECT_EQ(a.top, b.top);
        EXPECT_EQ(a.bottom, b.bottom);
        ExpectFloorSupportsSamePoint(a.box.min, b.box.min);
        ExpectFloorSupportsSamePoint(a.box.max, b.box.max);
    }
}

TEST_F(FloorSupportsSideBySide, ThreadsGatherWhatOneThreadGathers) {
    const int kinds[] = {kSupportsCurrentFloor | kSupportsFloorAbove | kSupportsSecondaryWalls,
                         kSupportsCurrentFloor | kSupportsFloorAbove, kSupportsCurrentFloor | kSupportsFloorBelow,
                         kSupportsFloorAbove};
    for (const int flags : kinds) {
        BeamSupportList want;
        CollectBeamSupports(nullptr, nullptr, &want, flags);
        // Two empty lists would also be equal, so the size is checked first. The smallest choice,
        // the floor above alone, has 300 beams and 900 columns (100 rows each with two, three and
        // four).
        ASSERT_GT(want.size(), 1000u);
        for (const unsigned threads : {1u, 2u, 4u}) {
            SCOPED_TRACE(::testing::Message() << "flags " << flags << " on " << threads << " threads");
            BeamSupportList got;
            CollectFloorSupportsSideBySide(&got, flags, threads);
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                SCOPED_TRACE(::testing::Message() << "record " << i);
                ExpectFloorSupportsSameRecord(*got[i], *want[i]);
                // One shifted record would make those after it differ as well, so the test ends at
                // the first that fails, with its flags, threads and index in the trace.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

TEST_F(FloorSupportsSideBySide, ABeamsRecordIsItsSpansOnTheFloor) {
    BeamSupportList got;
    CollectFloorSupportsSideBySide(&got, kSupportsCurrentFloor | kSupportsFloorAbove, 4);
    // The current floor's first beam, after its two columns: one span from x 300 to 5 700 at
    // y 0, 200 wide and 500 deep, its top at its floor's 3 000 storey height (levels count
    // from the floor's bottom); so 2 500 to 3 000 and a plan box of (300, -100) to (5 700, 100).
    ASSERT_GT(got.size(), 2u);
    const BeamSupport& beam = *got[2];
    EXPECT_EQ(beam.kind, kSupportBeam);
    EXPECT_TRUE(beam.sameFloor);
    EXPECT_FALSE(beam.upperMember);
    EXPECT_EQ(beam.concreteGrade, 35u);
    ASSERT_EQ(beam.parts.size(), 1u);
    EXPECT_EQ(beam.parts[0].top, 3000);
    EXPECT_EQ(beam.parts[0].bottom, 2500);
    ExpectFloorSupportsSamePoint(beam.box2d.min, sys::Point2d(300, -100));
    ExpectFloorSupportsSamePoint(beam.box2d.max, sys::Point2d(5700, 100));
    // The floor above's records come after all of the current floor's, marked as standing on
    // it. Its first beam tops at that floor's 4 500 storey height, 500 deep, and is raised by
    // the current floor's 3 000: 7 000 to 7 500.
    std::size_t upper = 0;
    while (upper < got.size() && !got[upper]->upperMember) ++upper;
    // If no record is marked, upper has run to the end and this stops the test. Two columns come
    // before the floor's first beam, hence the + 2.
    ASSERT_LT(upper + 2, got.size());
    const BeamSupport& high = *got[upper + 2];
    EXPECT_EQ(high.kind, kSupportBeam);
    EXPECT_FALSE(high.sameFloor);
    EXPECT_EQ(high.parts[0].top, 7500);
    EXPECT_EQ(high.parts[0].bottom, 7000);
    // The loop above stopped at the first marked record; this shows that no unmarked one follows,
    // so the two floors are not mixed.
    for (std::size_t i = upper; i < got.size(); ++i) EXPECT_TRUE(got[i]->upperMember) << i;
}

TEST_F(FloorSupportsSideBySide, ABatchFloorsCachesOnThreadsAreItsCachesOnOne) {
    ZrdFoucs* first = nullptr;
    // typeid asks for the exact C++ type, so the double that merely bears the beam's class name is
    // passed over and the static_cast holds.
    for (const std::unique_ptr<sys::Entity>& member : members)
        if (first == nullptr && typeid(*member) == typeid(ZrdFoucs)) first = static_cast<ZrdFoucs*>(member.get());
    ASSERT_NE(first, nullptr);
    FloorCalcCaches want;
    PrepareFloorCalcCaches(want, first, &host.database, 10, true, 1);
    ASSERT_GT(want.supports.size(), 1000u);
    for (const unsigned threads : {2u, 4u}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        FloorCalcCaches got;
        PrepareFloorCalcCaches(got, first, &host.database, 10, true, threads);
        ASSERT_EQ(got.supports.size(), want.supports.size());
        for (std::size_t i = 0; i < got.supports.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "record " << i);
            ExpectFloorSupportsSameRecord(*got.supports[i], *want.supports[i]);
            if (::testing::Test::HasFailure()) return;
        }
        // The index is asked about the list in its own caches, as got and want hold separate
        // records.
        EXPECT_TRUE(got.index.Serves(got.supports));
        EXPECT_EQ(got.roofCount, want.roofCount);
    }
}

} // namespace
} // namespace korvath
