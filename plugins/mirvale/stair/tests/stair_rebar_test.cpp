// A stair computes its bars assembly by assembly: one id group each, the supports of each
// flight taken from the next assembly or from the beam beyond the last flight, a locked stair
// left as it is.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/common/support_plan_index.h"
#include "plugins/mirvale/stair/catlt_fb_gang_jin.h"
#include "plugins/mirvale/stair/catlt_gang_jin.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "plugins/mirvale/stair/ctiban_zj.h"
#include "plugins/mirvale/stair/ctiliang_zj.h"
#include "plugins/mirvale/stair/tests/stair_rebar_project.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace mirvale {
namespace {

// A beam of one span over a square around a point, its top at 0 and 400 deep, of a width.
class Beam final : public sys::HandledObject {
public:
    // The width is independent of the outline: the square is 100 by 100 around the point whatever
    // width the beam reports.
    Beam(sys::Point2d at, double width) : at_(at), width_(width) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &desc_; }
    // The type behind out depends on the key, so each case casts to the struct or integer that
    // belongs to its query. An unknown key returns false and leaves out untouched.
    bool GetProperty(int key, void* out) const override {
        const sys::Point2d lo{at_.x - 50, at_.y - 50}, hi{at_.x + 50, at_.y + 50};
        switch (key) {
        case beam_query::kSpanCount:
            *static_cast<std::int32_t*>(out) = 1;
            return true;
        case beam_query::kSpanBox:
            *static_cast<beam_query::SpanBox*>(out)->box = sys::Bound2d(lo, hi);
            return true;
        case beam_query::kSpanOutline:
            *static_cast<beam_query::SpanOutline*>(out)->outline = {
                sys::PolyVertex({lo.x, lo.y}, 0), sys::PolyVertex({hi.x, lo.y}, 0), sys::PolyVertex({hi.x, hi.y}, 0),
                sys::PolyVertex({lo.x, hi.y}, 0)};
            return true;
        case beam_query::kSpanHeight:
            static_cast<beam_query::SpanHeight*>(out)->depth = 400;
            static_cast<beam_query::SpanHeight*>(out)->top = 0;
            return true;
        case beam_query::kSpanWidth:
            static_cast<beam_query::SpanWidth*>(out)->width = width_;
            return true;
        default:
            return false;
        }
    }

private:
    sys::ClassDescriptor desc_{"ZrdFoucs", &sys::HandledObject::ClassDesc, nullptr};
    sys::Point2d at_;
    double width_;
};

// Keeps ids in the order they are handed over, so a test can compare order as well as content.
// Bars passed as objects are dropped, so a collector that used that call would leave the list
// empty.
class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

class StairRebar : public ::testing::Test {
protected:
    // The stair is sized as a local first because Keep stores a clone: changes made to the local
    // afterwards would not reach the stair under test.
    StairRebar() {
        CMirvale_SP stair;
        stair.basePoint = {1000, 2000};
        stair.assemblies.resize(2);
        for (LT_ZZ& a : stair.assemblies) a.flight = std::make_unique<MirvaleData_AT>();
        stair.SetSize(2700, 6000);
        stair.DistributeHeight(3000);
        // Points at the database's copy, which has a handle of its own for the bars to name as
        // their owner. The database owns it, so the fixture must not delete it.
        stair_ = &database().Keep(stair);
    }
    testing::BarDatabase& database() { return project_.database(); }
    // The first bottom bar of assembly i: it starts 50 short of the far face of the lower
    // support and reaches half way over the upper one.
    const CATLT_GangJin* BottomBar(std::size_t i) {
        // Needs a ComputeRebar first, as at() throws when assembly i has no group. Platform bars
        // can carry 底筋 in their names too (TB1板底筋X@200), but the flight's bars come first in the
        // group, so the first match is the flight's. An assembly without a flight has no such bar
        // to measure.
        for (std::uint64_t id : stair_->rebarIds.at(i)) {
            const auto* bar = dynamic_cast<const CATLT_GangJin*>(database().GetObject(id));
            if (bar != nullptr && bar->name.find(L"底筋") != std::wstring::npos) return bar;
        }
        return nullptr;
    }
    // Solves the bar's start for the support width: with a support of 300 the bar starts at y = 50
    // - 300 = -250, and 50 - (-250) gives 300 back.
    double LowSupportOf(std::size_t i) { return 50 - BottomBar(i)->points.front().y; }
    // The bar ends half a support past the flight's length: for a support of 300 it ends 150
    // beyond, and twice that is 300.
    double HighSupportOf(std::size_t i) {
        return 2 * (BottomBar(i)->points.back().y - stair_->assemblies[i].flight->length);
    }
    // Where the last flight looks for the beam beyond it.
    sys::Point2d Probe() const {
        // Both calls work on the same matrix, the flight's placement within the stair first and
        // the stair's placement in the plan second. The order matters because a turn and a shift
        // do not commute. The point (10, -10) is in the last flight's own coordinates, just before
        // its low end at y = 0.
        sys::Matrix44 m;
        stair_->FlightTransform(1, m);
        stair_->StairTransform(m);
        return m.TransformPoint2d({10, -10});
    }

