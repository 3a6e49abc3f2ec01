// How the rebar list sketches a horizontal bar and takes back the edits of its cells: the
// pieces between joints, the end styles from the bends, the sketch turned round for a bar that
// runs backwards, the stirrup form, the coordinate form for many legs, and the edits of
// lengths, counts, grade and name.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/horizontal_bar_shape.h"
#include "plugins/durvane/horzbars/tests/shape_record_text.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace durvane {
namespace {

using testing::WallHost;

struct Sketch final : sys::ZrRebarBase::Perform {
    std::vector<sys::RebarShapeVertex> records;
    int polylines = 0, freeShapes = 0, stirrups = 0;
    int start = -1, end = -1;
    std::uint64_t stirrupWidth = 0, stirrupHeight = 0;
    float stirrupRatio = 0;
    void FreeShape(const sys::RebarShapeVertex* v, int count, int, int) override {
        ++freeShapes;
        records.assign(v, v + count);
    }
    void Polyline(const sys::RebarShapeVertex* v, int count, int s, int t) override {
        ++polylines;
        records.assign(v, v + count);
        start = s;
        end = t;
    }
    void Stirrup(std::uint64_t w, std::uint64_t h, int, int, int ratio) override {
        ++stirrups;
        stirrupWidth = w;
        stirrupHeight = h;
        stirrupRatio = std::bit_cast<float>(ratio);
    }
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}

    int Calls() const { return polylines + freeShapes + stirrups; }
    std::int64_t Length(std::size_t k) const { return records[k].length & 0xFFFFFFFF; }
    int Symbol(std::size_t k) const { return (records[k].flags >> 3) & 0x0F; }
    bool Joint(std::size_t k) const { return (records[k].flags & 1) != 0; }
    std::u16string Text(std::size_t k) const { return testing::ShapeRecordText(records[k]); }
};

struct HorizontalBarShapeFixture {
    WallHost host;
    std::uint64_t wall = 0;

    explicit HorizontalBarShapeFixture(int hookStyle = 1) {
        auto member = std::make_unique<CQiangGouJian>();
        member->hookStyle = static_cast<std::uint8_t>(hookStyle);
        wall = host.database.Put(std::move(member), WallHost::kFloor);
    }

    CQiang_SPGangJin Bar(std::initializer_list<sys::Point2d> points, int levels = 10) const {
        CQiang_SPGangJin bar(wall, 200);
        bar.spec.Set(sys::GradeDiameter(3, 12), 200);
        QiangBarPath path;
        for (const sys::Point2d& p : points)
            path.emplace_back(p.x, p.y, 0);
        std::vector<std::int32_t> heights;
        for (int i = 0; i < levels; ++i)
            heights.push_back(50 + 200 * i);
        bar.runs.emplace_back(path, heights, kRunSame);
        return bar;
    }
};

TEST(HorizontalBarSketch, AJointCutsAStraightBarIntoItsTwoPiecesWithTheLapMarkBetween) {
    HorizontalBarShapeFixture f;
    CQiang_SPGangJin bar = f.Bar({{0, 0}, {3000, 0}});
    bar.joints = {{0, 1500, 600, 3}};
    Sketch sketch;
    bar.DescribeShape(&sketch, 200, 60);
    ASSERT_EQ(sketch.polylines, 1);
    ASSERT_EQ(sketch.records.size(), 3u);
    EXPECT_EQ(sketch.Length(0), 2100);
    EXPECT_EQ(sketch.Length(1), 1500);
    EXPECT_EQ(sketch.Length(2), 0);
    EXPECT_TRUE(sketch.Joint(1));
    EXPECT_EQ(sketch.Text(1), u"搭600");
    EXPECT_FALSE(sketch.Joint(0));
    EXPECT_EQ(sketch.start, 0);
    EXPECT_EQ(sketch.end, 0);

    // A joint whose far end meets the bar's end is the end's mark, not a piece.
    bar.joints = {{0, 2400, 0, 2}};
    bar.runs[0].path[1].point = sys::Point2d(2405, 0);
    bar.DescribeShape(&sketch, 200, 60);
    ASSERT_EQ(sketch.records.size(), 2u);
    EXPECT_EQ(sketch.Length(0), 2405);
    EXPECT_EQ(sketch.Text(1), u"套");
    EXPECT_FALSE(sketch.Joint(1)) << "an end mark is no joint vertex";
}

