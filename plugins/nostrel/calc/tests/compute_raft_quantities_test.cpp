// The calculation driver over a batch: which ids it clears, which old raft bars it erases,
// the footprints of the other modules' members (stand-ins by class name), the pier mode from
// the beam module's "xzdmodel", and the bars it adds.
#include <cmath>
#include <cstring>
#include <map>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/compute_raft_quantities.h"
#include "plugins/nostrel/calc/raft_floor_caches.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/entry/nostrel_module.h"
#include "plugins/nostrel/raft/raft_owner_list.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/calculation_batch_record.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

using testing::MakeRaft;
using testing::Rectangle;
using Polylines = std::vector<std::vector<sys::PolyVertex>>;

// Another module's member of a given class name answering the queries it is given.
class StubMember final : public sys::Entity {
public:
    explicit StubMember(const char* name) : descriptor_{name, &sys::HandledObject::ClassDesc, nullptr} {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 3:
            if (!box) return false;
            *static_cast<sys::Bound3d*>(out) = *box;
            return true;
        case 4:
        case 16:
            if (key != outlineKey || outlines.empty()) return false;
            *static_cast<Polylines*>(out) = outlines;
            return true;
        case 12: {
            auto* io = static_cast<std::int32_t*>(out);
            const int span = io[0];
            if (span < 0 || span >= static_cast<int>(spanLevels.size())) return false;
            io[0] = spanLevels[static_cast<std::size_t>(span)].first;
            io[1] = spanLevels[static_cast<std::size_t>(span)].second;
            return true;
        }
        default: {
            auto it = ints.find(key);
            if (it == ints.end()) return false;
            std::memcpy(out, &it->second, sizeof(std::int32_t));
            return true;
        }
        }
    }
    std::optional<sys::Bound3d> box;
    int outlineKey = 4;
    Polylines outlines;
    std::vector<std::pair<std::int32_t, std::int32_t>> spanLevels; // top, bottom
    std::map<int, std::int32_t> ints;

private:
    sys::ClassDescriptor descriptor_;
};

Polylines Square(double x0, double y0, double x1, double y1) {
    std::vector<sys::PolyVertex> p;
    for (const sys::Point2d& v : Rectangle(x0, y0, x1, y1))
        p.emplace_back(v);
    return {p};
}

class CalculationDriver : public ::testing::Test {
protected:
    testing::StoringHost host;
    korvath::testing::FakeFloor above;
    std::vector<std::unique_ptr<sys::HandledObject>> owned;

    void TearDown() override { ForgetKorvathVariables(); }

    // A member stored and placed on the current floor; its id.
    template <class T>
    std::uint64_t OnFloor(std::unique_ptr<T> member, korvath::testing::FakeFloor* floor = nullptr) {
        const std::uint64_t id = host.database.Store(member.get());
        (floor != nullptr ? floor : &host.floor)->entities.push_back(id);
        owned.push_back(std::move(member));
        return id;
    }
    void Run(std::vector<std::uint64_t>& ids) {
        sys::CalculationBatchRecord batch;
        batch.transaction = &host.database;
        batch.members = &ids;
        ComputeRaftQuantities(&batch);
    }
    // The kinds of the bars added for a raft with a pit of the given layers (code, notation).
    std::map<int, int> PitRaftKinds(const std::vector<std::pair<int, const wchar_t*>>& layers) {
        const std::uint64_t id = OnFloor(MakeRaft(Rectangle(0, 0, 10000, 8000), 1000));
        auto pit = std::make_unique<ZrdCatch>();
        pit->AppendVertices(Rectangle(2000, 2000, 4000, 3000));
        pit->slopeAngle = 45;
        pit->depth = 1500;
        for (auto [code, text] : layers) {
            RebarLayerSpec layer;
            layer.code = static_cast<std::uint8_t>(code);
            layer.spec = sys::RebarAltSpacingSpec::FromText(text);
            pit->rebarLayers.push_back(layer);
        }
        std::vector<std::uint64_t> ids = {id, OnFloor(std::move(pit))};
        Run(ids);
        std::map<int, int> kinds;
        for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>())
            ++kinds[o->RebarKind()];
        RaftOwnerList().clear();
        return kinds;
    }
    std::unique_ptr<ZrdAddRebar> OldBars(double x, double y) {
        auto old = std::make_unique<ZrdAddRebar>();
        old->SetKindFromLayerCode(2);
        old->firstStart = {x, y, 0};
        old->lastStart = {x, y + 400, 0};
        old->barDir = {1, 0, 0};
        old->spreadDir = {0, 1, 0};
        old->firstLength = old->lastLength = 1000;
        old->spec.AssignText(L"C12@200");
        return old;
    }
};

