// The rebar list's sketch of strip footing bars, and a bar reduced to one partition.
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace korvath {
namespace {

class Visitor final : public sys::ZrRebarBase::Perform {
public:
    std::vector<sys::RebarShapeVertex> records;
    int kinds[2] = {-1, -1};
    bool positioned = false;
    int lineWidth = -1;
    void FreeShape(const sys::RebarShapeVertex* v, int count, int, int width) override {
        records.assign(v, v + count);
        positioned = true;
        lineWidth = width;
    }
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        records.assign(v, v + count);
        kinds[0] = a;
        kinds[1] = b;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int*, int) override {}
};

// The records are packed: their fields are read by value, never bound to a reference.
template <class T> T Field(T value) {
    return value;
}

ZrdShapeBasicRebar Straight(double length) {
    RebarSpecN spec;
    spec.Set(1, 10, 200);
    ZrdShapeBasicRebar bar(1);
    bar.AppendRow(ShapeBasicBarRow({0, 0, 0}, {0, 1, 0}, {{length, 0, 0}}, 5, spec, kRowPlain, 800));
    return bar;
}

TEST(ZrdShapeBasicRebarSketch, AStraightBarWithoutLegsIsOneLengthAndAClosingRecord) {
    testing::HostFixture host;
    Visitor visitor;
    Straight(6000).DescribeShape(&visitor, 300, 100);
    ASSERT_EQ(visitor.records.size(), 2u);
    EXPECT_EQ(Field(visitor.records[0].length), 6000);
    EXPECT_EQ(visitor.kinds[0], 0);
    EXPECT_EQ(visitor.kinds[1], 0);
}

TEST(ZrdShapeBasicRebarSketch, LegsAsVectorsGiveFourRecordsAndKindFour) {
    testing::HostFixture host;
    ZrdShapeBasicRebar bar = Straight(6000);
    bar.rows[0].startLeg = {0, 0, 150};
    bar.rows[0].endLeg = {0, 0, 200};
    Visitor visitor;
    bar.DescribeShape(&visitor, 300, 100);
    ASSERT_EQ(visitor.records.size(), 4u);
    EXPECT_EQ(Field(visitor.records[0].length), 150);
    EXPECT_EQ(Field(visitor.records[1].length), 6000);
    EXPECT_EQ(Field(visitor.records[2].length), 200);
    EXPECT_EQ(visitor.kinds[0], 4);
    EXPECT_EQ(visitor.kinds[1], 4);
}

TEST(ZrdShapeBasicRebarSketch, RepeatedJointsShareOneRecordWithTheirCount) {
    testing::HostFixture host;
    ZrdShapeBasicRebar bar = Straight(30000);
    bar.joints = {RebarJoint(8000, RebarJoint::kSleeve, 0), RebarJoint(8000, RebarJoint::kSleeve, 0),
                  RebarJoint(8000, RebarJoint::kSleeve, 0)};
    Visitor visitor;
    bar.DescribeShape(&visitor, 300, 100);
    ASSERT_GE(visitor.records.size(), 3u);
    EXPECT_EQ(Field(visitor.records[0].flags) & 0x6, 0x4);
    EXPECT_EQ(Field(visitor.records[0].length) >> 32, 3);
    EXPECT_EQ(Field(visitor.records[1].flags) & 1, 1) << "the joint point";
    EXPECT_EQ(Field(visitor.records[1].flags) >> 12, RebarJoint::kSleeve - 1);
    EXPECT_EQ(Field(visitor.records[1].length), 30000 - 24000);
}

TEST(ZrdShapeBasicRebarSketch, ABentBarIsAPositionedSketchInsideItsCell) {
    testing::HostFixture host;
    RebarSpecN spec;
    spec.Set(1, 10, 200);
    ZrdShapeBasicRebar bar(1);
    bar.AppendRow(ShapeBasicBarRow({0, 0, 0}, {0, 1, 0}, {{3000, 0, 0}, {0, 0, -600}, {3000, 0, 0}}, 5, spec,
                                   kRowPlain, 800));
    Visitor visitor;
    bar.DescribeShape(&visitor, 300, 100);
    EXPECT_TRUE(visitor.positioned);
    // Drawn with lines two wide, as every positioned bar sketch of the list.
    EXPECT_EQ(visitor.lineWidth, 2);
    ASSERT_EQ(visitor.records.size(), 4u);
    EXPECT_EQ(Field(visitor.records[0].length), 3000);
    EXPECT_EQ(Field(visitor.records[1].length), 600);
    for (const auto& r : visitor.records) {
        EXPECT_GE(Field(r.x), 0);
        EXPECT_LE(Field(r.x), 300);
        EXPECT_GE(Field(r.y), 0);
        EXPECT_LE(Field(r.y), 100);
    }
}

TEST(ZrdShapeBasicRebarSketch, ABentBarShowsItsJointOnTheRunItFallsOnWithOneLap) {
    // Hand working: a C12 bar bent down and along, runs 9000, 600 and 9000 (developed 18600),
    // one lap joint of 420 whose position is 12000 from the start.
    //   12000 - 9000 - 600 = 2400 into the third run;
    //   the first stock piece runs on past the joint by the lap: 9000 + 600 + (2400 + 420);
    //   the second piece is the rest: 9000 - 2400 = 6600;
    //   pieces 12420 + 6600 = 19020 = 18600 + one lap of 420.
    testing::HostFixture host;
    RebarSpecN spec;
    spec.Set(3, 12, 200);
    ZrdShapeBasicRebar bar(1);
    bar.AppendRow(ShapeBasicBarRow({0, 0, 0}, {0, 1, 0}, {{9000, 0, 0}, {0, 0, -600}, {9000, 0, 0}}, 5, spec,
                                   kRowPlain, 800));
    bar.joints = {RebarJoint(12000, RebarJoint::kLap, 420)};
    Visitor visitor;
    bar.DescribeShape(&visitor, 300, 100);
    EXPECT_TRUE(visitor.positioned);
    ASSERT_EQ(visitor.records.size(), 5u);
    EXPECT_EQ(Field(visitor.records[0].length), 9000);
    EXPECT_EQ(Field(visitor.records[1].length), 600);
    EXPECT_EQ(Field(visitor.records[2].length), 2820);
    EXPECT_EQ(Field(visitor.records[3].flags) & 1, 1) << "the joint point";
    EXPECT_EQ(Field(visitor.records[3].flags) >> 12, RebarJoint::kLap - 1);
    EXPECT_EQ(Field(visitor.records[3].length), 6600);
    // The joint point lies halfway along the third run's sketch.
    EXPECT_FLOAT_EQ(Field(visitor.records[3].x), (Field(visitor.records[2].x) + Field(visitor.records[4].x)) / 2);
    EXPECT_EQ(Field(visitor.records[2].flags) & 1, 0);
}

// Partition 1 left of x 5000, partition 2 right of it; the list shows `own`.
class HalfPartition final : public sys::PartitionObj {
public:
    explicit HalfPartition(int own) : own_(own) {}
    std::int32_t Selected() const override { return own_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
        return (v->point.x + next->x) / 2 < 5000 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 5000 ? 1 : 2; }

private:
    int own_;
};

TEST(ZrdShapeBasicRebarSketch, ABarCutAtASleeveShowsEndCodeSixTowardsTheHigherPartition) {
    testing::HostFixture host;
    ZrdShapeBasicRebar bar = Straight(9000);
    bar.joints = {RebarJoint(4500, RebarJoint::kSleeve, 0)};
    std::vector<std::vector<sys::Point3d>> pieces;
    bar.BarPieces(&pieces);
    ASSERT_EQ(pieces.size(), 2u);
    ZrdShapeBasicRebar left;
    ASSERT_TRUE(bar.ClipToPartition(HalfPartition(1), &left));
    EXPECT_EQ(left.rows[0].endLeg, sys::Point3d(DBL_MAX, 0, 6));
    EXPECT_EQ(left.rows[0].BarLength(), 4500);
    EXPECT_TRUE(left.joints.empty());
    ZrdShapeBasicRebar right;
    ASSERT_TRUE(bar.ClipToPartition(HalfPartition(2), &right));
    EXPECT_EQ(right.rows[0].startLeg, sys::Point3d(DBL_MAX, 0, 4));
    EXPECT_EQ(right.rows[0].start.x, 4500);

    Visitor visitor;
    left.DescribeShape(&visitor, 300, 100);
    ASSERT_EQ(visitor.records.size(), 2u);
    EXPECT_EQ((Field(visitor.records[1].flags) >> 3) & 0xF, 6) << "the end code in the closing record";

    ZrdShapeBasicRebar plain;
    EXPECT_FALSE(Straight(9000).ClipToPartition(HalfPartition(1), &plain)) << "a bar without joints";
}

// The list of one partition draws only the bar's pieces lying in it; no partition, the
// selection 0 (all) or a bar that cannot be cut draws the whole bar.
TEST(ZrdShapeBasicRebarSketch, TheListOfAPartitionDrawsOnlyThePiecesLyingInIt) {
    testing::HostFixture host;
    ZrdShapeBasicRebar bar = Straight(9000);
    bar.joints = {RebarJoint(4500, RebarJoint::kSleeve, 0)};
    struct Case {
        const sys::PartitionObj* partition;
        int endKind;
        std::size_t records;
        int sum;
    };
    const HalfPartition left(1), right(2), all(0);
    // The list reaches the bar through the library's partition slot.
    const sys::ZrRebarBase& listed = bar;
    // The whole bar: a run to the joint, the joint and its rest, and the closing record.
    const Case cases[] = {{nullptr, 0, 3, 9000}, {&all, 0, 3, 9000}, {&left, 6, 2, 4500}, {&right, 0, 2, 4500}};
    for (const Case& c : cases) {
        Visitor visitor;
        listed.DescribeShapeIn(&visitor, 300, 100, c.partition);
        ASSERT_EQ(visitor.records.size(), c.records) << (c.partition ? c.partition->Selected() : -1);
        int sum = 0;
        for (const auto& r : visitor.records) sum += static_cast<int>(Field(r.length) & 0xFFFFFFFF);
        EXPECT_EQ(sum, c.sum) << (c.partition ? c.partition->Selected() : -1);
        EXPECT_EQ((Field(visitor.records.back().flags) >> 3) & 0xF, c.endKind);
    }
    Visitor right4;
    bar.DescribeShapeIn(&right4, 300, 100, &right);
    EXPECT_EQ((Field(right4.records.front().flags) >> 3) & 0xF, 4) << "the start: a sleeve towards the lower partition";
    Visitor plain;
    Straight(9000).DescribeShapeIn(&plain, 300, 100, &left);
    ASSERT_EQ(plain.records.size(), 2u) << "a bar without joints is drawn whole";
    EXPECT_EQ(Field(plain.records[0].length), 9000);
    Visitor viaSlot;
    listed.DescribeShape(&viaSlot, 300, 100);
    EXPECT_EQ(viaSlot.records.size(), 3u) << "the plain slot: no partition";
}

// Pieces meet at their cut points, so two neighbouring pieces of one partition make one
// straight bar again: 9000 cut by sleeves at 3000 and 6000, partition 1 holding the first
// two pieces, is a bar of 3000 + 3000 = 6000 with the inner sleeve, not a bent sketch.
TEST(ZrdShapeBasicRebarSketch, NeighbouringPiecesOfOnePartitionStayOneStraightRun) {
    testing::HostFixture host;
    ZrdShapeBasicRebar bar = Straight(9000);
    bar.joints = {RebarJoint(3000, RebarJoint::kSleeve, 0), RebarJoint(3000, RebarJoint::kSleeve, 0)};
    ZrdShapeBasicRebar left;
    ASSERT_TRUE(bar.ClipToPartition(HalfPartition(1), &left));
    std::vector<std::pair<int, int>> runs;
    left.rows[0].StraightRuns(&runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, 6000);
    EXPECT_EQ(left.rows[0].BarLength(), 6000);
    EXPECT_EQ(left.joints.size(), 1u);
    EXPECT_EQ(left.rows[0].endLeg, sys::Point3d(DBL_MAX, 0, 6));

    Visitor visitor;
    left.DescribeShape(&visitor, 300, 100);
    EXPECT_FALSE(visitor.positioned);
    ASSERT_EQ(visitor.records.size(), 3u);
    EXPECT_EQ(Field(visitor.records[0].length), 3000);
    EXPECT_EQ(Field(visitor.records[1].flags) & 1, 1) << "the sleeve between the two pieces";
    EXPECT_EQ(Field(visitor.records[1].length), 3000);
}

TEST(ZrdShapeBasicRebarSketch, ARisingDistributionBarIsNotCut) {
    ZrdShapeBasicRebar bar = Straight(9000);
    bar.rows[0].path[0].z = 2;
    bar.joints = {RebarJoint(4500, RebarJoint::kSleeve, 0)};
    std::vector<std::vector<sys::Point3d>> pieces;
    bar.BarPieces(&pieces);
    EXPECT_EQ(pieces.size(), 1u);
}

} // namespace
} // namespace korvath
