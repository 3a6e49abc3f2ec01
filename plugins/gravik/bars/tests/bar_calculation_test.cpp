// The calculation of slab rebar groups: runs per region and layer over the slab found under
// the bars, their levels and end lists, the split at a partition edge, hidden beams, and what
// the runs then tell the rebar list.
#include <cmath>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "plugins/gravik/bars/zban_steel2.h"
#include "plugins/gravik/bars/zgujin_steel.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace gravik {
namespace {

using testing::BarsAlongX;

class Listed final : public sys::HandledTableOnlyAdd {
public:
    std::vector<sys::ZrRebarBase*> bars;
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase* bar) override { bars.push_back(bar); }
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

class Nodes final : public sys::ZrRebarBase::Perform {
public:
    std::vector<sys::RebarShapeVertex> nodes;
    int start = -1, end = -1;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        nodes.assign(v, v + count);
        start = a, end = b;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}
};

// The packed record's fields by value (they lie unaligned).
std::int64_t Length(const sys::RebarShapeVertex& v) { return v.length; }
int Flags(const sys::RebarShapeVertex& v) { return v.flags; }

struct Floor : testing::SlabHost {
    Floor() { testing::AddSlab(*this, -500, -500, 20000, 20000, 120); }
    void Compute(ZSteel& group, const std::vector<sys::PartitionEdge>* edges = nullptr) {
        group.ComputeRebar(&database, edges, nullptr, 0);
    }
};

TEST(BarCalculation, TwoDiametersGiveTwoRunsTaggedByLayer) {
    Floor floor;
    ZDJSteel group = BarsAlongX(11, L"C10/8@200", 0, 3000, 2000);
    floor.Compute(group);
    ASSERT_EQ(group.runs.size(), 2u);
    EXPECT_EQ(group.runs[0].selection, 0);
    EXPECT_EQ(group.runs[1].selection, 1);
    EXPECT_EQ(group.runs[0].spec.Spec().DiameterInt(), 10);
    EXPECT_EQ(group.runs[1].spec.Spec().DiameterInt(), 8);
    EXPECT_EQ(group.runs[0].count, group.barCount);
    EXPECT_EQ(group.runs[0].owner, &group);
    // On a slab 120 thick under a 3000 floor: 3000 − 120 + 15.
    EXPECT_EQ(group.runs[0].level, 2895);
    EXPECT_EQ(group.leftThickness, 120);
    ZDJSteel one = BarsAlongX(11, L"C10/8@200", 0, 3000, 200);
    ASSERT_EQ(one.barCount, 1);
    floor.Compute(one);
    ASSERT_EQ(one.runs.size(), 1u);
    EXPECT_EQ(one.runs[0].selection, 0);
}

TEST(BarCalculation, LevelsByKind) {
    Floor floor;
    const struct {
        int kind;
        int level;
    } cases[] = {{11, 2895}, {12, 2985}, {4, 2977}, {5, 2985}};
    for (const auto& c : cases) {
        ZFBJSteel group = BarsAlongX<ZFBJSteel>(c.kind, L"C8@200", 0, 3000, 2000);
        floor.Compute(group);
        ASSERT_FALSE(group.runs.empty()) << c.kind;
        EXPECT_EQ(group.runs[0].level, c.level) << c.kind;
    }
    // Without a slab under the bars: the floor height less the thickness kept.
    testing::SlabHost bare;
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    group.leftThickness = 150;
    group.ComputeRebar(&bare.database, nullptr, nullptr, 0);
    ASSERT_FALSE(group.runs.empty());
    EXPECT_EQ(group.runs[0].level, 3000 - 150 + 15);
}

TEST(BarCalculation, EndTextsGiveTheirEndLists) {
    testing::SlabHost host;
    const struct {
        int kind;
        const wchar_t* text;
        std::vector<std::int32_t> list;
    } cases[] = {
        {12, L"15d", {1, -150}},         {11, L"15d", {2, 150}},           {11, L"15d 100", {8, 150, 100}},
        {11, L"15d -100", {12, 150, -100}}, {12, L"-15d", {2, 150}},       {11, L"套", {-4}},
        {11, L"0", {}},                  {11, L"", {1}},                   {17, L"15d", {1, -150}},
        {4, L"-15d", {2, -150}},
    };
    for (const auto& c : cases) {
        ZDJSteel group = BarsAlongX(static_cast<std::uint8_t>(c.kind), L"C10@200", 0, 3000, 2000);
        group.leftEnd = c.text;
        ZSteelEndList list;
        group.EndList(0, sys::RebarSpacingSpec::FromText(L"C10@200"), list);
        EXPECT_EQ(list, c.list) << c.kind << " " << std::wstring(c.text).size();
    }
}