TEST_F(CalculationDriver, ABatchWithoutRaftMembersKeepsItsIdsAndErasesNothing) {
    const std::uint64_t old = OnFloor(OldBars(100, 100));
    std::vector<std::uint64_t> ids = {old + 100, 42};
    Run(ids);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{old + 100, 42}));
    EXPECT_FALSE(host.database.GetObject(old)->IsErased());
    EXPECT_TRUE(host.database.Added<ZrdAddRebar>().empty());
}

TEST_F(CalculationDriver, ALockedRaftLeavesTheListAndKeepsTheBarsOverIt) {
    auto raft = MakeRaft(Rectangle(0, 0, 3000, 3000), 1000);
    raft->SetLocked(true);
    const std::uint64_t id = OnFloor(std::move(raft));
    const std::uint64_t old = OnFloor(OldBars(1000, 1000));
    auto added = std::make_unique<ZrdAddRebar>();
    added->SetKindFromLayerCode(21); // the user's 面加筋
    const std::uint64_t addedId = OnFloor(std::move(added));
    std::vector<std::uint64_t> ids = {id, addedId};
    Run(ids);
    EXPECT_EQ(ids[0], 0u);
    EXPECT_EQ(ids[1], addedId);
    EXPECT_FALSE(host.database.GetObject(old)->IsErased());
    EXPECT_TRUE(host.database.Added<ZrdAddRebar>().empty());
}

TEST_F(CalculationDriver, ARaftWithAPitAndAPierComputesAndEachRemembersItsRaft) {
    const std::uint64_t id = OnFloor(MakeRaft(Rectangle(0, 0, 10000, 8000), 1000));
    auto pit = std::make_unique<ZrdCatch>();
    pit->AppendVertices(Rectangle(2000, 2000, 4000, 3000));
    pit->slopeAngle = 45;
    pit->depth = 1500;
    auto pier = std::make_unique<ZrdZD>();
    pier->insertPoint = {7000, 5000};
    const std::uint64_t pitId = OnFloor(std::move(pit));
    const std::uint64_t pierId = OnFloor(std::move(pier));
    // A pair left from an earlier run does not survive the next one.
    RaftOwnerList().emplace_back(99, 98);
    std::vector<std::uint64_t> ids = {id, pitId, pierId};
    Run(ids);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{0, 0, 0}));
    std::map<int, int> kinds;
    for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>())
        ++kinds[o->RebarKind()];
    EXPECT_GT(kinds[0], 0) << "the raft's top bars";
    EXPECT_GT(kinds[9], 0) << "the pier's bottom bars (柱墩底筋)";
    EXPECT_EQ(RaftOwnerList(),
              (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{pierId, id}, {pitId, id}}));
    RaftOwnerList().clear();
}

// A pier without bars of its own takes the bottom bars of the raft that holds it for its X
// and Y bars, and through them for its horizontal bars (no S layer) and its radial bars (no
// F layer, the thicker of X and Y); the notation texts then keep the lent direction as the
// pier's own.
TEST_F(CalculationDriver, APierWithoutItsOwnBarsLaysThoseOfItsRaft) {
    auto raft = MakeRaft(Rectangle(0, 0, 10000, 8000), 1000);
    raft->bottomBarsX.AssignText(L"C14@150");
    raft->bottomBarsY.AssignText(L"C16@200");
    const std::uint64_t id = OnFloor(std::move(raft));
    auto owned = std::make_unique<ZrdZD>();
    owned->rebarLayers.clear();
    ZrdZD* pier = owned.get();
    const std::uint64_t pierId = OnFloor(std::move(owned));
    RaftOwnerList().clear();
    RaftOwnerList().emplace_back(pierId, id);
    const auto text = [pier](int code) {
        wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
        pier->ResolvedSpec(code).Format(buffer, true);
        return std::wstring(buffer);
    };
    struct Case {
        int code;
        const wchar_t* bars;
    };
    for (const Case c : {Case{16, L"C14@150"}, Case{17, L"C16@200"}, Case{18, L"C14@150"}, Case{19, L"C16@200"},
                         Case{14, L"C16@200"}, Case{15, L"C16@200"}})
        EXPECT_EQ(text(c.code), c.bars) << c.code;
    pier->SetBarsFromText(L"C18@200", 16);
    ASSERT_EQ(pier->rebarLayers.size(), 2u);
    EXPECT_EQ(pier->rebarLayers[1].code, 2);
    EXPECT_EQ(text(17), L"C16@200");
    RaftOwnerList().clear();
    EXPECT_EQ(text(17), L"C16@200") << "now the pier's own";
}

