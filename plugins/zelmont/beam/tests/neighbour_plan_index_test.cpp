// The plan index of a floor's members: a neighbour search through it finds what walking the
// whole floor finds, in the same order, and leaves out what lies far away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/neighbour_plan_index.h"
#include "plugins/zelmont/beam/tests/floor_fixture.h"

namespace zelmont {
namespace {

struct Found {
    const sys::Entity* entity;
    int kind;
    int index;
    bool operator==(const Found&) const = default;
};

std::vector<Found> Neighbours(sys::Entity* source, bool includeBeams) {
    ClearBeamFormNeighbours();
    CollectBeamFormNeighbours(source, 0, includeBeams);
    std::vector<Found> out;
    for (const auto& record : BeamFormNeighbours())
        out.push_back({record->entity, record->kind, record->index});
    ClearBeamFormNeighbours();
    return out;
}

// A floor of columns on a 6 m grid with beams between them, a wide column (100 m square, wider
// than the index's cells allow) far off to one side, and a column outside the grid's reach.
class NeighbourPlanIndexFloor : public ::testing::Test {
protected:
    void SetUp() override {
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                floor_.Column({i * 6000.0, j * 6000.0}, 30, 500);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 3; ++i) {
                beams_.push_back(floor_.Beam({i * 6000.0, j * 6000.0}, {(i + 1) * 6000.0, j * 6000.0}));
                beams_.push_back(floor_.Beam({j * 6000.0, i * 6000.0}, {j * 6000.0, (i + 1) * 6000.0}));
            }
        // Reaches from x = -100 500 to -500: only the searches around the members along x = 0
        // (their boxes grown by 500) meet it.
        wide_ = floor_.Column({-50500, 9000}, 30, 100000);
        floor_.Column({3e12, 0}, 30, 500);
        // A beam crossing the grid diagonally meets many members.
        beams_.push_back(floor_.Beam({-1000, -1000}, {19000, 19000}));
    }

    testing::FloorFixture floor_;
    std::vector<ZrdMBFouces*> beams_;
    sys::Entity* wide_ = nullptr;
};

TEST_F(NeighbourPlanIndexFloor, FindsWhatWalkingTheFloorFinds) {
    std::vector<std::vector<Found>> walked;
    for (bool beams : {true, false})
        for (ZrdMBFouces* beam : beams_)
            walked.push_back(Neighbours(beam, beams));
    ScopedNeighbourPlanIndex index(floor_.host.database, floor_.host.floor.Handle());
    ASSERT_NE(ActiveNeighbourPlanIndex(), nullptr);
    std::size_t n = 0;
    int wideFound = 0;
    for (bool beams : {true, false})
        for (ZrdMBFouces* beam : beams_) {
            const std::vector<Found> found = Neighbours(beam, beams);
            EXPECT_EQ(found, walked[n]) << "beam " << n % beams_.size() << (beams ? " with beams" : "");
            for (const Found& f : found)
                wideFound += f.entity == wide_ ? 1 : 0;
            ++n;
        }
    EXPECT_GT(wideFound, 0) << "the wide column is near the beams along x = 0";
}

TEST_F(NeighbourPlanIndexFloor, AnswersOnlyMembersNearTheBox) {
    const NeighbourPlanIndex index(floor_.host.database, floor_.host.floor.Handle(),
                                   &IsBeamFormNeighbourClass);
    // 16 columns, 24 beams, the diagonal beam, the wide column and the far one.
    EXPECT_EQ(index.MemberCount(), 43u);
    std::vector<sys::Entity*> found;
    // Around the column at (12 000, 12 000): it, the four beams meeting there and the diagonal.
    index.Find(sys::Bound2d({11900, 11900}, {12100, 12100}), found);
    EXPECT_EQ(found.size(), 6u);
    index.Find(sys::Bound2d({3e12 - 10, -10}, {3e12 + 10, 10}), found);
    EXPECT_EQ(found.size(), 1u);
    index.Find(sys::Bound2d({-50000, 9000}, {-49000, 9100}), found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], wide_);
    // In floor order.
    index.Find(sys::Bound2d({-1e13, -1e13}, {1e13, 1e13}), found);
    ASSERT_EQ(found.size(), 43u);
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_LT(found[i - 1]->Handle(), found[i]->Handle());
}

// Outside a scope, and on another floor than the scope's, the floor is walked.
TEST_F(NeighbourPlanIndexFloor, InForceOnlyOnItsFloorWhileItLives) {
    EXPECT_EQ(ActiveNeighbourPlanIndex(), nullptr);
    {
        ScopedNeighbourPlanIndex other(floor_.host.database, 99);
        const std::vector<Found> walked = Neighbours(beams_[0], true);
        EXPECT_FALSE(walked.empty());
        {
            ScopedNeighbourPlanIndex inner(floor_.host.database, floor_.host.floor.Handle());
            EXPECT_EQ(ActiveNeighbourPlanIndex()->FloorId(), floor_.host.floor.Handle());
        }
        EXPECT_EQ(ActiveNeighbourPlanIndex()->FloorId(), 99u);
    }
    EXPECT_EQ(ActiveNeighbourPlanIndex(), nullptr);
}

} // namespace
} // namespace zelmont