TEST(BarCalculation, SupportTopBarsTakeTheSlabsAtTheirStartAndEnd) {
    // Three slabs along the bars (0 → 3000): 100 thick up to 1000, 120 up to 2000, 150 beyond.
    // The bar starts in the first, its middle (1500) lies in the second, its end in the third.
    testing::SlabHost host;
    testing::AddSlab(host, -500, -500, 1000, 2500, 100);
    testing::AddSlab(host, 1000, -500, 2000, 2500, 120);
    testing::AddSlab(host, 2000, -500, 4000, 2500, 150);
    const struct {
        int kind;
        const wchar_t* left;
        const wchar_t* right;
        std::int32_t leftThickness, rightThickness;
    } cases[] = {
        {13, L"15d", L"0", 100, 150},   // support top bars: the start, then the end
        {13, L"15d", L"15d", 100, 120}, // both ends anchored by d: the start, then the middle
        {12, L"15d", L"0", 120, 120},   // other kinds look only at the middle
    };
    for (const auto& c : cases) {
        ZDJSteel group = BarsAlongX(static_cast<std::uint8_t>(c.kind), L"C10@200", 0, 3000, 2000);
        group.leftEnd = c.left;
        group.rightEnd = c.right;
        group.ComputeRebar(&host.database, nullptr, nullptr, 0);
        EXPECT_EQ(group.leftThickness, c.leftThickness) << c.kind << " " << std::wstring(c.right).size();
        EXPECT_EQ(group.rightThickness, c.rightThickness) << c.kind << " " << std::wstring(c.right).size();
    }
}

TEST(BarCalculation, APartitionEdgeAlongTheBarsSplitsTheRegion) {
    Floor floor;
    // Bars along x over y 0..2000; partition edges along x.
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    const int all = group.barCount;
    const std::vector<sys::PartitionEdge> near = {{{-40, 1000}, {4000, 1000}, {1, 0}}};
    floor.Compute(group, &near);
    EXPECT_EQ(group.runs.size(), 1u); // the crossing lies 40 from the edge's start
    const std::vector<sys::PartitionEdge> across = {{{-60, 1000}, {4000, 1000}, {1, 0}}};
    floor.Compute(group, &across);
    ASSERT_EQ(group.runs.size(), 2u);
    EXPECT_EQ(group.runs[0].p3, sys::Point2d(0, 1000));
    EXPECT_EQ(group.runs[0].p4, sys::Point2d(3000, 1000));
    EXPECT_EQ(group.runs[0].count + group.runs[1].count, all);
    EXPECT_EQ(group.runs[0].count, 5); // (1000 − 200)/200 + 2.001 − 0.5
}

TEST(BarCalculation, HiddenBeams) {
    Floor floor;
    ZJQJSteel beam(17, L"C8@200", {0, 0}, {5000, 0}, {0, 0}, {5000, 0}, 0.5f);
    beam.beamBars = sys::RebarCountSpec::FromText(L"4C25");
    beam.beamWidth = 300;
    floor.Compute(beam);
    ASSERT_EQ(beam.runs.size(), 1u);
    EXPECT_EQ(beam.runs[0].spacing, 260);
    EXPECT_EQ(beam.runs[0].count, 4);
    EXPECT_EQ(beam.runs[0].description, L"暗梁");
    ASSERT_EQ(beam.stirrups.size(), 1u);
    EXPECT_EQ(beam.stirrups[0].base, sys::Point2d(50, 0));
    // Two bars, one in each layer: (2 / 2 − 1) pairs leave no gap to divide the width by, and
    // the bars are laid all the same, at 20 in from the beam's side, over the 5000 of the beam.
    // In a slab 120 thick under a 3000 floor: the top bar at 3000 − 15 − 8 = 2977, the bottom
    // bar at the bottom-bar level 3000 − 120 + 15 = 2895 plus d + 8 = 2928. The list counts
    // both bars of C25, straight (ends "0"), 5000 long: 2 × 5.000 m × 0.00617 × 25² kg/m = 38.56 kg.
    // Three bars lay the same way and list 3.
    beam.leftEnd = beam.rightEnd = L"0";
    for (const auto& [text, count] : {std::pair{L"2C25", 2}, std::pair{L"3C25", 3}}) {
        beam.beamBars = sys::RebarCountSpec::FromText(text);
        floor.Compute(beam);
        ASSERT_EQ(beam.runs.size(), 1u) << count;
        const SlabBarRun& run = beam.runs[0];
        EXPECT_EQ(run.description, L"暗梁");
        EXPECT_EQ(run.spec.Spec().DiameterInt(), 25);
        EXPECT_EQ(run.spacing, 300 - 40) << "the width inside the side covers, taken whole";
        std::uint16_t multiplier = 0;
        EXPECT_EQ(run.GetCount(&multiplier, 0), count);
        EXPECT_EQ(run.level, 2977);
        EXPECT_EQ(run.lowerLevel, 2928);
        const std::vector<SlabBarRun::BarLine> lines = run.BarLines();
        ASSERT_EQ(lines.size(), 1u) << "one bar a layer";
        EXPECT_NEAR(std::fabs(lines[0].start.y), 20, 1e-9);
        EXPECT_NEAR((lines[0].end - lines[0].start).Length(), 5000, 1e-9);
        Nodes n;
        run.DescribeShape(&n, 0, 0);
        ASSERT_EQ(n.nodes.size(), 2u);
        EXPECT_EQ(Length(n.nodes[0]), 5000);
        EXPECT_EQ(beam.stirrups.size(), 1u);
    }
    // Narrower than 40: the spacing comes out negative and the member fails.
    beam.beamBars = sys::RebarCountSpec::FromText(L"4C25");
    beam.beamWidth = 30;
    EXPECT_THROW(floor.Compute(beam), const char*);
}