// The added objects of kind 8 (柱墩放射筋).
std::vector<ZrdAddRebar*> RadialObjects(testing::StoringHost& host) {
    std::vector<ZrdAddRebar*> out;
    for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>())
        if (o->RebarKind() == ZrdAddRebar::kRadialBars) out.push_back(o);
    return out;
}

// A 3000 x 3000 pier from (7000, 4000) whose slopes overhang by the given run on a drop of
// 350, radial bars C12@150 (layer F).
std::unique_ptr<ZrdZD> RadialPier(int overhang) {
    auto pier = std::make_unique<ZrdZD>();
    pier->insertPoint = {7000, 4000};
    pier->depth = 350;
    pier->SetAllSlopeWidths(overhang);
    RebarLayerSpec radial;
    radial.code = 8;
    radial.spec = sys::RebarAltSpacingSpec::FromText(L"C12@150");
    pier->rebarLayers.push_back(radial);
    return pier;
}

TEST_F(CalculationDriver, EachSlopeOfARadialPierGetsAFanAtBothEndsAndOneBarAlongIt) {
    const std::uint64_t id = OnFloor(MakeRaft(Rectangle(0, 0, 12000, 10000), 1000));
    std::vector<std::uint64_t> ids = {id, OnFloor(RadialPier(350))};
    Run(ids);
    const std::vector<ZrdAddRebar*> radial = RadialObjects(host);
    // Four slopes, each one bar along it (Y bit) and two fans.
    ASSERT_EQ(radial.size(), 12u);
    int singles = 0;
    for (const ZrdAddRebar* o : radial) {
        EXPECT_EQ(o->GetSpec().Spacing(), 150);
        if (!o->IsXDirection()) {
            ++singles;
            EXPECT_EQ(o->defaultGroup.rangeFirst, 1);
            continue;
        }
        // Overhang 350 at spacing 150: w 400, n 3, step 133, two bars; they start 50 and 25
        // from the bottom corner.
        EXPECT_EQ(o->defaultGroup.rangeFirst, 2);
        EXPECT_EQ(o->firstLength, 25u);
        // The pier's bar zone lies a bottom cover (40) above its bottom (1650 + 40 = 1690) and
        // reaches the raft's zone (2040): still 350 high at 45°. Their ends, 266 and 133 from
        // the upper corner there, run on up to 50 below the bar zone's top (2910): the last
        // bar's end 25 + (133 − 25) × (2910 − 1690) / 350 = 401 from the corner.
        EXPECT_EQ(o->lastLength, 401u);
        EXPECT_DOUBLE_EQ(o->firstStart.z, 1690);
        EXPECT_DOUBLE_EQ(o->lastStart.z, 2910);
        EXPECT_EQ(o->defaultGroup.flags, ZrdAddRebar::ChildRebar::kExplicitRange);
        EXPECT_EQ(o->memberLabel, L"柱墩-1+");
        // The bottom end hooks in under the pier ("下弯钩" 300).
        ASSERT_EQ(o->defaultGroup.startLegs.segments.size(), 1u);
        EXPECT_EQ(o->defaultGroup.startLegs.segments.front().length, 300);
    }
    EXPECT_EQ(singles, 4);
    RaftOwnerList().clear();
}

TEST_F(CalculationDriver, WithoutATopHookARadialBarThatEndsBelowTheRaftTopHasNoTopLeg) {
    auto pier = RadialPier(350);
    pier->radialTopHook = L"0"; // and no anchorage length from the project
    std::vector<std::uint64_t> ids = {OnFloor(MakeRaft(Rectangle(0, 0, 12000, 10000), 1000)),
                                      OnFloor(std::move(pier))};
    Run(ids);
    const std::vector<ZrdAddRebar*> radial = RadialObjects(host);
    ASSERT_EQ(radial.size(), 12u);
    for (const ZrdAddRebar* o : radial) {
        EXPECT_DOUBLE_EQ(o->lastStart.z, 2040) << "the bar ends at the raft's bar zone, a cover above its bottom";
        EXPECT_TRUE(o->defaultGroup.endLegs.segments.empty());
    }
    RaftOwnerList().clear();
}

