// The three caps' bars computed through a transaction into the current floor: stored sets,
// a cover of 0 taken from the project, a recompute replacing the sets, a locked cap keeping
// them, the rebar list and the copies' hand-out.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

// Stores serialised copies, as the database does, so the cap's own sets may be freed.
class CopyingTransaction final : public sys::Transaction {
public:
    explicit CopyingTransaction(korvath::testing::FakeDatabase& d) : database(d) {}
    korvath::testing::FakeDatabase& database;
    // Owns the copies, whose plain pointers the database is given, so the transaction must live as
    // long as sets are looked up.
    std::vector<std::unique_ptr<CCT_GangJin>> stored;

    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return database.GetObject(handle); }
    // Writes the object out and reads it back into a new set, so a field missing from the stored
    // form would be missing from the copy too.
    std::uint64_t AddObject(sys::HandledObject* object) override {
        sys::FileStream s;
        object->Write(&s);
        s.Seek(0);
        // The copy is a bar set whatever comes in, so this transaction suits only callers that add
        // bar sets.
        auto copy = std::make_unique<CCT_GangJin>();
        copy->Read(&s);
        const std::uint64_t handle = database.AddObject(copy.get());
        // The database gives the handle to the copy; the caller's object has to be told
        // separately.
        object->SetHandle(handle);
        // Moving the unique_ptr leaves the set at its address, so the database's pointer still
        // holds.
        stored.push_back(std::move(copy));
        return handle;
    }
    // AddObject has already stored everything, so a forgotten commit would not show in these
    // tests.
    void Commit() override {}
};

// Records handles in the order they arrive, so tests can check order as well as number; sets
// passed by pointer are dropped.
class Collected final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// Two partitions split at x: 1 to the left, 2 from the split on; the list shows `selected`.
class TwoHalves final : public sys::PartitionObj {
public:
    TwoHalves(double split, std::int32_t selected) : split_(split), selected_(selected) {}
    std::int32_t Selected() const override { return selected_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override { return point->x < split_ ? 1 : 2; }

private:
    double split_;
    std::int32_t selected_;
};

class CapRebar : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    // Declared after host because it refers to host.database: members are built in this order and
    // destroyed in reverse.
    CopyingTransaction transaction{host.database};
    // The project cover that a cap with a cover of 0 takes over.
    void SetUp() override { host.document.covers[0] = 40; }
    // Null once the handle's set has been removed. The cast is unchecked, so id must name a bar
    // set.
    const CCT_GangJin* Set(std::uint64_t id) {
        return static_cast<const CCT_GangJin*>(host.database.GetObject(id));
    }
};

TEST_F(CapRebar, AThreePileCapStoresItsStripsInTheFloor) {
    CCTSZ_GouJian cap{CT_SZ_Data()};
    cap.SetBlockHandle(10);
    cap.ComputeRebar(&transaction, nullptr, nullptr, 0);
    // The project's cover is written back into the cap, not just used for the calculation.
    EXPECT_EQ(cap.bottomCover, 40u);
    ASSERT_FALSE(cap.bottomBarIds.empty());
    ASSERT_FALSE(cap.distributionBarIds.empty());
    // The floor and the rebar list both take the bottom bars first and the distribution bars after
    // them.
    std::vector<std::uint64_t> all = cap.bottomBarIds;
    all.insert(all.end(), cap.distributionBarIds.begin(), cap.distributionBarIds.end());
    EXPECT_EQ(host.floor.entities, all);
    int bars = 0;
    for (std::uint64_t id : cap.bottomBarIds) {
        ASSERT_NE(Set(id), nullptr);
        // Floor top less cap height plus cover: 2540.
        EXPECT_EQ(Set(id)->elevation, 3000 - 500 + 40);
        bars += Set(id)->BarCount();
    }
    EXPECT_EQ(bars, 18);
    Collected list;
    EXPECT_EQ(cap.CollectRebar(&list, 0, nullptr), static_cast<int>(all.size()));
    EXPECT_EQ(list.ids, all);

    // Copied, because the recompute below refills the cap's list. It must give as many sets under
    // new handles, with the old ones gone from the database.
    const std::vector<std::uint64_t> first = cap.bottomBarIds;
    cap.ComputeRebar(&transaction, nullptr, nullptr, 0);
    for (std::uint64_t id : first) EXPECT_EQ(host.database.GetObject(id), nullptr) << id;
    EXPECT_EQ(cap.bottomBarIds.size(), first.size());
    EXPECT_NE(cap.bottomBarIds, first);

    const std::vector<std::uint64_t> kept = cap.bottomBarIds;
    cap.SetLocked(true);
    cap.ComputeRebar(&transaction, nullptr, nullptr, 0);
    EXPECT_EQ(cap.bottomBarIds, kept);
    for (std::uint64_t id : kept) EXPECT_NE(host.database.GetObject(id), nullptr);

    std::vector<std::uint64_t> handedOut;
    const std::vector<std::uint64_t> keptDistribution = cap.distributionBarIds;
    // The cap is still locked: the lock holds back ComputeRebar but not ClearRebar.
    cap.ClearRebar(&handedOut);
    EXPECT_EQ(handedOut.size(), kept.size() + keptDistribution.size());
    EXPECT_TRUE(cap.bottomBarIds.empty());
}