TEST(BarRunShape, PlainRangesHooksAndPieces) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3204, 2000);
    SlabBarRun plain(&group, 1, 10, sys::RebarSpacingSpec::FromText(L"C10@200"), 100, {0, 0}, {3204, 0},
                     {0, 2000}, {3204, 2000}, 0, -1);
    plain.lengthStep = 10;
    Nodes n;
    plain.DescribeShape(&n, 0, 0);
    ASSERT_EQ(n.nodes.size(), 2u);
    EXPECT_EQ(Length(n.nodes[0]), 3210);
    EXPECT_EQ(Length(n.nodes[1]), 0);
    EXPECT_EQ(n.start, 0);

    SlabBarRun varying(&group, 1, 10, sys::RebarSpacingSpec::FromText(L"C10@200"), 50, {0, 0}, {0, 3000},
                       {1000, 0}, {1000, 3600}, 0, -1);
    varying.DescribeShape(&n, 0, 0);
    ASSERT_EQ(n.nodes.size(), 2u);
    EXPECT_EQ(Flags(n.nodes[0]) & 0x6, 0x4);
    EXPECT_EQ(Length(n.nodes[0]) >> 32, 3570);
    EXPECT_EQ(Length(n.nodes[0]) & 0xFFFFFFFF, 3030);

    SlabBarRun hooked = plain;
    hooked.startHook = {3, 100, 150};
    hooked.endHook = {-4};
    hooked.DescribeShape(&n, 0, 0);
    ASSERT_EQ(n.nodes.size(), 4u);
    EXPECT_EQ(Length(n.nodes[0]), 150);
    EXPECT_EQ(Length(n.nodes[1]), 100);
    EXPECT_EQ(n.start, 3);
    EXPECT_EQ(n.end, 0);
    EXPECT_EQ((Flags(n.nodes[3]) >> 3) & 0xF, 4);

    SlabBarRun pieces = plain;
    pieces.pieces = {{0, 480, 9000, 0, false}, {0, 480, 9000, 0, false}, {0, 480, 3000, 0, false}};
    pieces.DescribeShape(&n, 0, 0);
    ASSERT_EQ(n.nodes.size(), 4u);
    EXPECT_EQ(Flags(n.nodes[1]) & 0x1, 1);
    EXPECT_EQ(std::u16string(std::begin(n.nodes[1].text), std::begin(n.nodes[1].text) + 4), u"搭480");
    EXPECT_EQ(Flags(n.nodes[3]) & 0x1, 0);
}

// Partitions as bands across x: partition 2 from x = lo (included) to hi (excluded), 1
// elsewhere; an edge belongs where its middle does.
class Bands final : public sys::PartitionObj {
public:
    Bands(double from, double to) : lo(from), hi(to) {}
    double lo, hi;
    std::int32_t Selected() const override { return 2; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
        const sys::Point2d m = sys::Point2d::MidPoint(v->point, *next);
        return IndexOfPoint(&m);
    }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x >= lo && p->x < hi ? 2 : 1; }
};

int Mark(const sys::RebarShapeVertex& v) { return (Flags(v) >> 3) & 0xF; }