TEST_F(CalculationDriver, APiersHookBendsItsBottomBarsWhereTheyMeetTheRaftOnTheirWayUp) {
    for (const wchar_t* hook : {L"0", L"500"}) {
        host.database.copies.clear();
        auto pier = RadialPier(350);
        pier->hook = hook;
        std::vector<std::uint64_t> ids = {OnFloor(MakeRaft(Rectangle(0, 0, 12000, 10000), 1000)),
                                          OnFloor(std::move(pier))};
        Run(ids);
        int bottomBars = 0;
        for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>()) {
            if (o->RebarKind() != 9) continue; // 柱墩底筋
            ++bottomBars;
            for (const RaftBarEnd* legs : {&o->defaultGroup.startLegs, &o->defaultGroup.endLegs}) {
                if (hook[0] == L'0') {
                    // Up the slope by the anchorage alone.
                    EXPECT_EQ(legs->segments.size(), 1u);
                } else {
                    // Up the slope to the bar zone, then the pier's hook of 500.
                    ASSERT_EQ(legs->segments.size(), 2u);
                    EXPECT_EQ(legs->segments.back().length, 500);
                }
            }
        }
        EXPECT_GT(bottomBars, 0);
        RaftOwnerList().clear();
    }
}

TEST_F(CalculationDriver, APiersBottomBarsMoveInByTheMeshBarOnlyWhenItsHorizontalBarsAreOutside) {
    std::map<bool, std::uint32_t> lengths;
    for (const bool inside : {false, true}) {
        host.database.copies.clear();
        auto pier = RadialPier(350);
        pier->flags = inside ? ZrdZD::kHorizontalInside : 0;
        std::vector<std::uint64_t> ids = {OnFloor(MakeRaft(Rectangle(0, 0, 12000, 10000), 1000)),
                                          OnFloor(std::move(pier))};
        Run(ids);
        for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>())
            if (o->RebarKind() == 9 && o->IsXDirection()) lengths[inside] = std::max(lengths[inside], o->firstLength);
        RaftOwnerList().clear();
    }
    ASSERT_GT(lengths[true], 0u);
    // C18 mesh bars: each end 18 in from the 45° slope's plane, 18·√2 in plan.
    EXPECT_NEAR(static_cast<double>(lengths[true]) - lengths[false], 2 * 18 * std::sqrt(2.0), 1.5);
}

TEST_F(CalculationDriver, APierWhoseRadialSpacingReadsAs0LaysNoFanAndDividesByNothing) {
    // The record as a file brings it: the radial layer C12 with a spacing of 0.
    auto written = RadialPier(350);
    written->rebarLayers.back().spec.word &= 0xF000;
    sys::FileStream stream;
    written->Write(&stream);
    stream.Seek(0);
    auto pier = std::make_unique<ZrdZD>();
    pier->Read(&stream);
    ASSERT_EQ(pier->rebarLayers.back().spec.Spacing(), 0);
    std::vector<std::uint64_t> ids = {OnFloor(MakeRaft(Rectangle(0, 0, 12000, 10000), 1000)),
                                      OnFloor(std::move(pier))};
    Run(ids);
    EXPECT_TRUE(RadialObjects(host).empty());
    RaftOwnerList().clear();
}

TEST_F(CalculationDriver, NoRadialBarsInTheBeamModulesRadialModeOrWhenTheSpacingDoesNotFitTheSlopes) {
    {
        // 放射筋模式 ("xzdmodel" 1): the piers get their mesh bars only.
        korvath::testing::FakeApplication beam;
        sys::Variant one = sys::Variant::FromInt(1);
        beam.data["xzdmodel"] = &one;
        ReadKorvathVariables(&beam);
        std::vector<std::uint64_t> ids = {OnFloor(MakeRaft(Rectangle(0, 0, 12000, 8000), 1000)),
                                          OnFloor(RadialPier(350))};
        Run(ids);
        ForgetKorvathVariables();
        EXPECT_TRUE(RadialObjects(host).empty());
    }
    host.database.copies.clear();
    RaftOwnerList().clear();
    // A slope of 140 is not wider than the spacing less 10: the pier is not radial.
    std::vector<std::uint64_t> ids = {OnFloor(MakeRaft(Rectangle(20000, 0, 32000, 8000), 1000)),
                                      OnFloor([] {
                                          auto pier = RadialPier(140);
                                          pier->insertPoint = {27000, 4000};
                                          return pier;
                                      }())};
    Run(ids);
    EXPECT_TRUE(RadialObjects(host).empty());
    RaftOwnerList().clear();
}

