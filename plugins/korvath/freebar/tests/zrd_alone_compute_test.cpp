// The free bar's calculation: the bar entity it leaves, where its bars lie, and which of the
// rebar list's partitions takes it.
#include "plugins/korvath/freebar/zrd_alone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/freebar/zrd_rebar_alone.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace korvath {
namespace {

// A transaction that stores copies, as the host's does, in the fixture's database.
class CopyingTransaction final : public sys::Transaction {
public:
    explicit CopyingTransaction(testing::FakeDatabase& database) : database_(database) {}
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return database_.GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override
    {
        if (object == nullptr) return 0;
        copies_.emplace_back(object->Clone(nullptr));
        const std::uint64_t handle = database_.AddObject(copies_.back().get());
        object->SetHandle(handle);
        return handle;
    }
    void Commit() override {}

private:
    testing::FakeDatabase& database_;
    std::vector<std::unique_ptr<sys::HandledObject>> copies_;
};

// The list's partition: part 1 holds the one point given, every other point lies in part 2.
class OnePointPartition final : public sys::PartitionObj {
public:
    OnePointPartition(sys::Point2d inside, std::int32_t selected) : inside_(inside), selected_(selected) {}
    std::int32_t Selected() const override { return selected_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override
    {
        return point->x == inside_.x && point->y == inside_.y ? 1 : 2;
    }

private:
    sys::Point2d inside_;
    std::int32_t selected_;
};

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

const ZrdRebarAlone* BarOf(testing::HostFixture& host, const ZrdAlone& member)
{
    return static_cast<const ZrdRebarAlone*>(host.database.GetObject(member.rebarId));
}

TEST(ZrdAloneCompute, ACountBarRunsFromTheDrawnStartTwoCoversShortOfTheEnd)
{
    testing::HostFixture host; // storey height 3000
    CopyingTransaction transaction(host.database);
    ZrdAlone member;
    ASSERT_TRUE(member.SetSpec(L"6C25", true));
    member.SetFromPoints({{0, 0}, {2000, 0}});
    member.SetCoverAndStart(25, -1);
    member.SetTopOffset(-50);
    member.ComputeRebar(&transaction, nullptr, nullptr, 0);
    const ZrdRebarAlone* bar = BarOf(host, member);
    ASSERT_NE(bar, nullptr);
    // Drawn 2000 long with 25 cover: the bar keeps the drawn start and is 2000 - 2*25 = 1950
    // long; its height is the storey's 3000 less the top offset's 50 = 2950.
    EXPECT_EQ(bar->base, (sys::Point3d{0, 0, 2950}));
    EXPECT_EQ(bar->vector, (sys::Point2d{1950, 0}));
    EXPECT_FALSE(bar->IsSpacingForm());
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bar->GetCount(&multiplier, 0), 6);
    EXPECT_EQ(bar->OwnerId(), member.Handle());
}

TEST(ZrdAloneCompute, SpacedBarsLieOneCoverInsideAndOneStartDistanceIntoThePlacementLine)
{
    testing::HostFixture host;
    CopyingTransaction transaction(host.database);
    ZrdAlone member;
    ASSERT_TRUE(member.SetSpec(L"C8@200", true));
    // The first placement pick lies right of the bar, so the line runs from (500,-100) up to
    // the second pick's projection (500,900).
    member.SetFromPoints({{0, 0}, {2000, 0}, {500, -100}, {700, 900}});
    member.SetCoverAndStart(25, 50);
    member.ComputeRebar(&transaction, nullptr, nullptr, 0);
    const ZrdRebarAlone* bar = BarOf(host, member);
    ASSERT_NE(bar, nullptr);
    // First bar: 25 in from the drawn start (x 25), 50 in from the line's end (y -100 + 50);
    // each bar 2000 - 2*25 = 1950 long. Width 1000 - 2*50 = 900 at 200: 900/200 = 4, the
    // remainder 100 is above 0.35*200 = 70, so 4 + 1 + 1 = 6 bars.
    EXPECT_EQ(bar->base, (sys::Point3d{25, -50, 3000}));
    EXPECT_EQ(bar->vector, (sys::Point2d{1950, 0}));
    EXPECT_TRUE(bar->IsSpacingForm());
    EXPECT_EQ(bar->Number(), 200);
    EXPECT_EQ(bar->Width(), 900);
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bar->GetCount(&multiplier, 0), 6);
    // Their middle: x 25 + 1950/2 = 1000, y -50 + 900/2 = 400.
    EXPECT_EQ(bar->MidPoint(), (sys::Point2d{1000, 400}));

    struct Case {
        std::int32_t selected;
        std::size_t taken;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 0}}) {
        const OnePointPartition partition({1000, 400}, c.selected);
        IdList list;
        EXPECT_EQ(member.CollectRebarIn(&list, &partition), static_cast<int>(c.taken)) << c.selected;
        EXPECT_EQ(list.ids.size(), c.taken) << c.selected;
    }
    IdList all;
    EXPECT_EQ(member.CollectRebar(&all, 0, nullptr), 1);
    EXPECT_EQ(all.ids, std::vector<std::uint64_t>{member.rebarId});

    // Computing again erases the bar entity of the last run.
    const std::uint64_t before = member.rebarId;
    member.ComputeRebar(&transaction, nullptr, nullptr, 0);
    EXPECT_NE(member.rebarId, before);
    EXPECT_EQ(host.database.GetObject(before), nullptr);
    EXPECT_NE(BarOf(host, member), nullptr);
}

} // namespace
} // namespace korvath