TEST_F(CapRebar, AnOwnCoverRaisesTheBars) {
    CCTSZ_GouJian cap{CT_SZ_Data()};
    cap.SetBlockHandle(10);
    cap.bottomCover = 50;
    cap.ComputeRebar(&transaction, nullptr, nullptr, 0);
    ASSERT_FALSE(cap.bottomBarIds.empty());
    // The cap's own 50 wins over the project's 40: 3000 - 500 + 50 = 2550.
    EXPECT_EQ(Set(cap.bottomBarIds[0])->elevation, 3000 - 450);
}

TEST_F(CapRebar, HexagonalAndIrregularCapsStoreTheirSets) {
    CCTLBX_GouJian hexagon{CT_LBX_Data()};
    hexagon.SetBlockHandle(10);
    // Replaces the 40 from SetUp and has to come before the bars are computed.
    host.document.covers[0] = 100;
    hexagon.ComputeRebar(&transaction, nullptr, nullptr, 0);
    EXPECT_EQ(hexagon.bottomCover, 100u);
    EXPECT_EQ(hexagon.rebarIds.size(), 5u);
    ASSERT_FALSE(hexagon.rebarIds.empty());
    EXPECT_EQ(Set(hexagon.rebarIds.back())->BarCount(), 7);

    CCTYX_GouJian irregular;
    irregular.data.outline = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    irregular.SetBlockHandle(10);
    irregular.ComputeRebar(&transaction, nullptr, nullptr, 0);
    EXPECT_EQ(irregular.bottomCover, 100u);
    EXPECT_EQ(irregular.rebarIds.size(), 4u); // bottom and top, X and Y
    Collected list;
    irregular.CollectRebar(&list, 0, nullptr);
    EXPECT_EQ(list.ids, irregular.rebarIds);
    irregular.locked = 1;
    const auto kept = irregular.rebarIds;
    irregular.ComputeRebar(&transaction, nullptr, nullptr, 0);
    EXPECT_EQ(irregular.rebarIds, kept);
}

TEST_F(CapRebar, AListByPartitionTakesTheCapsWhoseCentroidItsPartitionHolds) {
    CCTSZ_GouJian threePile{CT_SZ_Data()};
    CCTLBX_GouJian hexagon{CT_LBX_Data()};
    // Far to the right, so that a split at 5000 parts these two caps from the irregular one.
    threePile.position = hexagon.position = sys::Point2d(10000, 0);
    CCTYX_GouJian irregular; // its centroid at (1500, 1000), its first vertex at the origin
    irregular.data.outline = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    // The three pointers differ in type, so the list's element type has to be spelled out.
    for (sys::ZrRebarOwner* cap : std::initializer_list<sys::ZrRebarOwner*>{&threePile, &hexagon, &irregular}) {
        cap->SetBlockHandle(10);
        cap->ComputeRebar(&transaction, nullptr, nullptr, 0);
    }
    const std::size_t threePileSets = threePile.bottomBarIds.size() + threePile.distributionBarIds.size();
    // With no sets at all, every count below would be 0 and the cases would prove nothing.
    ASSERT_GT(threePileSets, 0u);
    ASSERT_FALSE(hexagon.rebarIds.empty());
    ASSERT_FALSE(irregular.rebarIds.empty());

    // A split at 1400 leaves the irregular cap's first vertex (x = 0) in partition 1 but its
    // centroid (x = 1500) in 2, so listing it under 2 shows that the centroid decides; at 1600 the
    // centroid falls in 1. A selection of 0 lists every cap, and 3, which holds no point, lists
    // none.
    struct Case {
        double split;
        std::int32_t selected;
        bool threePile, hexagon, irregular;
    } cases[] = {
        {5000, 2, true, true, false},  {5000, 1, false, false, true}, {5000, 0, true, true, true},
        {1400, 2, true, true, true},   {1600, 2, true, true, false},  {1600, 1, false, false, true},
        {20000, 3, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.split << " " << c.selected);
        const TwoHalves partition(c.split, c.selected);
        Collected a, b, d;
        EXPECT_EQ(threePile.CollectRebarIn(&a, &partition), c.threePile ? static_cast<int>(threePileSets) : 0);
        EXPECT_EQ(hexagon.CollectRebarIn(&b, &partition), c.hexagon ? static_cast<int>(hexagon.rebarIds.size()) : 0);
        EXPECT_EQ(irregular.CollectRebarIn(&d, &partition), c.irregular ? static_cast<int>(irregular.rebarIds.size()) : 0);
        EXPECT_EQ(d.ids.empty(), !c.irregular);
    }
    Collected all;
    // Without a partition nothing is filtered out.
    EXPECT_EQ(irregular.CollectRebarIn(&all, nullptr), static_cast<int>(irregular.rebarIds.size()));
    EXPECT_EQ(all.ids, irregular.rebarIds);
    CCTYX_GouJian none; // no outline: no centroid to place
    // Borrowed handles, so that the 0 below comes from the missing outline and not from an empty
    // list.
    none.rebarIds = irregular.rebarIds;
    Collected nothing;
    // Partition 1 holds the origin, so a cap wrongly placed there for want of a centroid would be
    // listed.
    const TwoHalves anyPartition(5000, 1);
    EXPECT_EQ(none.CollectRebarIn(&nothing, &anyPartition), 0);
}

} // namespace
} // namespace haldric