TEST_F(CalculationDriver, APitWithItsOwnLayersLaysItsBottomAndMouthBars) {
    std::map<int, int> kinds = PitRaftKinds({{3, L"C12@150"}, {48, L"C14@200"}});
    EXPECT_GT(kinds[3], 0) << "the pit's bottom bars (基坑底筋)";
    EXPECT_GT(kinds[4], 0) << "the pit's mouth bars (基坑坑口筋)";
    EXPECT_GT(kinds[0], 0) << "the raft's top bars";
}

TEST_F(CalculationDriver, APitWithoutLayersLaysTheRaftsBarsAsItsOwn) {
    std::map<int, int> kinds = PitRaftKinds({});
    EXPECT_GT(kinds[3], 0) << "the pit's bottom bars from the raft's bottom bars";
    EXPECT_GT(kinds[4], 0) << "the pit's mouth bars from the raft's top bars";
}

TEST_F(CalculationDriver, APitSetToSpaceByProjectionSpacesItsHorizontalBarsInPlanOnItsSlopes) {
    ZrdAddRebar probe;
    probe.SetKindFromLayerCode(12);
    const int horizontalKind = probe.RebarKind();
    std::map<bool, int> bars;
    std::map<bool, double> spans; // in plan, from each object's first bar to its last
    for (const bool byProjection : {false, true}) {
        host.database.copies.clear();
        const std::uint64_t id = OnFloor(MakeRaft(Rectangle(0, 0, 10000, 8000), 1000));
        auto pit = std::make_unique<ZrdCatch>();
        pit->AppendVertices(Rectangle(2000, 2000, 5000, 5000));
        pit->slopeAngle = 45;
        pit->depth = 1500;
        if (byProjection) pit->flags |= ZrdBase::kSpacingByProjection;
        for (auto [code, text] : {std::pair{3, L"C12@150"}, {4, L"C10@100"}}) {
            RebarLayerSpec layer;
            layer.code = static_cast<std::uint8_t>(code);
            layer.spec = sys::RebarAltSpacingSpec::FromText(text);
            pit->rebarLayers.push_back(layer);
        }
        std::vector<std::uint64_t> ids = {id, OnFloor(std::move(pit))};
        Run(ids);
        for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>())
            if (o->RebarKind() == horizontalKind) {
                bars[byProjection] += o->BarCount();
                const sys::Point3d across = o->lastStart - o->firstStart;
                spans[byProjection] += std::hypot(across.x, across.y);
            }
        RaftOwnerList().clear();
    }
    ASSERT_GT(bars[false], 0);
    // On 45 degree slopes a spacing in plan is √2 times one along the slope: fewer bars.
    EXPECT_LT(bars[true], bars[false]);
    EXPECT_NEAR(static_cast<double>(bars[false]) / bars[true], std::sqrt(2.0), 0.25);
    // Both reach as far up the slopes.
    EXPECT_NEAR(spans[true] / spans[false], 1.0, 0.1);
}

TEST_F(CalculationDriver, ARaftComputesItsLayersAndReplacesTheOldBarsOverIt) {
    const std::uint64_t id = OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 1000));
    const std::uint64_t over = OnFloor(OldBars(1000, 1000));
    const std::uint64_t beside = OnFloor(OldBars(9000, 1000));
    std::vector<std::uint64_t> ids = {id, over};
    Run(ids);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{0, 0}));
    EXPECT_TRUE(host.database.GetObject(over)->IsErased());
    EXPECT_FALSE(host.database.GetObject(beside)->IsErased());
    std::map<int, int> kinds;
    for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>()) {
        ++kinds[o->RebarKind() * 2 + (o->IsXDirection() ? 0 : 1)];
        EXPECT_FALSE(o->label.empty());
    }
    // Top and bottom in X and Y; no middle, side or U-bars are set on this raft.
    EXPECT_EQ(kinds, (std::map<int, int>{{0, 1}, {1, 1}, {4, 1}, {5, 1}}));
}

