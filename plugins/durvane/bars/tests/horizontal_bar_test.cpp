// The wall horizontal bar entity: its record in every stored version, the counts it gives the
// rebar list, the single bars between its joints, copy and comparison.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/tests/bar_record_bytes.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

using testing::WallHost;

// The levels start at 100 and rise by 200, so three levels give 100, 300 and 500, and the two
// vertices on the x axis make the run exactly `length` long. Tests can therefore work out lengths
// and counts by hand.
QiangBarRun StraightRun(double length, int levels, std::uint8_t kind = 1) {
    std::vector<std::int32_t> heights;
    for (int i = 0; i < levels; ++i) heights.push_back(100 + 200 * i);
    return QiangBarRun(QiangBarPath{QiangBarVertex(0, 0, 0), QiangBarVertex(length, 0, 0)}, heights, kind);
}

// The two runs differ in level count and kind, and the bend and joint lists are filled, so a field
// that is dropped or read out of order shows up in the comparison.
CQiang_SPGangJin SampleBar() {
    CQiang_SPGangJin bar(77, 200);
    bar.spec = sys::RebarSpacingSpec::FromText(L"C12@200");
    bar.startBends = {{90, 150}};
    bar.endBends = {{-90, 150}, {90, 60}};
    bar.startJoint = -2;
    bar.endJoint = 20;
    bar.joints = {{0, 2500, 600, -3}, {1, 0, 0, 2}};
    bar.isDowel = true;
    // The added vertex gives this run a second edge, which joint {1, 0, 0, 2} needs. The bulge
    // sits on the middle vertex, not the first, so deciding on bulges from the first vertex alone
    // would lose it.
    QiangBarRun curved = StraightRun(3000, 3, 3);
    curved.path.push_back(QiangBarVertex(3000, 2000, 150));
    curved.path[1].bulge = 0.3f;
    bar.runs = {curved, StraightRun(2000, 1, 2)};
    return bar;
}

TEST(HorizontalBar, TheCurrentRecordReadsBackEqual) {
    const CQiang_SPGangJin bar = SampleBar();
    EXPECT_EQ(bar.name, L"水平筋@200");
    const std::vector<std::uint8_t> bytes = Saved(bar);
    // The record opens with its version byte; 8 is the current one, and the tests below patch this
    // byte to pose as other versions.
    EXPECT_EQ(bytes[0], 8);
    CQiang_SPGangJin back;
    Load(bytes, back);
    EXPECT_TRUE(back.IsEqual(&bar));
    EXPECT_EQ(back.RunKind(0), 3);
    EXPECT_EQ(back.runs[1].levels.size(), 1u) << "each run its own level count";
    EXPECT_EQ(back.OwnerId(), 77u);
    // Saving the read bar again compares the whole stored state, including whatever IsEqual might
    // pass over.
    EXPECT_EQ(Saved(back), bytes);
}

