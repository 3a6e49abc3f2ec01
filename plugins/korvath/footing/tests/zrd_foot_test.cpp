// The isolated footing entity: its record in every version, its queries, copy, comparison,
// transform, lock and the per-side reduction modes.
#include "plugins/korvath/footing/zrd_foot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "plugins/korvath/footingcalc/register_footing_calculations.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {

namespace {

// The footing's bars come from the module's calculation, handed over as the module does.
[[maybe_unused]] const bool zrdFootTestCalculationRegistered = (korvath::RegisterFootingCalculations(), true);

} // namespace
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes are copied out because the stream, and the buffer Data points into, end with this
// function.
Bytes Written(const ZrdFoot& foot) {
    sys::FileStream s;
    foot.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Writing leaves the stream at its end, so it must go back to 0 before reading. An exception from
// Read passes through to the caller, which the cut-short record below relies on.
void ReadInto(const Bytes& bytes, ZrdFoot* foot) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    foot->Read(&s);
}

// The bytes of an older record: version, then what that version holds before the ids.
Bytes OldRecord(int version, const FootingParams& params) {
    sys::FileStream s;
    // Version 3 gives the version, the lock byte, the ids and the parameters; version 1 has the
    // colour word in place of the lock byte. Version 2 alone has both.
    s.WriteByte(version);
    if (version >= 4) s.WriteByte(3);
    // Bit 0 is the lock and the bits above it hold the concrete grade: 0x01 | (35 << 1) is 71, a
    // locked footing of grade 35.
    if (version >= 2) s.WriteByte(0x01 | (35 << 1));
    if (version <= 2) s.WriteUInt32(0x123456);
    // One bar id follows, 77. The record then ends with the parameters, with nothing for cover or
    // reduction modes.
    s.WriteVarUInt(1);
    s.WriteUInt64(77);
    params.Write(s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

TEST(ZrdFoot, RecordRoundTrip) {
    testing::HostFixture host;
    ZrdFoot foot(FootingParams::ForKind(FootingBlock::kStepped));
    foot.cover = 50;
    // A side other than 0 is used, so a mode that lost its place within the packed value would
    // show up after reading.
    foot.SetReductionMode(2, kDoNotReduce);
    foot.rebarIds = {5, 6};
    foot.lockAndGrade = 0x01 | (30 << 1);
    foot.SetColor(sys::Color(0x123456));
    ZrdFoot read;
    ReadInto(Written(foot), &read);
    EXPECT_TRUE(read.params.Equals(foot.params));
    EXPECT_EQ(read.cover, 50);
    EXPECT_EQ(read.ReductionMode(2), kDoNotReduce);
    EXPECT_EQ(read.ReductionModeText(2), L"不缩减");
    EXPECT_EQ(read.rebarIds, foot.rebarIds);
    EXPECT_TRUE(read.IsLocked());
    EXPECT_EQ(read.GetColor().Rgb(), 0x123456u);
}

TEST(ZrdFoot, OlderRecords) {
    testing::HostFixture host;
    FootingParams params;
    params.name = L"J-3";
    // Despite its name, this footing is not read from a version 3 record. It is written in the
    // current form further down to supply the bytes that are cut short.
    ZrdFoot v3;
    v3.cover = 70;
    v3.reductionModes = 0x55;
    ZrdFoot fresh;
    ReadInto(OldRecord(3, params), &fresh);
    EXPECT_EQ(fresh.Layer(), 0) << "shown on every layer";
    EXPECT_EQ(fresh.lockAndGrade, 0x01 | (35 << 1));
    // Cover and reduction modes are absent from the old record and come out as 0.
    EXPECT_EQ(fresh.cover, 0);
    EXPECT_EQ(fresh.reductionModes, 0);
    EXPECT_EQ(fresh.params.name, L"J-3");
    EXPECT_EQ(fresh.rebarIds, std::vector<std::uint64_t>{77});
    EXPECT_EQ(fresh.GetColor().Value(), ZrdFoot().GetColor().Value()) << "the default colour";

    ZrdFoot v1;
    ReadInto(OldRecord(1, params), &v1);
    EXPECT_EQ(v1.lockAndGrade, 0) << "no lock byte before version 2";
    EXPECT_EQ(v1.params.name, L"J-3") << "the old colour word is skipped";

    // A record cut short leaves the footing as it was.
    Bytes cut = Written(v3);
    // Dropping the last 6 bytes makes Read run out of data. The cover must still be 90, not the 70
    // of the written footing, so Read may not change the target before the whole record has been
    // read.
    cut.resize(cut.size() - 6);
    ZrdFoot kept;
    kept.cover = 90;
    EXPECT_ANY_THROW(ReadInto(cut, &kept));
    EXPECT_EQ(kept.cover, 90);
}

TEST(ZrdFoot, QueriesOfLevelsAndGrades) {
    testing::HostFixture host;
    host.floor.bottomElevation = 0;
    host.floor.storeyHeight = 3000;
    host.floor.concreteGrades[1] = 35;
    FootingParams params = FootingParams::ForKind(FootingBlock::kStepped);
    params.topOffset = -500;
    params.tiers[0].height = 300;
    params.tiers[1].height = 250;
    ZrdFoot foot(params);
    // The key decides what the pointer must refer to: key 1 fills two integers, 1002 a single one,
    // and key 2 a box.
    std::int32_t levels[2] = {};
    ASSERT_TRUE(foot.GetProperty(1, levels));
    // The top is 0 + 3000 - 500 = 2500, measured from the top of the storey; the bottom lies below
    // both tiers, 2500 - 300 - 250 = 1950.
    EXPECT_EQ(levels[0], 2500);
    EXPECT_EQ(levels[1], 1950);

    std::int32_t grade = 0;
    ASSERT_TRUE(foot.GetProperty(1002, &grade));
    EXPECT_EQ(grade, 35) << "grade 0 takes the floor's foundation grade";
    EXPECT_EQ(foot.ConcreteGradeText(), L"默认[C35]");
    // The lock bit stays clear and the grade becomes 30. A grade of its own is shown plainly,
    // without the default wording and brackets used for the floor's grade.
    foot.lockAndGrade = 30 << 1;
    EXPECT_EQ(foot.ConcreteGradeText(), L"C30");
    EXPECT_TRUE(foot.GetProperty(1001, &grade));
    // An unknown key is answered with false rather than an exception.
    EXPECT_FALSE(foot.GetProperty(5, &grade));

    sys::Bound2d box;
    ASSERT_TRUE(foot.GetProperty(2, &box));
    EXPECT_DOUBLE_EQ(box.max.x, 1400);
}

TEST(ZrdFoot, CopyCompareTransformAndLock) {
    testing::HostFixture host;
    ZrdFoot foot;
    foot.rebarIds = {9};
    foot.cover = 60;
    // With no target given, Clone allocates the copy and the caller must delete it. A target that
    // is not a footing makes it throw, as the plain entity below shows.
    sys::HandledObject* copy = foot.Clone(nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(foot.IsEqual(copy));
    delete copy;
    sys::Entity other;
    EXPECT_ANY_THROW(foot.Clone(&other));

    // Turning the length direction to point down and left keeps a negative angle.
    sys::Matrix44 turn;
    // Row 0 of the matrix is where the x axis ends up. At 225 degrees both its components are
    // negative, and the angle is stored as 1.25 pi - 2 pi = -0.75 pi.
    const double a = std::numbers::pi * 1.25;
    turn.m[0][0] = std::cos(a);
    turn.m[0][1] = std::sin(a);
    turn.m[1][0] = -std::sin(a);
    turn.m[1][1] = std::cos(a);
    foot.TransformBy(turn);
    EXPECT_NEAR(foot.params.rotation, -0.75 * std::numbers::pi, 1e-9);
    EXPECT_TRUE(foot.solidDirty);

    // Setting the state the footing already has also returns true.
    EXPECT_TRUE(foot.SetLocked(false));
    EXPECT_TRUE(foot.SetLocked(true));
    EXPECT_TRUE(foot.IsLocked());
    std::vector<std::uint64_t> handed;
    // The footing is locked at this point and still gives up its bars: the lock does not hold back
    // ClearRebar. The ids are handed to the caller before the footing's own list is emptied.
    foot.ClearRebar(&handed);
    EXPECT_EQ(handed, std::vector<std::uint64_t>{9});
    EXPECT_TRUE(foot.rebarIds.empty());
}

TEST(ZrdFoot, ReductionModesPerSide) {
    ZrdFoot foot;
    foot.SetReductionMode(0, kReduce);
    foot.SetReductionMode(3, kDoNotReduce);
    EXPECT_EQ(foot.ReductionMode(0), kReduce);
    // A side that was never set reads as automatic, which is the zero value of its bits.
    EXPECT_EQ(foot.ReductionMode(1), kReduceAutomatic);
    EXPECT_EQ(foot.ReductionMode(3), kDoNotReduce);
    // Each side takes two bits, at twice its index: side 0 holds 1 in bits 0 and 1, side 3 holds 2
    // in bits 6 and 7, together 0x81. A side out of range must leave the value alone.
    EXPECT_EQ(foot.reductionModes, 0x01 | (0x02 << 6));
    foot.SetReductionMode(7, kReduce);
    EXPECT_EQ(foot.reductionModes, 0x01 | (0x02 << 6)) << "no side 7";
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(ZrdFootCompute, ALargeFootingGetsAnEdgePairAndStaggeredBarsEachWay) {
    testing::HostFixture host;
    FootingParams params;
    params.tiers[0].length = 3000;
    params.tiers[0].width = 3000;
    params.barsX.Set(3, 12, 150);
    params.barsY.Set(3, 12, 150);
    ZrdFoot foot(params);
    foot.cover = 40;
    foot.rebarIds = {};
    foot.ComputeRebar(&host.database, nullptr, nullptr, 0);
    // Each direction yields two sets, the pair of edge bars and the staggered bars between them,
    // so two directions make 4.
    EXPECT_EQ(foot.rebarIds.size(), 4u);

    ZrdFoot locked(params);
    locked.SetLocked(true);
    locked.rebarIds = {99};
    locked.ComputeRebar(&host.database, nullptr, nullptr, 0);
    EXPECT_EQ(locked.rebarIds, std::vector<std::uint64_t>{99}) << "a locked footing keeps its bars";

    // Only the X spacing changes, so the 2 sets that remain are those of the Y direction.
    params.barsX.Set(3, 12, 4);
    ZrdFoot narrowSpacing(params);
    narrowSpacing.ComputeRebar(&host.database, nullptr, nullptr, 0);
    EXPECT_EQ(narrowSpacing.rebarIds.size(), 2u) << "spacing 4 gives no X bars";
}

// The rebar list's partition: its own part is 1; a set is in it when its reference point is
// the one point given.
class OnePointPartition final : public sys::PartitionObj {
public:
    explicit OnePointPartition(sys::Point2d inside, std::int32_t selected) : inside_(inside), selected_(selected) {}
    std::int32_t Selected() const override { return selected_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override {
        // Exact comparison is enough here because the tests build the partition from the same
        // ReferencePoint result that is later looked up.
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

TEST(ZrdFootCompute, ThePartitionOfTheListTakesTheSetsWhoseReferencePointItHolds) {
    testing::HostFixture host;
    // Three sets along x, 2000 long, one bar each: their reference points are the middles
    // of their bars, at x 1000, 4000 and 7000.
    std::vector<std::unique_ptr<ZrdRebarFoot>> sets;
    ZrdFoot foot(FootingParams::ForKind(FootingBlock::kRectangular));
    for (double x : {0.0, 3000.0, 6000.0}) {
        // The database gets the raw pointer before the unique_ptr moves into the vector; the move
        // does not relocate the set, so the pointer stays valid.
        auto set = std::make_unique<ZrdRebarFoot>();
        set->start = sys::Point3d(x, 500, 0);
        set->step = sys::Point2d(150, 0);
        set->barLength = 2000;
        set->barCount = 1;
        foot.rebarIds.push_back(host.database.AddObject(set.get()));
        sets.push_back(std::move(set));
    }
    foot.rebarIds.push_back(424242); // a set gone from the database
    // The middle of the second bar: 3000 + 2000 / 2.
    ASSERT_EQ(sets[1]->ReferencePoint().x, 4000);

    IdList all;
    // Without a partition the ids are passed on as they stand, so the missing set counts too.
    EXPECT_EQ(foot.CollectRebar(&all, 0, nullptr), 4);
    EXPECT_EQ(all.ids, foot.rebarIds);

    const OnePointPartition ownPart(sets[1]->ReferencePoint(), 1), otherPart(sets[1]->ReferencePoint(), 2);
    IdList own, others;
    EXPECT_EQ(foot.CollectRebarIn(&own, &ownPart), 1);
    EXPECT_EQ(own.ids, std::vector<std::uint64_t>{foot.rebarIds[1]});
    // Selecting part 2 takes the first and third sets, in the footing's order. The missing set has
    // no reference point to place it, so it belongs to neither part and shows up only when the
    // selection is 0.
    EXPECT_EQ(foot.CollectRebarIn(&others, &otherPart), 2);
    EXPECT_EQ(others.ids, (std::vector<std::uint64_t>{foot.rebarIds[0], foot.rebarIds[2]}));
    const OnePointPartition allParts(sets[1]->ReferencePoint(), 0);
    IdList every;
    EXPECT_EQ(foot.CollectRebarIn(&every, &allParts), 4) << "partition 0 of the list shows them all";
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

ZrdFoot FootingAt(double x, double y) {
    FootingParams params = FootingParams::ForKind(FootingBlock::kRectangular);
    params.tiers[0].x = x;
    params.tiers[0].y = y;
    return ZrdFoot(params);
}

TEST(ZrdFootNumbering, OneFootingOrRowsOrColumns) {
    testing::HostFixture host;
    ZrdFoot alone = FootingAt(0, 0);
    // The trailing plus is not part of the name, and the number before it goes to the first
    // footing.
    alone.SetNumber({&alone}, L"DJ-7+");
    EXPECT_EQ(alone.params.name, L"DJ-7");

    // Picked in a muddle; the first two lie apart along x: rows, lowest first.
    ZrdFoot a = FootingAt(6000, 5000), b = FootingAt(0, 0), c = FootingAt(6000, 100), d = FootingAt(0, 5100);
    // The first two differ by 6000 in x and 5000 in y, which selects rows. Heights 100 apart count
    // as one row, ordered by x, so d at y 5100 comes before a at y 5000.
    a.SetNumber({&a, &b, &c, &d}, L"DJ-1+");
    EXPECT_EQ(b.params.name, L"DJ-1");
    EXPECT_EQ(c.params.name, L"DJ-2");
    EXPECT_EQ(d.params.name, L"DJ-3");
    EXPECT_EQ(a.params.name, L"DJ-4");

    // The first two lie apart along y: columns, leftmost first.
    ZrdFoot e = FootingAt(0, 6000), f = FootingAt(100, 0), g = FootingAt(5000, 0);
    // Here the first two differ by 100 in x and 6000 in y, so columns are used. Both fall into one
    // column, numbered from the bottom: f comes before e although e lies further left.
    e.SetNumber({&e, &f, &g}, L"J-10+");
    EXPECT_EQ(f.params.name, L"J-10");
    EXPECT_EQ(e.params.name, L"J-11");
    EXPECT_EQ(g.params.name, L"J-12");
}

} // namespace
} // namespace korvath