TEST_F(CalculationDriver, TieBarsStopWhereAMemberOfTheFloorAboveStartsInTheRaft) {
    auto raft = MakeRaft(Rectangle(0, 0, 6000, 4000), 1000);
    raft->tieBar = sys::GradeDiameter(3, 8);
    raft->tieSpacingX = raft->tieSpacingY = 400;
    ZrdRaft* laid = raft.get();
    const std::uint64_t id = OnFloor(std::move(raft));
    std::vector<std::uint64_t> ids = {id};
    Run(ids);
    std::uint16_t multiplier = 0;
    int everywhere = 0;
    for (const auto& g : laid->tieBars)
        everywhere += g.GetCount(&multiplier, 0);
    ASSERT_GT(everywhere, 0);

    // A column of the floor above standing 200 into the raft over a quarter of it.
    korvath::testing::FakeFloor above;
    host.database.Floor(11, &above);
    host.database.nextFloor = 11;
    auto column = std::make_unique<StubMember>("CZhuGouJian");
    column->outlines = Square(0, 0, 3000, 2000);
    column->box = sys::Bound3d(sys::Point3d(0, 0, -200), sys::Point3d(3000, 2000, 3000));
    OnFloor(std::move(column), &above);
    ids = {id};
    Run(ids);
    int beside = 0;
    for (const auto& g : laid->tieBars)
        beside += g.GetCount(&multiplier, 0);
    EXPECT_GT(beside, 0);
    EXPECT_LT(beside, everywhere);
}

TEST_F(CalculationDriver, BarsLongerThanTheStockLengthGetJointsAtTheStockLength) {
    struct Case {
        int stock;
        bool joints;
    };
    for (const Case c : {Case{0, false}, Case{9000, true}}) {
        host.document.stockLength = c.stock;
        owned.clear();
        host.floor.entities.clear();
        host.database.copies.clear();
        const std::uint64_t id = OnFloor(MakeRaft(Rectangle(0, 0, 20000, 2000), 1000));
        std::vector<std::uint64_t> ids = {id};
        Run(ids);
        bool found = false;
        for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>()) {
            if (o->RebarKind() != 0 || !o->IsXDirection()) continue;
            found = true;
            const std::vector<ZrdAddRebar::ChildRebar>& groups = o->groups;
            const bool joints = groups.empty() ? !o->defaultGroup.joints.empty()
                                               : !groups[0].joints.empty() || !groups[1].joints.empty();
            EXPECT_EQ(joints, c.joints) << c.stock;
            if (!c.joints) continue;
            // Bars of one length: the first bar's cut (the whole stock length, less the leg at
            // the start) serves every bar of the object.
            ASSERT_TRUE(groups.empty());
            ASSERT_EQ(o->defaultGroup.startLegs.SegmentCount(), 1);
            EXPECT_EQ(o->defaultGroup.joints.front().position + o->defaultGroup.startLegs.segments[0].length,
                      9000);
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(CalculationDriver, TwoTouchingRaftsOfDifferentThicknessFormOneGroup) {
    const std::uint64_t thick = OnFloor(MakeRaft(Rectangle(0, 0, 4000, 3000), 1200));
    const std::uint64_t thin = OnFloor(MakeRaft(Rectangle(4000, 0, 8000, 3000), 600));
    std::vector<std::uint64_t> ids = {thick, thin};
    Run(ids);
    int top = 0, bottom = 0;
    for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>()) {
        if (!o->IsXDirection()) continue;
        if (o->RebarKind() == 0) ++top;
        if (o->RebarKind() == 2) {
            ++bottom;
            // Each bottom bar ends at the step between the two bottoms or at an edge with a leg.
            EXPECT_GT(o->defaultGroup.startLegs.SegmentCount() + o->defaultGroup.endLegs.SegmentCount(), 0);
        }
    }
    EXPECT_EQ(top, 1) << "the common top carries one run of top bars across both";
    EXPECT_EQ(bottom, 2) << "one bottom layer per raft";
}

TEST_F(CalculationDriver, ATopBarAtAStepDownToTheNeighbourKeepsTheSideCoverAndIsAnchored) {
    const std::uint64_t high = OnFloor(MakeRaft(Rectangle(0, 0, 4000, 3000), 1000));
    auto lowRaft = MakeRaft(Rectangle(4000, 0, 8000, 3000), 700);
    lowRaft->topOffset = -300; // the same bottom, a top 300 lower
    const std::uint64_t low = OnFloor(std::move(lowRaft));
    std::vector<std::uint64_t> ids = {high, low};
    Run(ids);
    const ZrdAddRebar* upper = nullptr;
    for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>())
        if (o->RebarKind() == 0 && o->IsXDirection() && std::fabs(o->firstStart.z - 2960) < 1e-6) upper = o;
    ASSERT_NE(upper, nullptr);
    // From the far edge's cover to the side cover before the step: 40 … 3960.
    EXPECT_EQ(upper->firstLength, 3920u);
    ASSERT_EQ(upper->defaultGroup.endLegs.SegmentCount(), 1);
    // Down the step (300) and on by the anchorage (35 × 12).
    EXPECT_EQ(upper->defaultGroup.endLegs.segments[0].length, 300 + 420);
}