// A bar as the host's rebar list, its print and its shape keys ask it: through the library's
// interface, with the partition the list shows.
void DescribeListed(const sys::ZrRebarBase& bar, Nodes& nodes, const sys::PartitionObj* partition) {
    bar.DescribeShapeIn(&nodes, 200, 60, partition);
}

TEST(BarRunShape, APartitionDescribesOnlyItsPiecesWithTheCutSleevesMarked) {
    testing::SlabHost host;
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 20000, 2000);
    SlabBarRun run(&group, 1, 10, sys::RebarSpacingSpec::FromText(L"C10@200"), 100, {0, 0}, {20000, 0}, {0, 2000},
                   {20000, 2000}, 0, -1);
    run.lengthStep = 10;
    run.startHook = {3, 100};
    // Sleeves at 8000 and 14000.
    run.pieces = {{1, 0, 8000, 0, false}, {1, 0, 6000, 0, false}, {1, 0, 6000, 0, false}};
    const struct {
        double lo, hi;
        std::vector<std::int64_t> lengths;
        int startMark, endMark;
    } cases[] = {
        {8000, 14000, {6000, 0}, 4, 6},  // the joint at 8000 inside, the one at 14000 outside
        {7000, 14001, {6000, 0}, 4, 4},  // both joint points inside
        {8001, 20001, {6000, 6000, 0}, 6, 0}, // to the end of the run: its own end, hook code kept
    };
    for (const auto& c : cases) {
        Bands bands(c.lo, c.hi);
        SlabBarRun described = run;
        Nodes n;
        DescribeListed(described, n, &bands);
        ASSERT_EQ(n.nodes.size(), c.lengths.size()) << c.lo;
        for (std::size_t i = 0; i < c.lengths.size(); ++i) EXPECT_EQ(Length(n.nodes[i]), c.lengths[i]) << c.lo;
        EXPECT_EQ(Mark(n.nodes.front()), c.startMark) << c.lo;
        EXPECT_EQ(Mark(n.nodes.back()), c.endMark) << c.lo;
        EXPECT_EQ(n.start, 0) << "a cut start has no hook";
        EXPECT_EQ(n.end, 0);
        EXPECT_EQ(described.pieces.size(), 3u) << "the run itself keeps its pieces";
    }
    // A single slab bar entity answers by its run.
    {
        Bands bands(8000, 14000);
        ZBanSteel2 bar;
        bar.run = run;
        Nodes n;
        DescribeListed(bar, n, &bands);
        ASSERT_EQ(n.nodes.size(), 2u);
        EXPECT_EQ(Length(n.nodes[0]), 6000);
        EXPECT_EQ(Mark(n.nodes.front()), 4);
        EXPECT_EQ(Mark(n.nodes.back()), 6);
    }
    // No piece in the partition: nothing is described.
    Bands elsewhere(30000, 40000);
    Nodes none;
    SlabBarRun outside = run;
    DescribeListed(outside, none, &elsewhere);
    EXPECT_TRUE(none.nodes.empty());
    EXPECT_EQ(none.start, -1);
}

TEST(BarRunShape, ARunWhollyInThePartitionLosesItsJointsOnlyWhenShorterThanTheStock) {
    testing::SlabHost host;
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 20000, 2000);
    Bands all(-1e9, 1e9);
    SlabBarRun longRun(&group, 1, 10, sys::RebarSpacingSpec::FromText(L"C10@200"), 100, {0, 0}, {20000, 0},
                       {0, 2000}, {20000, 2000}, 0, -1);
    longRun.lengthStep = 10;
    longRun.pieces = {{0, 480, 9000, 0, false}, {0, 480, 9000, 0, false}, {0, 480, 2960, 0, false}};
    Nodes n;
    DescribeListed(longRun, n, &all);
    EXPECT_EQ(n.nodes.size(), 4u);
    EXPECT_EQ(longRun.pieces.size(), 3u);

    SlabBarRun shortRun(&group, 1, 10, sys::RebarSpacingSpec::FromText(L"C10@200"), 100, {0, 0}, {8990, 0},
                        {0, 2000}, {8990, 2000}, 0, -1);
    shortRun.lengthStep = 10;
    shortRun.pieces = {{0, 480, 5000, 0, false}, {0, 480, 4470, 0, false}};
    DescribeListed(shortRun, n, &all);
    ASSERT_EQ(n.nodes.size(), 2u);
    EXPECT_EQ(Length(n.nodes[0]), 8990);
    EXPECT_TRUE(shortRun.pieces.empty());
    // Without a partition object, or with one that shows every partition: the whole run as it
    // is.
    SlabBarRun plain = longRun;
    DescribeListed(plain, n, nullptr);
    EXPECT_EQ(n.nodes.size(), 4u);
    class Every final : public sys::PartitionObj {
    public:
        std::int32_t Selected() const override { return 0; }
        std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 1; }
        std::int32_t IndexOfPoint(const sys::Point2d*) const override { return 1; }
    } every;
    SlabBarRun shown = shortRun;
    shown.pieces = {{0, 480, 5000, 0, false}, {0, 480, 4470, 0, false}};
    DescribeListed(shown, n, &every);
    EXPECT_EQ(n.nodes.size(), 3u);
    EXPECT_EQ(shown.pieces.size(), 2u);
}