TEST(HorizontalBarSketch, EndStylesFollowTheBendsAtEachEnd) {
    struct Case {
        std::vector<QiangBarBend> bends;
        int start, end;
    };
    const Case cases[] = {
        {{{-60, 150}}, 18, 4},          {{{60, 150}}, 19, 3},   {{{90, 150}}, 1, 1},
        {{{-90, 150}}, 2, 2},           {{{135, 150}}, 3, 19},  {{{-135, 150}}, 4, 18},
        {{{90, 150}, {90, 100}}, 7, 11}, {{{-90, 150}, {-90, 100}}, 8, 12},
        {{{90, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartStyleOfBends(c.bends), c.start) << c.bends.front().angle;
        EXPECT_EQ(EndStyleOfBends(c.bends), c.end) << c.bends.front().angle;
    }
    // Two start bends are read from the bar outwards: -90 next to the bar, 90 beyond it.
    EXPECT_EQ(StartStyleOfBends({{-90, 150}, {90, 100}}), 12);
    EXPECT_EQ(EndStyleOfBends({{-90, 150}, {90, 100}}), 8);

    HorizontalBarShapeFixture f;
    CQiang_SPGangJin bar = f.Bar({{0, 0}, {3000, 0}});
    bar.startBends = {{-60, 150}};
    Sketch sketch;
    bar.DescribeShape(&sketch, 200, 60);
    EXPECT_EQ(sketch.start, 18);
    EXPECT_EQ(sketch.end, 0);
    ASSERT_EQ(sketch.records.size(), 3u);
    EXPECT_EQ(sketch.Length(0), 150);
    EXPECT_EQ(sketch.Length(1), 3000);
    bar.startBends.clear();
    bar.endBends = {{-60, 150}};
    bar.DescribeShape(&sketch, 200, 60);
    EXPECT_EQ(sketch.start, 0);
    EXPECT_EQ(sketch.end, 4);
}

TEST(HorizontalBarSketch, ABarRunningBackwardsIsTurnedRoundWithItsStylesSwapped) {
    HorizontalBarShapeFixture f;
    CQiang_SPGangJin bar = f.Bar({{5000, 0}, {1000, 0}});
    bar.startBends = {{-60, 150}};
    bar.startJoint = 1;
    Sketch sketch;
    bar.DescribeShape(&sketch, 200, 60);
    ASSERT_EQ(sketch.records.size(), 3u);
    EXPECT_EQ(sketch.start, 0);
    EXPECT_EQ(sketch.end, 18);
    EXPECT_EQ(sketch.Length(0), 4000);
    EXPECT_EQ(sketch.Length(1), 150);
    EXPECT_EQ(sketch.Length(2), 0);
    EXPECT_EQ(sketch.Symbol(2), 1) << "the hook now closes the sketch";
    EXPECT_NE(sketch.records[2].flags & 0x80, 0) << "and is drawn to its other side";
}

TEST(HorizontalBarSketch, TheStirrupStyleSketchesAClosedStirrupAndNoOwnerNothing) {
    HorizontalBarShapeFixture f(2);
    CQiang_SPGangJin bar = f.Bar({{0, 0}, {3000, 0}});
    bar.endBends = {{90, 300}, {90, 200}};
    Sketch sketch;
    bar.DescribeShape(&sketch, 200, 60);
    EXPECT_EQ(sketch.stirrups, 1);
    EXPECT_EQ(sketch.stirrupWidth, 200u);
    EXPECT_EQ(sketch.stirrupHeight, 300u);
    // The host draws the sketch's inner width with this proportion, read back from a float's
    // bits; a plain int 2 would reach it as almost 0 and draw the stirrup as one line.
    EXPECT_EQ(sketch.stirrupRatio, 2.0f);

    Sketch none;
    CQiang_SPGangJin orphan = f.Bar({{0, 0}, {3000, 0}});
    orphan = CQiang_SPGangJin(999, 200);
    orphan.runs = bar.runs;
    orphan.DescribeShape(&none, 200, 60);
    EXPECT_EQ(none.Calls(), 0) << "a straight bar without its wall is not sketched";
    CQiang_SPGangJin empty;
    empty.DescribeShape(&none, 200, 60);
    EXPECT_EQ(none.Calls(), 0);
}

TEST(HorizontalBarSketch, TwoRunsOfDifferentLengthsShowTheLastPieceAsARange) {
    HorizontalBarShapeFixture f;
    CQiang_SPGangJin bar = f.Bar({{0, 0}, {3000, 0}});
    bar.runs.push_back(f.Bar({{0, 200}, {3500, 200}}).runs[0]);
    Sketch sketch;
    bar.DescribeShape(&sketch, 200, 60);
    ASSERT_EQ(sketch.records.size(), 2u);
    EXPECT_EQ((sketch.records[0].flags >> 1) & 3, 2);
    EXPECT_EQ(sketch.records[0].length & 0xFFFFFFFF, 3000);
    EXPECT_EQ(sketch.records[0].length >> 32, 3500);
    bar.runs[1].path[1].point = sys::Point2d(3008, 200);
    bar.DescribeShape(&sketch, 200, 60);
    EXPECT_EQ((sketch.records[0].flags >> 1) & 3, 0) << "within 10 mm the runs count as one length";
}

TEST(HorizontalBarSketch, BentBarsByTheirLegsOrByCoordinates) {
    HorizontalBarShapeFixture f;
    // An L turning left, hooked at its start.
    CQiang_SPGangJin l = f.Bar({{0, 0}, {3000, 0}, {3000, 2000}});
    l.startBends = {{-90, 150}};
    Sketch sketch;
    l.DescribeShape(&sketch, 200, 60);
    ASSERT_EQ(sketch.polylines, 1);
    ASSERT_EQ(sketch.records.size(), 4u);
    EXPECT_EQ(sketch.Length(0), 150);
    EXPECT_EQ(sketch.Length(1), 3000);
    EXPECT_EQ(sketch.Length(2), 2000);
    EXPECT_EQ(sketch.start, 1);
    EXPECT_EQ(sketch.end, 2) << "a square left turn without end bends";

    // A U of three legs, square, no joints: the styles come from the corners.
    CQiang_SPGangJin u = f.Bar({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    u.DescribeShape(&sketch, 200, 60);
    ASSERT_EQ(sketch.polylines, 2);
    EXPECT_EQ(sketch.records.size(), 4u);
    EXPECT_EQ(sketch.start, 2);
    EXPECT_EQ(sketch.end, 2);

    // Four legs are placed by their coordinates in the cell.
    CQiang_SPGangJin four = f.Bar({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}, {0, 1000}});
    four.joints = {{0, 1500, 600, 3}};
    four.DescribeShape(&sketch, 250, 74);
    ASSERT_EQ(sketch.freeShapes, 1);
    ASSERT_EQ(sketch.records.size(), 6u) << "five vertices and the joint's point";
    EXPECT_EQ(sketch.Length(0), 2100) << "the piece before the joint grows by the lap";
    EXPECT_TRUE(sketch.Joint(1));
    EXPECT_EQ(sketch.Length(1), 1500);
    EXPECT_FLOAT_EQ(sketch.records[0].x, 25.0f);
    EXPECT_FLOAT_EQ(sketch.records[0].y, 62.0f);
    EXPECT_FLOAT_EQ(sketch.records[2].x, 225.0f);
    EXPECT_FLOAT_EQ(sketch.records[3].y, 12.0f);
}

// A square U without joints takes each end's style from the corner there and the one bend of
// that end that turns: a left turn gives 12 for 90 and 8 for another angle, 2 with no turning
// bend or with two; a leg of angle 0 turns nothing, a bend of length 0 is no bend.
TEST(HorizontalBarSketch, AUsEndStylesComeFromItsOneTurningBend) {
    HorizontalBarShapeFixture f;
    struct Case {
        const char* name;
        std::vector<QiangBarBend> bends;
        int start;
    } cases[] = {
        {"none", {}, 2},
        {"a hook of 90", {{90, 150}}, 12},
        {"a hook of -90", {{-90, 150}}, 8},
        {"two hooks", {{90, 150}, {90, 150}}, 2},
        {"a straight leg, then a hook of 90", {{0, 100}, {90, 150}}, 12},
        {"a hook of 90 without length", {{90, 0}}, 2},
    };
    for (const Case& c : cases) {
        CQiang_SPGangJin u = f.Bar({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
        u.startBends = c.bends;
        Sketch sketch;
        u.DescribeShape(&sketch, 200, 60);
        ASSERT_EQ(sketch.polylines, 1) << c.name;
        EXPECT_EQ(sketch.start, c.start) << c.name;
        EXPECT_EQ(sketch.end, 2) << c.name;
    }
}

// Partition 1 west of x = 4500, partition 2 east of it; an edge by its middle.
struct HalfPlanes final : sys::PartitionObj {
    std::int32_t selected = 1;
    std::int32_t Selected() const override { return selected; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* vertex, const sys::Point2d* next) const override {
        return (vertex->point.x + next->x) / 2 < 4500 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override { return point->x < 4500 ? 1 : 2; }
};

TEST(HorizontalBarSketch, InAPartitionOnlyItsSingleBarsAreSketchedWithTheirEndsMarked) {
    HorizontalBarShapeFixture f;
    CQiang_SPGangJin bar = f.Bar({{0, 0}, {9000, 0}});
    bar.joints = {{0, 4000, 1200, 3}};
    bar.startBends = {{90, 150}};
    bar.endBends = {{-90, 200}};
    HalfPlanes partitions;
    Sketch west;
    DescribeShapeInPartition(bar, &west, 200, 60, partitions);
    ASSERT_EQ(west.polylines, 1);
    ASSERT_EQ(west.records.size(), 3u) << "the start bend, the first bar, the end";
    EXPECT_EQ(west.Length(0), 150);
    EXPECT_EQ(west.Length(1), 5200);
    EXPECT_EQ(west.start, 1) << "the bar's real start keeps its bend";
    EXPECT_EQ(west.end, 0);
    EXPECT_EQ(west.Text(2), u"丝") << "the bar runs on outside the partition";

    partitions.selected = 2;
    Sketch east;
    DescribeShapeInPartition(bar, &east, 200, 60, partitions);
    ASSERT_EQ(east.records.size(), 3u);
    EXPECT_EQ(east.Length(0), 5000);
    EXPECT_EQ(east.Length(1), 200);
    EXPECT_EQ(east.start, 0);
    EXPECT_EQ(east.end, 2);
    EXPECT_EQ(east.Text(0), u"丝") << "it began in the other partition";

    partitions.selected = 3;
    Sketch none;
    DescribeShapeInPartition(bar, &none, 200, 60, partitions);
    EXPECT_EQ(none.Calls(), 0);

    // The rebar list reaches the same through the library's partition slot; a partition
    // that selects every partition (0) sketches the whole bar.
    const sys::ZrRebarBase& listed = bar;
    partitions.selected = 2;
    Sketch listedEast;
    listed.DescribeShapeIn(&listedEast, 200, 60, &partitions);
    ASSERT_EQ(listedEast.records.size(), 3u);
    EXPECT_EQ(listedEast.Length(0), 5000);
    partitions.selected = 0;
    Sketch all, whole;
    listed.DescribeShapeIn(&all, 200, 60, &partitions);
    bar.DescribeShape(&whole, 200, 60);
    ASSERT_EQ(all.records.size(), whole.records.size());
    EXPECT_EQ(all.Length(0), whole.Length(0));
}

TEST(HorizontalBarListEdit, ACountCutsTheRunsOrAddsLevelsToTheLastAtItsStep) {
    HorizontalBarShapeFixture f;
    CQiang_SPGangJin bar = f.Bar({{0, 0}, {3000, 0}});
    bar.runs.push_back(f.Bar({{0, 200}, {3000, 200}}).runs[0]);
    CQiang_SPGangJin more = bar;
    EXPECT_TRUE(bar.ApplyListEdit(0x600, L"15"));
    EXPECT_EQ(bar.runs[0].levels.size(), 10u);
    EXPECT_EQ(bar.runs[1].levels.size(), 5u);
    EXPECT_TRUE(more.ApplyListEdit(0x600, L"25"));
    EXPECT_EQ(more.runs[0].levels.size(), 10u);
    ASSERT_EQ(more.runs[1].levels.size(), 15u);
    EXPECT_EQ(more.runs[1].levels[10], 2050);
    EXPECT_EQ(more.runs[1].levels[14], 2850);
    CQiang_SPGangJin fewer = more;
    EXPECT_TRUE(fewer.ApplyListEdit(0x600, L"4"));
    EXPECT_EQ(fewer.runs[0].levels.size(), 4u);
    EXPECT_TRUE(fewer.runs[1].levels.empty());
    EXPECT_FALSE(fewer.ApplyListEdit(0x600, L"0"));
    EXPECT_FALSE(fewer.ApplyListEdit(0x600, L"99999999")) << "no more bars than the list can count";
    EXPECT_EQ(fewer.runs[0].levels.size(), 4u);
}

TEST(HorizontalBarListEdit, PieceAndEndLegLengthsMoveTheEndsAndTheJoints) {
    HorizontalBarShapeFixture f;
    CQiang_SPGangJin bar = f.Bar({{0, 0}, {3000, 0}});
    bar.joints = {{0, 1500, 600, 3}};
    bar.startBends = {{90, 150}};

    // Cells: 0 the start leg, 1 and 2 the pieces (2100, 1500); no end leg.
    CQiang_SPGangJin first = bar;
    EXPECT_TRUE(first.ApplyListEdit(0x101, L"2300"));
    EXPECT_DOUBLE_EQ(first.runs[0].path[0].point.x, -200.0);
    EXPECT_EQ(first.joints[0].position, 1700);
    CQiang_SPGangJin last = bar;
    EXPECT_TRUE(last.ApplyListEdit(0x102, L"1000"));
    EXPECT_DOUBLE_EQ(last.runs[0].path[1].point.x, 2500.0);
    EXPECT_EQ(last.joints[0].position, 1500);
    CQiang_SPGangJin leg = bar;
    EXPECT_TRUE(leg.ApplyListEdit(0x100, L"-200"));
    EXPECT_EQ(leg.startBends.front(), (QiangBarBend{-90, 200}));
    CQiang_SPGangJin plus = bar;
    EXPECT_TRUE(plus.ApplyListEdit(0x102, L"1500+120"));
    ASSERT_EQ(plus.endBends.size(), 1u);
    EXPECT_EQ(plus.endBends.front(), (QiangBarBend{90, 120}));
    EXPECT_DOUBLE_EQ(plus.runs[0].path[1].point.x, 3000.0);

    // Turned round, the sketch shows 1500 then 2100: cell 0 is the last piece.
    CQiang_SPGangJin back = f.Bar({{3000, 0}, {0, 0}});
    back.joints = {{0, 1500, 600, 3}};
    EXPECT_TRUE(back.ApplyListEdit(0x100, L"1000"));
    EXPECT_DOUBLE_EQ(back.runs[0].path[1].point.x, 500.0);
    EXPECT_DOUBLE_EQ(back.runs[0].path[0].point.x, 3000.0);
    EXPECT_EQ(back.joints[0].position, 1500);
    EXPECT_FALSE(back.ApplyListEdit(0x105, L"2000")) << "no such cell";
}

// A piece typed with a leg after "+" adds the missing leg; each side is its leading whole number
// (wcstol), nothing said: "1500+abc" gives a leg of 0 (no leg), "1500x+120" a leg of 120 and
// 2147483648 a leg held at the int's end. The bar of the test above: a start leg of 150, pieces
// 1500 + 600 = 2100 and 3000 - 1500 = 1500, no end leg; cell 2 is the 1500 piece.
TEST(HorizontalBarListEdit, APieceAndLegTypedTogetherAreEachTheirLeadingNumber) {
    HorizontalBarShapeFixture f;
    CQiang_SPGangJin bar = f.Bar({{0, 0}, {3000, 0}});
    bar.joints = {{0, 1500, 600, 3}};
    bar.startBends = {{90, 150}};
    const struct {
        const wchar_t* text;
        bool taken;
        std::int32_t endLeg; // 0: none
    } cases[] = {
        {L"1500+120", true, 120},         {L"1500+abc", true, 0},          {L"1500x+120", true, 120},
        {L"1500+120x", true, 120},        {L"1500+", true, 0},             {L"1500+2147483648", true, 2147483647},
        {L"1500+120.5", true, 120},       {L"1400+120", false, 0}, // neither side is the piece
    };
    for (const auto& c : cases) {
        f.host.app.prompts.clear();
        CQiang_SPGangJin edited = bar;
        EXPECT_EQ(edited.ApplyListEdit(0x102, c.text), c.taken) << c.text;
        if (c.endLeg == 0) {
            EXPECT_TRUE(edited.endBends.empty()) << c.text;
        } else {
            EXPECT_EQ(edited.endBends, (std::vector<QiangBarBend>{{90, c.endLeg}})) << c.text;
        }
        EXPECT_EQ(edited.startBends, (std::vector<QiangBarBend>{{90, 150}})) << c.text;
        EXPECT_DOUBLE_EQ(edited.runs[0].path[1].point.x, 3000.0) << c.text << ": the piece stays";
        EXPECT_TRUE(f.host.app.prompts.empty()) << c.text;
    }
}

TEST(HorizontalBarListEdit, GradeAndName) {
    HorizontalBarShapeFixture f;
    CQiang_SPGangJin bar = f.Bar({{0, 0}, {3000, 0}});
    EXPECT_TRUE(bar.ApplyListEdit(0x500, L"  水平筋@150  "));
    EXPECT_EQ(bar.name, L"水平筋@150");
    EXPECT_FALSE(bar.ApplyListEdit(0x400, L"xyz"));
    EXPECT_EQ(bar.spec.Spec().DiameterInt(), 12);
    EXPECT_TRUE(bar.ApplyListEdit(0x400, L"C16"));
    EXPECT_EQ(bar.spec.Spec().DiameterInt(), 16);
}

} // namespace
} // namespace durvane
