// The user's added bars (面加筋, 底加筋) computing their groups over the floor's cached raft
// groups in the host's batch.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/raft_floor_caches.h"
#include "plugins/nostrel/calc/register_added_bars_calculation.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace nostrel {
namespace {

// The objects' ComputeRebar reaches the calculation handed over as the module does.
[[maybe_unused]] const bool addedBarsTestCalculationRegistered = (RegisterAddedBarsCalculation(), true);

using testing::MakeRaft;
using testing::Rectangle;

class AddedBars : public ::testing::Test {
protected:
    AddedBars() {
        ClearRaftCaches();
        ModuleRaftFloorCaches().stamp = 0;
    }
    ~AddedBars() override { ClearRaftCaches(); }

    template <class T> T* OnFloor(std::unique_ptr<T> member) {
        host.database.Store(member.get());
        host.floor.entities.push_back(member->Handle());
        member->SetBlockId(&host.floor);
        T* raw = member.get();
        owned.push_back(std::move(member));
        return raw;
    }
    // Bars along x from x0 to x1, spread in y from y0 to y1.
    ZrdAddRebar* Field(int layerCode, const wchar_t* spec, double x0, double y0, double x1, double y1) {
        auto o = std::make_unique<ZrdAddRebar>();
        o->SetKindFromLayerCode(layerCode);
        o->spec.AssignText(spec);
        o->barDir = {1, 0, 0};
        o->spreadDir = {0, 1, 0};
        o->firstStart = {x0, y0, 0};
        o->lastStart = {x0, y1, 0};
        o->firstLength = o->lastLength = static_cast<std::uint32_t>(x1 - x0);
        return OnFloor(std::move(o));
    }

    testing::StoringHost host;
    std::vector<std::unique_ptr<sys::HandledObject>> owned;
};

TEST_F(AddedBars, ABottomFieldOverOneRaftIsOneChainAndOneGroupOverEveryBar) {
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 1000));
    ZrdAddRebar* field = Field(22, L"C12@200", 1000, 1000, 5000, 3000);
    ASSERT_EQ(field->RebarKind(), 12);
    field->ComputeRebar(nullptr, nullptr, nullptr, 4242);
    ASSERT_EQ(field->groups.size(), 1u);
    EXPECT_EQ(field->groups[0].flags & 0x07, 0);
    EXPECT_EQ(field->groups[0].rangeFirst, 0);
    EXPECT_EQ(field->groups[0].rangeLast, 0);
    // The bars keep to the field's outline: they begin and end on its lines.
    EXPECT_EQ(field->groups[0].startExt, 0);
    EXPECT_EQ(field->groups[0].endExt, 0);
    EXPECT_TRUE(CachedContext(ModuleRaftFloorCaches().groups[0]).barChains.empty()) << "emptied for the next";
}

TEST_F(AddedBars, TwoDiametersGiveTwoGroupsPerChainAndOtherKindsKeepTheirs) {
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 1000));
    ZrdAddRebar* field = Field(21, L"C12/14@200", 1000, 1000, 5000, 3000);
    ASSERT_EQ(field->RebarKind(), 11);
    field->ComputeRebar(nullptr, nullptr, nullptr, 4243);
    ASSERT_EQ(field->groups.size(), 2u);
    EXPECT_EQ(field->groups[1].flags & 0x04, 0x04) << "the second from the chain's second bar";
    EXPECT_EQ(field->groups[1].rangeFirst, 1);
    ZrdAddRebar* computed = Field(2, L"C12@200", 1000, 1000, 5000, 3000);
    computed->groups.resize(3);
    computed->ComputeRebar(nullptr, nullptr, nullptr, 4243);
    EXPECT_EQ(computed->groups.size(), 3u);
}

TEST_F(AddedBars, TwoDiametersCountEachBarOnceWithItsOwnDiameter) {
    // Hand working (22G101 spacing count): the field spreads over 3000 - 1000 = 2000 at 200,
    // n = 2000 / 200 + 1 = 11 bars. Alternating C12/14: positions 0, 2, .. 10 are C12,
    // ceil(11 / 2) = 6 bars; positions 1, 3, .. 9 are C14, floor(11 / 2) = 5 bars.
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 1000));
    ZrdAddRebar* field = Field(22, L"C12/14@200", 1000, 1000, 5000, 3000);
    field->ComputeRebar(nullptr, nullptr, nullptr, 4244);
    ASSERT_EQ(field->groups.size(), 2u);
    ASSERT_EQ(field->BarCount(), 11);
    std::uint16_t multiplier = 0;
    sys::GradeDiameter d0, d1;
    field->groups[0].GetGradeDiameter(&d0);
    field->groups[1].GetGradeDiameter(&d1);
    EXPECT_EQ(field->groups[0].GetCount(&multiplier, 0), 6);
    EXPECT_EQ(d0.DiameterInt(), 12);
    EXPECT_EQ(field->groups[1].GetCount(&multiplier, 0), 5);
    EXPECT_EQ(d1.DiameterInt(), 14);
}