    // Declared before stair_ and built before the constructor's body runs, so the database is
    // ready when the stair is kept in it.
    testing::BarProject project_;
    CMirvale_SP* stair_ = nullptr;
};

TEST_F(StairRebar, EachAssemblyFillsItsOwnGroupTakingItsLowSupportFromTheNext) {
    // A width other than the usual 200 shows where each support comes from: 300 must turn up as
    // the low support of assembly 0 and the high support of assembly 1, while the low support of
    // assembly 1 stays at 200.
    stair_->assemblies[1].beams[0].width = 300;
    stair_->ComputeRebar(&database(), nullptr, nullptr, 0);
    ASSERT_EQ(stair_->rebarIds.size(), 2u);
    // The flight's bottom, two top and distribution bars, TL1's top bars, bottom bars and
    // stirrups, the platform's bottom and top bars each way, then TL2 to TL4 as TL1.
    EXPECT_EQ(stair_->rebarIds[0].size(), 4u + 3 + 4 + 3 * 3);
    EXPECT_EQ(stair_->rebarIds[1].size(), 4u + 3 + 4 + 3 * 3);
    // Index 7 is the first platform bar: four flight bars take 0 to 3 and TL1's three take 4 to 6.
    const auto* slabBar = dynamic_cast<const CTiBan_ZJ*>(database().GetObject(stair_->rebarIds[0][7]));
    ASSERT_NE(slabBar, nullptr) << "the platform's bars follow TL1's";
    EXPECT_EQ(slabBar->name, L"TB1板底筋X@200");
    const auto* beamBar = dynamic_cast<const CTiLiang_ZJ*>(database().GetObject(stair_->rebarIds[0][4]));
    ASSERT_NE(beamBar, nullptr) << "TL1's bars follow the flight's";
    EXPECT_EQ(beamBar->name, L"TL1上部筋");
    EXPECT_EQ(beamBar->kind, 0);
    ASSERT_EQ(beamBar->points.size(), 4u);
    // The document double gives beams a cover of 25, so the bar reaches 200 - 2 * 25 = 150 into
    // TL2.
    EXPECT_EQ(beamBar->points[1].x, stair_->TotalWidth() + 150) << "across the stair into TL2, 200 less two covers";
    EXPECT_EQ(stair_->FindTopLandingSupport(), 200) << "no beam beyond the last flight";
    EXPECT_NEAR(LowSupportOf(0), 300, 1e-3) << "TL1 of the next assembly";
    EXPECT_NEAR(LowSupportOf(1), 200, 1e-3);
    EXPECT_NEAR(HighSupportOf(1), 300, 0.01) << "its own TL1";
    for (std::size_t i = 0; i < 2; ++i)
        for (std::uint64_t id : stair_->rebarIds[i]) {
            // FlightOfRebar is the reverse of rebarIds: an id from group i has to lead back to
            // assembly i.
            EXPECT_EQ(stair_->FlightOfRebar(id), static_cast<int>(i));
            const auto* bar = dynamic_cast<const sys::ZrRebar*>(database().GetObject(id));
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->OwnerId(), stair_->Handle());
        }
    IdList listed;
    // Without partitions the whole stair is collected: 4 + 3 + 4 + 9 = 20 bars in each of two
    // groups.
    EXPECT_EQ(stair_->CollectRebar(&listed, 0, nullptr), 40);
    std::vector<std::uint64_t> all = stair_->rebarIds[0];
    all.insert(all.end(), stair_->rebarIds[1].begin(), stair_->rebarIds[1].end());
    EXPECT_EQ(listed.ids, all);
    // The floor double records the handle an entity has at the moment it is appended, so a bar
    // must be added to the database before it goes on the floor, or the id noted here would not
    // match.
    EXPECT_EQ(database().floor.entities, all);

    // With partitions split at x = 5000, the base point (1000, 2000) lies in the first: its
    // list holds the whole stair, the second's nothing of it.
    struct SplitAt5000 final : sys::PartitionObj {
        std::int32_t selected = 0;
        std::int32_t Selected() const override { return selected; }
        std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
        // The index returned here is what Selected() is matched against: x = 1000 gives 1, so
        // selecting 1 yields all 40 bars and selecting 2 yields none.
        std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 5000 ? 1 : 2; }
    } partitions;
    partitions.selected = 1;
    IdList first;
    EXPECT_EQ(stair_->CollectRebar(&first, 0, &partitions), 40);
    EXPECT_EQ(first.ids, all);
    partitions.selected = 2;
    IdList second;
    EXPECT_EQ(stair_->CollectRebar(&second, 0, &partitions), 0);
    EXPECT_TRUE(second.ids.empty());
}

