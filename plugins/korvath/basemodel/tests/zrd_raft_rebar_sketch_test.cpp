// Raft bar sets in the rebar list's sketch cell: U-bars at fixed places, jointed bodies as
// runs and joint points, bend angles, and a side-bar set cut to one partition.
#include "plugins/korvath/basemodel/zrd_raft_rebar.h"

#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace korvath {
namespace {

class Visitor final : public sys::ZrRebarBase::Perform {
public:
    std::vector<sys::RebarShapeVertex> items;
    int kinds[2] = {-1, -1};
    bool positioned = false;
    int lineWidth = -1;
    void FreeShape(const sys::RebarShapeVertex* v, int count, int, int width) override {
        items.assign(v, v + count);
        positioned = true;
        lineWidth = width;
    }
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        items.assign(v, v + count);
        kinds[0] = a;
        kinds[1] = b;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int*, int) override {}
};

// The items are packed: their fields are read by value.
template <class T> T Field(T value) { return value; }

RebarSpec ZrdRaftRebarSketchC(int d) {
    RebarSpec s;
    s.grade = 3;
    s.diameter = static_cast<std::uint8_t>(d);
    return s;
}

// Partition 1 left of x = 5000, 2 right of it; the list wants one of them.
class TwoPartitions final : public sys::PartitionObj {
public:
    int wanted = 1;
    std::int32_t Selected() const override { return wanted; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
        return (v->point.x + next->x) / 2 < 5000 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 5000 ? 1 : 2; }
};

TEST(ZrdRaftRebarSketch, UBarsShowTheirLengthsAtFixedPlaces) {
    testing::HostFixture host;
    ZrdRaftRebar set(1, ZrdRaftRebarSketchC(12), ZrdRaftRebar::kUBars);
    set.AddBar({0, 0, 0}, {0, 0, 420});
    AppendTapered(set.startLegs, {200, 0, 0}, {200, 0, 0});
    Visitor visitor;
    set.DescribeShape(&visitor, 200, 100);
    ASSERT_TRUE(visitor.positioned);
    EXPECT_EQ(visitor.lineWidth, 2) << "the U-bar picture is drawn twice as wide as a hairline";
    ASSERT_EQ(visitor.items.size(), 3u) << "start leg, body, closing point";
    EXPECT_EQ(Field(visitor.items[0].x), 60.0f);
    EXPECT_EQ(Field(visitor.items[0].y), 30.0f);
    EXPECT_EQ(Field(visitor.items[0].length), 200);
    EXPECT_EQ(Field(visitor.items[1].x), 60.0f);
    EXPECT_EQ(Field(visitor.items[1].y), 66.0f);
    EXPECT_EQ(Field(visitor.items[1].length), 420);
    EXPECT_EQ(Field(visitor.items[2].x), 140.0f) << "without end legs the closing point lies level with the body";
    EXPECT_EQ(Field(visitor.items[2].y), 66.0f);
}

TEST(ZrdRaftRebarSketch, AStraightSetIsTwoItemsAndEqualJointsAreOneProduct) {
    testing::HostFixture host;
    ZrdRaftRebar plain(1, ZrdRaftRebarSketchC(14), ZrdRaftRebar::kPitMouthBars);
    plain.AddBar({0, 0, 0}, {3000, 0, 0});
    Visitor a;
    plain.DescribeShape(&a, 200, 100);
    ASSERT_EQ(a.items.size(), 2u);
    EXPECT_EQ(a.kinds[0], 0);
    EXPECT_EQ(a.kinds[1], 0);
    EXPECT_EQ(Field(a.items[0].length), 3000);

    ZrdRaftRebar jointed = plain;
    jointed.bars = {{{0, 0, 0}, {6000, 0, 0}}};
    jointed.joints = {RebarJoint(1509, RebarJoint::kSleeve, 0), RebarJoint(1509, RebarJoint::kSleeve, 0),
                      RebarJoint(1509, RebarJoint::kSleeve, 0)};
    Visitor b;
    jointed.DescribeShape(&b, 200, 100);
    ASSERT_EQ(b.items.size(), 3u) << "the run, the joint point with the rest, the closing point";
    EXPECT_EQ(Field(b.items[0].flags) & 0x6, 1 << 1) << "a product";
    EXPECT_EQ(Field(b.items[0].length), static_cast<std::int64_t>(1510 | (3ULL << 32)));
    EXPECT_EQ(Field(b.items[1].flags) & 0x1, 1) << "a joint point";
    EXPECT_EQ((Field(b.items[1].flags) >> 12) & 0xF, RebarJoint::kSleeve - 1);
    EXPECT_EQ(Field(b.items[1].length), 6000 - 3 * 1509) << "the rest after the three pieces";
}

TEST(ZrdRaftRebarSketch, BendAnglesOfASquareAndAnObliqueLeg) {
    testing::HostFixture host;
    ZrdRaftRebar set(1, ZrdRaftRebarSketchC(14), 0);
    set.AddBar({0, 0, 0}, {3000, 0, 0});
    AppendVector(set.startLegs, {0, 0, 300});
    AppendVector(set.endLegs, {300, 0, 300});
    std::vector<std::uint8_t> angles;
    set.BendAngles(&angles);
    EXPECT_EQ(angles, (std::vector<std::uint8_t>{90, 45}));
    std::vector<sys::Point2d> points;
    set.SketchPoints(&points);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[1].x, 0, 1e-9) << "relative to the body's start";
    EXPECT_NEAR((points[2] - points[1]).Length(), 3000, 1e-9);
    Visitor visitor;
    set.DescribeShape(&visitor, 200, 100);
    // Start leg, body, end leg with its oblique angle, closing point.
    ASSERT_EQ(visitor.items.size(), 4u);
    EXPECT_EQ(Field(visitor.items[2].angle), 45);
    EXPECT_NE(Field(visitor.items[2].flags) & 0x0080, 0);
    EXPECT_EQ(visitor.kinds[0], 2) << "a square leg up";
    EXPECT_EQ(visitor.kinds[1], 4) << "an oblique leg up";
}