TEST(HorizontalBar, PresenceFlagsComeFromTheFirstRun) {
    struct Case {
        float bulge;
        std::int32_t mark;
        bool bulged;
        bool marked;
    };
    // The limit for storing a bulge lies between 0.0005 and 0.0015. Below it the record carries no
    // bulge, so 0.0005 comes back as 0, while a mark of 1 is already enough to be stored.
    const Case cases[] = {{0.0005f, 0, false, false}, {0.0015f, 0, true, false}, {0.0f, 1, false, true}};
    for (const Case& c : cases) {
        CQiang_SPGangJin bar;
        bar.runs = {StraightRun(1000, 1)};
        bar.runs[0].path[0].bulge = c.bulge;
        bar.runs[0].path[0].mark = c.mark;
        CQiang_SPGangJin back;
        Load(Saved(bar), back);
        EXPECT_EQ(back.runs[0].path[0].bulge != 0.0f, c.bulged) << c.bulge;
        EXPECT_EQ(back.runs[0].path[0].mark, c.mark);
        // IsEqual is finer than the record here: the original still holds 0.0005 and the copy
        // holds 0, so the two must compare unequal.
        EXPECT_EQ(back.IsEqual(&bar), c.bulged || c.bulge == 0.0f) << "0.0005 reads back straight";
    }
    // Without runs there is no first run to take the flags from, and Write must still put down
    // both of them as 0.
    CQiang_SPGangJin empty;
    const std::vector<std::uint8_t> bytes = Saved(empty);
    // ..., joint count 0, hasBulges 0, hasMarks 0, run count 0.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

// A record of version v in the older layout of one run.
std::vector<std::uint8_t> HorizontalBarOldRecord(int version) {
    sys::FileStream s;
    s.WriteByte(version);
    s.WriteUInt64(77);
    const sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(L"C10@150");
    s.Write(&spec.diameterByte, 1);
    s.WriteUInt16(spec.word);
    // Versions 6 and up carry one more byte between the spec and the paths; a reader that missed
    // it would take it for the path count.
    if (version >= 6) s.WriteByte(1);
    // Paths, kinds and levels are separate lists here, each with its own count, and the reader has
    // to join their entries into one run.
    s.WriteVarInt(1); // paths
    s.WriteVarInt(2);
    for (int i = 0; i < 2; ++i) {
        s.WritePoint2d(sys::Point2d(1000.0 * i, 0));
        // Version 2 stores bare points, so the bulge of 0.25 exists only from version 3 on, and a
        // version 2 bar must read back straight.
        if (version >= 3) s.WriteDouble(i == 0 ? 0.25 : 0.0);
    }
    s.WriteVarInt(1);
    // Within a bend the record puts 150 before 90, yet the bend read back is {90, 150}; the reader
    // swaps the order.
    s.WriteVarInt(150);
    s.WriteVarInt(90); // start bends
    s.WriteVarInt(0);  // end bends
    s.WriteVarInt(0);  // joints
    s.WriteByte(1);    // dowel
    s.WriteVarInt(1);
    s.WriteByte(2); // kinds
    s.WriteVarInt(1);
    s.WriteVarInt(2);
    s.WriteVarInt(100);
    s.WriteVarInt(300); // levels
    // Version 4 alone has a byte at this place. A reader that did not skip it would start the name
    // one byte early, which the check on the name would show.
    if (version == 4) s.WriteByte(0xEE);
    s.WriteWString(L"水平筋@150");
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

TEST(HorizontalBar, OlderLayoutsReadTheirOwnFields) {
    WallHost host;
    struct Case {
        int version;
        float bulge;
    };
    // Version 2 covers points without bulges, 4 the extra byte before the name, 5 the layout
    // without it, and 6 the extra byte after the spec.
    for (const Case c : {Case{2, 0.0f}, Case{4, 0.25f}, Case{5, 0.25f}, Case{6, 0.25f}}) {
        CQiang_SPGangJin bar;
        Load(HorizontalBarOldRecord(c.version), bar);
        ASSERT_EQ(bar.runs.size(), 1u) << c.version;
        EXPECT_FLOAT_EQ(bar.runs[0].path[0].bulge, c.bulge) << c.version;
        EXPECT_EQ(bar.runs[0].levels, (std::vector<std::int32_t>{100, 300}));
        EXPECT_EQ(bar.runs[0].kind, 2);
        EXPECT_EQ(bar.name, L"水平筋@150") << c.version;
        EXPECT_TRUE(bar.isDowel);
        EXPECT_EQ(bar.startBends, (std::vector<QiangBarBend>{{90, 150}}));
    }
}

TEST(HorizontalBar, OldRecordsTakeTheirEndSymbolsFromTheOwnerWallsHookStyle) {
    WallHost host;
    auto wall = std::make_unique<CQiangGouJian>();
    // Only the pointer is moved into the database, not the wall, so this reference stays usable
    // and the styles set in the loop reach the wall that Load looks up by id.
    CQiangGouJian& owner = *wall;
    const std::uint64_t id = host.database.Put(std::move(wall), WallHost::kFloor);
    CQiang_SPGangJin seven(id, 200);
    sys::FileStream s;
    seven.Write(&s);
    std::vector<std::uint8_t> bytes(s.Data(), s.Data() + s.Size());
    bytes[0] = 7;
    // Version 7 has no end symbol bytes: drop the two after the end bends (both counts 0).
    // version, owner, spec, dowel, name (count byte and 13 bytes), the two bend counts.
    const std::size_t symbols = 1 + 8 + 3 + 1 + 14 + 1 + 1;
    // The sum is 29. This check stops the test if a field ahead has changed size, since the erase
    // would otherwise cut two bytes out of something else.
    ASSERT_EQ(bytes[symbols], 0);
    bytes.erase(bytes.begin() + static_cast<long>(symbols), bytes.begin() + static_cast<long>(symbols) + 2);
    struct Case {
        std::uint8_t style;
        int symbol;
    };
    // Styles 5 and 6 give symbol 1, styles 3 and 1 give 0, and style 9 leaves the symbols as they
    // were.
    for (const Case c : {Case{5, 1}, Case{6, 1}, Case{3, 0}, Case{1, 0}, Case{9, -5}}) {
        owner.hookStyle = c.style;
        CQiang_SPGangJin bar;
        // Starting from -5 tells a symbol that was left alone from one that was set to 0.
        bar.startJoint = bar.endJoint = -5;
        Load(bytes, bar);
        EXPECT_EQ(bar.startJoint, c.symbol) << int{c.style};
        EXPECT_EQ(bar.endJoint, c.symbol);
    }
}

TEST(HorizontalBar, NewerRecordsAndOtherTargetsThrow) {
    std::vector<std::uint8_t> bytes = Saved(SampleBar());
    bytes[0] = 9;
    CQiang_SPGangJin bar;
    EXPECT_THROW(Load(bytes, bar), const char*);
    sys::Entity other;
    // A target of another class is refused, whereas a null target makes Clone create a new object
    // that the caller owns, hence the unique_ptr below.
    EXPECT_THROW(SampleBar().Clone(&other), const char*);
    const CQiang_SPGangJin sample = SampleBar();
    std::unique_ptr<sys::HandledObject> same(sample.Clone(nullptr));
    EXPECT_TRUE(same->IsEqual(&sample));
    // Each change alters one field of a fresh sample, so a failure points to the field that
    // IsEqual misses. Small steps count too: a joint moved from 2500 to 2501 must already differ.
    const std::function<void(CQiang_SPGangJin&)> changes[] = {
        [](CQiang_SPGangJin& b) { b.runs[0].kind = 1; },
        [](CQiang_SPGangJin& b) { b.runs[1].levels.push_back(0); },
        [](CQiang_SPGangJin& b) { b.joints[0].position = 2501; },
        [](CQiang_SPGangJin& b) { b.endBends.pop_back(); },
        [](CQiang_SPGangJin& b) { b.endJoint = 10; },
        [](CQiang_SPGangJin& b) { b.spec.word ^= 1; },
        [](CQiang_SPGangJin& b) { b.name = L"水平筋"; },
    };
    for (const auto& change : changes) {
        CQiang_SPGangJin changed = SampleBar();
        change(changed);
        EXPECT_FALSE(changed.IsEqual(&sample));
    }
    CQiang_SPGangJin merged = SampleBar();
    merged.mergedCount = 12;
    EXPECT_TRUE(merged.IsEqual(&sample)) << "the merge count is transient";
}

TEST(HorizontalBar, ARecordCutShortLeavesTheBarAsItWas) {
    // Every cut of a current and of an old record, read over a bar that holds other data.
    const std::vector<std::vector<std::uint8_t>> records = {Saved(SampleBar()), HorizontalBarOldRecord(6)};
    for (const std::vector<std::uint8_t>& whole : records) {
        for (std::size_t cut = 1; cut < whole.size(); ++cut) {
            CQiang_SPGangJin bar(5, 150);
            bar.runs = {StraightRun(1000, 2)};
            // The saved bytes stand for the bar's whole stored state. If Read assigned a member
            // before the rest of the record had been read, the bytes after the throw would differ
            // from these.
            const std::vector<std::uint8_t> before = Saved(bar);
            const std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
            try {
                Load(part, bar);
            } catch (const char*) {
                EXPECT_EQ(Saved(bar), before) << "cut at " << cut << " of " << whole.size();
            }
        }
    }
}

TEST(HorizontalBar, CountsDivideByTheLeadingLengthGroups) {
    struct Case {
        std::vector<double> lengths;
        int groups;
        int count;
    };
    // Each run has 10 levels, and the total is divided by the number of length groups: 1000, 1000,
    // 2000 make 30 bars in 2 groups, so 15. Lengths 8 apart (3000 and 3008) fall into one group
    // and give 20; lengths 500 apart make two.
    const Case cases[] = {{{1000, 1000, 2000}, 2, 15},
                          {{1000, 1000, 1000}, 1, 30},
                          {{3000, 3000, 3500}, 2, 15},
                          {{3000, 3008}, 1, 20},
                          {{3000}, 1, 10}};
    for (const Case& c : cases) {
        CQiang_SPGangJin bar;
        for (double length : c.lengths) bar.runs.push_back(StraightRun(length, 10));
        std::uint16_t groups = 0;
        EXPECT_EQ(bar.GetCount(&groups, 0), c.count);
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(bar.LeadLengthCount(), c.groups);
    }
    CQiang_SPGangJin none;
    // With no runs to count, the merged count is returned as one group, and a negative one gives
    // 0.
    none.mergedCount = 4;
    std::uint16_t groups = 0;
    EXPECT_EQ(none.GetCount(&groups, 0), 4);
    EXPECT_EQ(groups, 1);
    none.mergedCount = -1;
    EXPECT_EQ(none.GetCount(&groups, 0), 0);
}

TEST(HorizontalBar, SingleBarsLieBetweenTheJointsThatSplit) {
    CQiang_SPGangJin bar;
    bar.runs = {StraightRun(10000, 1)};
    bar.joints = {{0, 0, 500, 3}};
    std::vector<std::vector<sys::Point2d>> pieces;
    bar.SplitAtJoints(pieces);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], (std::vector<sys::Point2d>{{0, 0}, {10000, 0}})) << "a joint at 0 splits nothing";
    // The piece before the joint runs on by the joint's 500, to 4500, and the next one starts at
    // 4000, so the two overlap by 500. The run has only edge 0, so the joint on edge 5 has nothing
    // to split.
    bar.joints = {{0, 4000, 500, 3}, {5, 100, 0, 2}};
    pieces.clear();
    bar.SplitAtJoints(pieces);
    EXPECT_EQ(pieces[0], (std::vector<sys::Point2d>{{0, 0}, {4500, 0}, {4000, 0}, {10000, 0}}))
        << "a joint on an edge the run lacks is passed over";
}