TEST_F(StairRebar, AFlatTopBeamOfWidthZeroIsAnUpperSupportOf200) {
    // Taken literally, a width of 0 would end the bar level with the flight's length. The fallback
    // of 200 carries it 100 further.
    stair_->assemblies[0].beams[0].width = 0;
    stair_->ComputeRebar(&database(), nullptr, nullptr, 0);
    EXPECT_NEAR(HighSupportOf(0), 200, 0.01);
    EXPECT_NEAR(LowSupportOf(1), 200, 1e-3);
}

TEST_F(StairRebar, TheBeamBeyondTheLastFlightIsFoundHereOrOnTheFloorBelow) {
    // Centred on the probe so that the point falls inside its box. The width of 250 cannot be
    // mistaken for the 200 returned when no beam is found.
    Beam beam(Probe(), 250);
    database().others[99] = &beam;
    database().floor.entities = {99};
    EXPECT_EQ(stair_->FindTopLandingSupport(), 250);
    // With nothing on the current floor the search has to go on to the floor below, which the
    // database double names through PreviousFloorId.
    database().floor.entities.clear();
    database().below.entities = {99};
    EXPECT_EQ(stair_->FindTopLandingSupport(), 250) << "the floor below";
    stair_->ComputeRebar(&database(), nullptr, nullptr, 0);
    EXPECT_NEAR(LowSupportOf(1), 250, 1e-3);
    // The beam serves the last flight alone; assembly 0 still rests on TL1 of the next assembly.
    EXPECT_NEAR(LowSupportOf(0), 200, 1e-3);

    // Its box begins 500 - 50 = 450 away from the probe. It takes over handle 99, which the floor
    // below still lists, so the beam is looked at and rejected for its position.
    Beam far(sys::Point2d{Probe().x + 500, Probe().y}, 250);
    database().others[99] = &far;
    EXPECT_EQ(stair_->FindTopLandingSupport(), 200) << "a beam elsewhere";
}