TEST_F(CalculationDriver, APileCapThatCutsBottomBarsSplitsThem) {
    const std::uint64_t id = OnFloor(MakeRaft(Rectangle(0, 0, 10000, 3000), 1000));
    auto cap = std::make_unique<StubMember>("CCTSZ_GouJian");
    cap->box = sys::Bound3d(sys::Point3d(4000, -500, 1000), sys::Point3d(6000, 3500, 3000));
    cap->outlines = Square(4000, -500, 6000, 3500);
    cap->ints[1008] = 1; // 筏板底筋 断开
    OnFloor(std::move(cap));
    std::vector<std::uint64_t> ids = {id};
    Run(ids);
    int bottomX = 0, topX = 0;
    for (ZrdAddRebar* o : host.database.Added<ZrdAddRebar>()) {
        if (o->RebarKind() == 2 && o->IsXDirection()) ++bottomX;
        if (o->RebarKind() == 0 && o->IsXDirection()) ++topX;
    }
    EXPECT_EQ(bottomX, 2); // one object each side of the cap
    EXPECT_EQ(topX, 1);
}

TEST(FloorMembers, FootprintsOfCapsAndOfTheFloorAbove) {
    testing::StoringHost host;
    korvath::testing::FakeFloor above;
    host.database.Floor(11, &above);
    host.database.nextFloor = 11;
    StubMember cap("ZrdPile"), kl("ZrdFoucs"), jl("ZrdFoucs"), wall("CQiangGouJian");
    cap.box = sys::Bound3d(sys::Point3d(0, 0, 1500), sys::Point3d(1000, 1000, 3000));
    cap.outlines = Square(0, 0, 1000, 1000);
    cap.ints[1008] = 1;
    cap.ints[10008] = 1200;
    jl.ints[118] = 1;
    jl.ints[11] = 1;
    jl.outlines = Square(0, 2000, 5000, 2400);
    jl.spanLevels = {{3000, 2200}};
    kl.ints[11] = 2;
    kl.outlines = {Square(0, 0, 3000, 300)[0], Square(3000, 0, 6000, 300)[0]};
    kl.spanLevels = {{0, -600}, {0, -500}};
    wall.outlineKey = 16;
    wall.outlines = Square(0, 5000, 6000, 5200);
    wall.box = sys::Bound3d(sys::Point3d(0, 5000, 0), sys::Point3d(6000, 5200, 2800));
    StubMember klBelow("ZrdFoucs");
    klBelow.ints[11] = 1;
    klBelow.outlines = Square(0, 0, 1, 1);
    klBelow.spanLevels = {{0, -500}};
    for (StubMember* m : {&cap, &jl, &klBelow})
        host.floor.entities.push_back(host.database.Store(m));
    for (StubMember* m : {&kl, &wall})
        above.entities.push_back(host.database.Store(m));
    std::vector<FoundationShape> shapes;
    std::vector<MemberFootprint> current, next;
    FloorMemberCollector collector{&host.database, &shapes, &current, &next};
    CollectFloorMembers(collector, 10, &host.database, 0);
    CollectFloorMembers(collector, 11, nullptr, 3000);
    ASSERT_EQ(current.size(), 2u); // the cap and the foundation beam; the KL below is none
    EXPECT_EQ(current[0].cutsBottomBars, 1);
    EXPECT_EQ(current[0].cutsTopBars, 0);
    EXPECT_EQ(current[0].bottom, 1500);
    EXPECT_EQ(current[0].height, 1200);
    EXPECT_EQ(current[1].member, &jl);
    EXPECT_TRUE(current[1].HasNoFlags());
    EXPECT_EQ(current[1].bottom, 2200);
    EXPECT_EQ(current[1].height, 800);
    ASSERT_EQ(next.size(), 3u); // two KL spans and the wall
    EXPECT_EQ(next[0].bottom, -600 + 3000);
    EXPECT_EQ(next[0].height, 600);
    EXPECT_EQ(next[1].bottom, -500 + 3000);
    EXPECT_EQ(next[2].bottom, 3000);
    EXPECT_EQ(next[2].height, 2800);
}