TEST(ZrdRaftRebarSketch, ASideBarSetWithSeveralLegsShowsEachEndsCodeOrItsFirstLeg) {
    testing::HostFixture host;
    // LegKind: a leg within about 14 degrees of X or Y (|x| or |y| above 0.97) is square (2),
    // any other oblique (4). The start's first leg runs up Z: oblique; the second is never
    // shown. An end leg along Y is square; an end code (length 0xFFFF, code 4 to 7) goes
    // into the closing item's end bits and leaves the end kind 0.
    RaftLeg endCode{{0, 1, 0}, RaftLeg::kEndCodeLength, 5};
    const struct {
        RaftLegList endLegs;
        std::size_t items;
        int endKind;
        std::int64_t endLength;
    } cases[] = {{{{{0, 1, 0}, 400, 0}}, 4, 2, 400}, {{endCode}, 3, 0, 0}};
    for (const auto& c : cases) {
        ZrdRaftRebar set(1, ZrdRaftRebarSketchC(14), ZrdRaftRebar::kSideBars);
        set.AddBar({0, 0, 0}, {3000, 0, 0});
        AppendVector(set.startLegs, {0, 0, 300});
        AppendVector(set.startLegs, {300, 0, 0});
        set.endLegs = c.endLegs;
        Visitor visitor;
        set.DescribeShape(&visitor, 200, 100);
        ASSERT_EQ(visitor.items.size(), c.items) << "start leg, body, the end leg when it is one, closing point";
        EXPECT_EQ(Field(visitor.items[0].length), 300);
        EXPECT_EQ(Field(visitor.items[1].length), 3000);
        EXPECT_EQ(visitor.kinds[0], 4);
        EXPECT_EQ(visitor.kinds[1], c.endKind);
        if (c.endKind != 0) {
            EXPECT_EQ(Field(visitor.items[2].length), c.endLength);
        } else {
            EXPECT_EQ((Field(visitor.items[2].flags) >> 3) & 0xF, 5);
        }
    }
}

TEST(ZrdRaftRebarSketch, ASideBarSetCutAtASleeveShowsOnlyItsPartInThePartition) {
    testing::HostFixture host;
    ZrdRaftRebar set(1, ZrdRaftRebarSketchC(14), ZrdRaftRebar::kSideBars);
    set.AddBar({0, 0, 0}, {9000, 0, 0});
    AppendVector(set.startLegs, {0, 400, 0});
    AppendVector(set.endLegs, {0, 400, 0});
    RebarJoint cut(4000, RebarJoint::kSleeve, 0);
    set.joints = {RebarJoint(2000, RebarJoint::kSleeve, 0), cut};
    TwoPartitions partitions;
    ZrdRaftRebar piece;
    ASSERT_TRUE(set.PieceInPartition(partitions, &piece));
    // Pieces 0..2000, 2000..6000, 6000..9000: the first two lie in partition 1.
    ASSERT_EQ(piece.bars.size(), 1u);
    EXPECT_DOUBLE_EQ(piece.bars[0].start.x, 0);
    EXPECT_DOUBLE_EQ(piece.bars[0].end.x, 6000);
    EXPECT_EQ(piece.joints.size(), 1u);
    EXPECT_EQ(piece.startLegs, set.startLegs);
    ASSERT_TRUE(IsEndCode(piece.endLegs));
    EXPECT_EQ(piece.endLegs[0].second, 6) << "towards the partition with the higher index";

    partitions.wanted = 2;
    ASSERT_TRUE(set.PieceInPartition(partitions, &piece));
    EXPECT_DOUBLE_EQ(piece.bars[0].start.x, 6000);
    EXPECT_TRUE(piece.joints.empty());
    ASSERT_TRUE(IsEndCode(piece.startLegs));
    EXPECT_EQ(piece.startLegs[0].second, 4) << "a plain sleeve end towards the lower index";
    EXPECT_EQ(piece.endLegs, set.endLegs);

    // Described for partition 1, through the list's partition slot, the closing item carries
    // the end kind 6; the plain slot describes the whole set.
    partitions.wanted = 1;
    const sys::ZrRebarBase& listed = set;
    Visitor visitor;
    listed.DescribeShapeIn(&visitor, 200, 100, &partitions);
    ASSERT_FALSE(visitor.items.empty());
    EXPECT_EQ((Field(visitor.items.back().flags) >> 3) & 0xF, 6);
    Visitor whole;
    listed.DescribeShape(&whole, 200, 100);
    ASSERT_FALSE(whole.items.empty());
    EXPECT_NE((Field(whole.items.back().flags) >> 3) & 0xF, 6);

    // Other sets, and sets without joints, are described whole.
    ZrdRaftRebar plain = set;
    plain.joints.clear();
    EXPECT_FALSE(plain.PieceInPartition(partitions, &piece));
    partitions.wanted = 3;
    EXPECT_FALSE(set.PieceInPartition(partitions, &piece));
}

} // namespace
} // namespace korvath