TEST_F(StairRebar, InARunTheBeamsAreFoundThroughTheFloorsIndexAsByTheWalk) {
    Beam beam(Probe(), 250);
    // Listed ahead of the right beam and given a width of 330, so taking the first beam on the
    // floor without testing its position would show up at once.
    Beam other(sys::Point2d{Probe().x + 500, Probe().y}, 330);
    database().others[98] = &other;
    database().others[99] = &beam;
    database().below.entities = {98, 99};
    // Stamp 0 and a run's stamp must lead to the same beam.
    for (int stamp : {0, 41}) {
        stair_->ComputeRebar(&database(), nullptr, nullptr, stamp);
        EXPECT_NEAR(LowSupportOf(1), 250, 1e-3) << "the floor below's beam at the probe, stamp " << stamp;
    }
    // The list changes between runs, and the new stamp 42 is what makes the compute look again; a
    // result remembered from stamp 41 would still say 250.
    database().below.entities = {98};
    stair_->ComputeRebar(&database(), nullptr, nullptr, 42);
    EXPECT_NEAR(LowSupportOf(1), 200, 1e-3) << "a new run looks again";
    // Both beams are locals of this test, so the index is emptied before they go out of scope.
    ClearSupportIndex();
}

TEST_F(StairRebar, AComputeReplacesTheBarsALockedStairKeepsThem) {
    stair_->ComputeRebar(&database(), nullptr, nullptr, 0);
    const auto first = stair_->rebarIds;
    stair_->ComputeRebar(&database(), nullptr, nullptr, 0);
    ASSERT_EQ(stair_->rebarIds.size(), 2u);
    // The database double never hands out a handle twice, so a recomputed bar cannot share an id
    // with the one it replaces.
    EXPECT_NE(stair_->rebarIds, first);
    // Erased objects stay stored under their handles, which is why the old bars can still be
    // fetched and asked.
    for (const auto& group : first)
        for (std::uint64_t id : group) EXPECT_TRUE(database().GetObject(id)->IsErased());
    // Three bars of this class for each of the two flights. All() skips erased objects, so the
    // first compute's bars do not count.
    EXPECT_EQ(database().All<CATLT_GangJin>().size(), 6u);

    const auto second = stair_->rebarIds;
    stair_->locked = true;
    // The lock has to stop the compute before the clearing step: erasing first and then giving up
    // would leave the stair with no bars.
    stair_->ComputeRebar(&database(), nullptr, nullptr, 0);
    EXPECT_EQ(stair_->rebarIds, second);
    EXPECT_EQ(database().All<CATLT_GangJin>().size(), 6u);
}

TEST_F(StairRebar, AStairWithoutAssembliesOrAFlightComputesEmptyGroups) {
    // Losing the flight takes its four bars away and leaves 20 - 4 = 16.
    stair_->assemblies[1].flight.reset();
    stair_->ComputeRebar(&database(), nullptr, nullptr, 0);
    ASSERT_EQ(stair_->rebarIds.size(), 2u);
    EXPECT_EQ(stair_->rebarIds[1].size(), 4u * 3 + 4) << "the beams' and the platform's bars alone";
    // Removes the other 16 bars by different means: TL1 by an empty notation, the platform and TL2
    // to TL4 by a width of 0. For TL1 a width of 0 still counts as a support of 200.
    stair_->assemblies[1].beams[0].notation.clear();
    stair_->assemblies[1].platform.width = 0;
    for (int k = 1; k < 4; ++k) stair_->assemblies[1].beams[static_cast<std::size_t>(k)].width = 0;
    stair_->ComputeRebar(&database(), nullptr, nullptr, 0);
    ASSERT_EQ(stair_->rebarIds.size(), 2u);
    EXPECT_TRUE(stair_->rebarIds[1].empty()) << "the group is kept even when empty";
    stair_->assemblies.clear();
    stair_->ComputeRebar(&database(), nullptr, nullptr, 0);
    EXPECT_TRUE(stair_->rebarIds.empty());
    EXPECT_EQ(stair_->FindTopLandingSupport(), 200);
}

} // namespace
} // namespace mirvale