TEST(BarRunList, CountsCategoriesAndWhatTheGroupHandsOver) {
    Floor floor;
    ZDJSteel group = BarsAlongX(11, L"C10/8@200", 0, 3000, 1300);
    group.number = L"B2";
    floor.Compute(group);
    ASSERT_EQ(group.runs.size(), 2u);
    group.runs[0].count = group.runs[1].count = 7;
    std::uint16_t multiplier = 0;
    EXPECT_EQ(group.runs[0].GetCount(&multiplier, 0), 4);
    EXPECT_EQ(group.runs[1].GetCount(&multiplier, 0), 3);
    std::wstring category;
    group.runs[0].CategoryText(&category);
    EXPECT_EQ(category, L"&01AB2");
    std::wstring description;
    group.runs[0].AppendDescription(&description);
    EXPECT_EQ(description, L"@200");
    group.rebarIds = {999};
    Listed listed;
    EXPECT_EQ(group.CollectRebar(&listed, 0, nullptr), 0);
    EXPECT_EQ(listed.ids, std::vector<std::uint64_t>{999});
    EXPECT_EQ(listed.bars.size(), 2u);
    group.ClearRebarIn(nullptr);
    EXPECT_TRUE(group.rebarIds.empty());
    EXPECT_TRUE(group.runs.empty());
    std::vector<sys::Point2d> ends;
    EXPECT_TRUE(group.GetProperty(7, &ends));
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_FALSE(group.GetProperty(5, &ends));
    EXPECT_EQ(ends.size(), 2u);
}

} // namespace
} // namespace gravik

namespace gravik {
namespace {

// An older model file's group with its bars stored apart: a run of bars from x 0 to 3000 and
// one from 6000 to 9000, a row of hidden-beam stirrups at x 1000 and one at 7000. A partition
// line at x 5000: each partition lists the bars on its side, so that over both partitions
// every bar is counted once (the four handles, two and two), not twice.
TEST(BarRunList, SeparateBarsOfAGroupAreListedInTheirOwnPartitionOnly) {
    Floor floor;
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 9000, 2000);
    const auto bars = [&](double x0, double x1) {
        auto bar = std::make_unique<ZBanSteel2>();
        bar->run = SlabBarRun(nullptr, 1, 10, sys::RebarSpacingSpec::FromText(L"C10@200"), 100, {x0, 0}, {x1, 0},
                              {x0, 2000}, {x1, 2000}, 0, -1);
        return floor.database.Put(std::move(bar), testing::SlabHost::kFloor);
    };
    const auto row = [&](double x) {
        auto set = std::make_unique<ZGuJinSteel>();
        set->row = SlabStirrupSet(nullptr, 5, sys::RebarSpacingSpec::FromText(L"C8@200"), {x, 1000}, 2900, {1, 0},
                                  200, 300, 0, 0);
        return floor.database.Put(std::move(set), testing::SlabHost::kFloor);
    };
    const std::uint64_t westBars = bars(0, 3000), eastBars = bars(6000, 9000), westRow = row(1000),
                        eastRow = row(7000);
    group.rebarIds = {westBars, eastBars, westRow, eastRow};
    const Bands west(-1e9, 5000), east(5000, 1e9);
    struct Case {
        const sys::PartitionObj* partition;
        std::vector<std::uint64_t> ids;
    };
    for (const Case& c : {Case{nullptr, {westBars, eastBars, westRow, eastRow}}, Case{&west, {westBars, westRow}},
                          Case{&east, {eastBars, eastRow}}}) {
        Listed listed;
        EXPECT_EQ(group.CollectRebar(&listed, 0, c.partition), 0);
        EXPECT_EQ(listed.ids, c.ids) << (c.partition == &west ? "west" : c.partition == &east ? "east" : "all");
    }
}

} // namespace
} // namespace gravik