TEST_F(AddedBars, TwoDiametersOverAPartOfTheFieldCountEachBarOnce) {
    // The raft ends at y = 2500, so the field's bars at y = 1000, 1200, .. 2400 lie on it:
    // (2400 - 1000) / 200 + 1 = 8 bars of the 11, positions 0 .. 7. C12 at 0, 2, 4, 6 = 4 bars,
    // C14 at 1, 3, 5, 7 = 4 bars; the three bars off the raft are not laid.
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 2500), 1000));
    ZrdAddRebar* field = Field(22, L"C12/14@200", 1000, 1000, 5000, 3000);
    field->ComputeRebar(nullptr, nullptr, nullptr, 4245);
    int c12 = 0, c14 = 0;
    for (const ZrdAddRebar::ChildRebar& g : field->groups) {
        std::uint16_t multiplier = 0;
        sys::GradeDiameter d;
        g.GetGradeDiameter(&d);
        (d.DiameterInt() == 12 ? c12 : c14) += g.GetCount(&multiplier, 0);
    }
    EXPECT_EQ(c12, 4);
    EXPECT_EQ(c14, 4);
}

TEST_F(AddedBars, TwoFieldsOfOneBatchScanTheFloorOnce) {
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 1000));
    ZrdAddRebar* a = Field(22, L"C12@200", 1000, 1000, 5000, 3000);
    ZrdAddRebar* b = Field(21, L"C12@200", 1000, 1000, 5000, 3000);
    const int before = ModuleRaftFloorCaches().scans;
    a->ComputeRebar(nullptr, nullptr, nullptr, 5000);
    b->ComputeRebar(nullptr, nullptr, nullptr, 5000);
    EXPECT_EQ(ModuleRaftFloorCaches().scans, before + 1);
    EXPECT_EQ(a->groups.size(), 1u);
    EXPECT_EQ(b->groups.size(), 1u);
    b->ComputeRebar(nullptr, nullptr, nullptr, 5001);
    EXPECT_EQ(ModuleRaftFloorCaches().scans, before + 2) << "the next batch scans again";
}

TEST_F(AddedBars, APieceOnTheFacesUnder30MillimetresLongGivesNoBar) {
    // Between the side covers of 40 the raft's bottom face is its width less 80 long.
    for (const auto& [width, groups] : {std::pair{109, 0u}, std::pair{110, 1u}}) {
        ClearRaftCaches();
        host.floor.entities.clear();
        OnFloor(MakeRaft(Rectangle(0, 0, width, 4000), 1000));
        // A corner of the field must lie in the raft for the raft to be found.
        ZrdAddRebar* field = Field(22, L"C12@200", 20, 1000, width - 20, 3000);
        field->ComputeRebar(nullptr, nullptr, nullptr, 6000 + width);
        EXPECT_EQ(field->groups.size(), groups) << width;
    }
}

TEST_F(AddedBars, AFieldOverNoRaftOrWithoutASpecEndsWithoutGroups) {
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 1000));
    ZrdAddRebar* away = Field(22, L"C12@200", 10000, 1000, 12000, 3000);
    away->groups.resize(1);
    away->ComputeRebar(nullptr, nullptr, nullptr, 4244);
    EXPECT_TRUE(away->groups.empty());
    ZrdAddRebar* blank = Field(22, L"", 1000, 1000, 5000, 3000);
    blank->ComputeRebar(nullptr, nullptr, nullptr, 4244);
    EXPECT_TRUE(blank->groups.empty());
}

TEST_F(AddedBars, AFieldReachingOutOfTheRaftIsCutAtTheRaftsEdge) {
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 1000));
    ZrdAddRebar* field = Field(22, L"C12@200", 3000, 1000, 9000, 3000);
    field->ComputeRebar(nullptr, nullptr, nullptr, 4245);
    ASSERT_FALSE(field->groups.empty());
    // The bars start on the field's line and end at the raft's edge less the cover, well
    // before the field's end.
    EXPECT_EQ(field->groups[0].startExt, 0);
    EXPECT_LT(field->groups[0].endExt, -2000);
}

} // namespace
} // namespace nostrel