// The plane is divided at x = 5000. An edge belongs to the side its midpoint lies on, so one from
// 2000 to 10000 has its middle at 6000 and counts as partition 2.
class HalfPlanePartitions final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 2; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* vertex, const sys::Point2d* next) const override {
        return (vertex->point.x + next->x) / 2 < 5000 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override { return point->x < 5000 ? 1 : 2; }
};

TEST(HorizontalBar, PartitionCountsTakeTheRunsWithAPieceInThePartition) {
    CQiang_SPGangJin bar;
    bar.runs = {StraightRun(10000, 3), StraightRun(4000, 5)};
    // The joint cuts the long run into 0 to 2000 (middle 1000, partition 1) and 2000 to 10000
    // (middle 6000, partition 2). The short run's pieces have their middles at 1000 and 3000, so
    // only the long run's 3 levels count.
    bar.joints = {{0, 2000, 0, 2}};
    const HalfPlanePartitions partitions;
    std::uint16_t groups = 0;
    EXPECT_EQ(bar.CountInPartition(&groups, partitions), 3);
    // The rebar list of one partition counts through the library's partition slot; without
    // a partition it counts the whole bar.
    const sys::ZrRebarBase& listed = bar;
    EXPECT_EQ(listed.GetCountIn(&groups, &partitions), 3);
    std::uint16_t wholeGroups = 0;
    EXPECT_EQ(listed.GetCountIn(&groups, nullptr), bar.GetCount(&wholeGroups, 0));
    // The whole bar has 8 levels in two length groups, which makes 4. This keeps the partition
    // count of 3 from passing by coincidence.
    EXPECT_NE(bar.GetCount(&wholeGroups, 0), 3);
    EXPECT_TRUE(bar.LiesInPartition(partitions, 2));
    // The index passed in decides, not Selected(), which stays 2 throughout.
    EXPECT_TRUE(bar.LiesInPartition(partitions, 1));
    CQiang_SPGangJin none;
    EXPECT_FALSE(none.LiesInPartition(partitions, 2));
}

TEST(HorizontalBar, RunAccessorsHandOutTheBarsOwnLists) {
    CQiang_SPGangJin bar;
    bar.runs = {QiangBarRun(QiangBarPath{QiangBarVertex(0, 0, 0)}, {100, 300, 500}, 1), QiangBarRun()};
    EXPECT_EQ(bar.RunCount(), 2);
    EXPECT_EQ(bar.RunIndexCount(0), 3);
    EXPECT_EQ(bar.RunVertexCount(1), 0);
    EXPECT_EQ(bar.RunIndexCount(1), 0);
    // The write must show in `runs`; an accessor that returned a copy would lose the edit.
    bar.RunPath(0)[0].point.x = 250;
    EXPECT_EQ(bar.runs[0].path[0].point.x, 250);
    std::wstring category;
    bar.CategoryText(&category);
    EXPECT_EQ(category, L"上接");
    bar.isDowel = true;
    bar.CategoryText(&category);
    EXPECT_EQ(category, L"插筋");
}

} // namespace
} // namespace durvane