TEST(PierMode, RadialBarsUnlessTheBeamModuleSaysOtherwise) {
    korvath::testing::FakeApplication app;
    ReadKorvathVariables(nullptr);
    EXPECT_TRUE(PierRadialBarsWanted()); // Korvath absent
    sys::Variant zero = sys::Variant::FromInt(0), one = sys::Variant::FromInt(1);
    app.data["xzdmodel"] = &zero;
    ReadKorvathVariables(&app);
    EXPECT_TRUE(PierRadialBarsWanted());
    app.data["xzdmodel"] = &one;
    ReadKorvathVariables(&app);
    EXPECT_FALSE(PierRadialBarsWanted());
    ForgetKorvathVariables();
}

TEST_F(CalculationDriver, AFailureReachesTheHostsBatch) {
    const std::uint64_t id = OnFloor(MakeRaft(Rectangle(0, 0, 3000, 3000), 1000));
    // A floor that cannot be opened for writing makes the transaction's floor lookup fail.
    host.database.objects.erase(10);
    host.database.currentFloor = 10;
    std::vector<std::uint64_t> ids = {id};
    sys::CalculationBatchRecord batch;
    batch.transaction = &host.database;
    batch.members = &ids;
    EXPECT_ANY_THROW(OnPluginMessage(10, &batch));
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

// The floor caches of the raft bar objects the user placed.
class FloorCaches : public CalculationDriver {
protected:
    void SetUp() override {
        ClearRaftCaches();
        ModuleRaftFloorCaches().stamp = 0;
    }
    void TearDown() override { ClearRaftCaches(); }
};

TEST_F(FloorCaches, TwoObjectsOfOneBatchScanTheFloorOnceAndANewBatchScansAgain) {
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 1000));
    OnFloor(MakeRaft(Rectangle(6000, 0, 9000, 4000), 1000));
    RaftFloorCaches& caches = ModuleRaftFloorCaches();
    const int before = caches.scans;
    ScanRaftFloor(10, 777);
    ScanRaftFloor(10, 777);
    EXPECT_EQ(caches.scans, before + 1);
    EXPECT_EQ(caches.shapes.size(), 2u);
    ASSERT_EQ(caches.groups.size(), 1u);
    RaftCalcContext& first = CachedContext(caches.groups[0]);
    EXPECT_EQ(&CachedContext(caches.groups[0]), &first);
    ScanRaftFloor(10, 778);
    EXPECT_EQ(caches.scans, before + 2);
    // Opening a project (code 4) empties them.
    ClearRaftCaches();
    EXPECT_TRUE(caches.shapes.empty());
    EXPECT_TRUE(caches.groups.empty());
    EXPECT_TRUE(caches.contexts.empty());
    // A batch begun at tick 0 never matches.
    ScanRaftFloor(10, 0);
    ScanRaftFloor(10, 0);
    EXPECT_EQ(caches.scans, before + 4);
}

TEST_F(FloorCaches, APileCapThatAnswersNoBoxIsSkippedAndTheScanGoesOn) {
    auto mute = std::make_unique<StubMember>("ZrdPile");
    mute->outlines = Square(0, 0, 1000, 1000);
    OnFloor(std::move(mute));
    auto cap = std::make_unique<StubMember>("ZrdPileCage");
    cap->box = sys::Bound3d(sys::Point3d(2000, 0, -1500), sys::Point3d(3000, 1000, 0));
    cap->outlines = Square(2000, 0, 3000, 1000);
    StubMember* kept = cap.get();
    OnFloor(std::move(cap));
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 1000));
    ScanRaftFloor(10, 900);
    RaftFloorCaches& caches = ModuleRaftFloorCaches();
    ASSERT_EQ(caches.footprints.size(), 1u);
    EXPECT_EQ(caches.footprints[0].member, kept);
    EXPECT_EQ(caches.groups.size(), 1u);
}

} // namespace
} // namespace nostrel
