/*
 * Checks how a bar group is reduced to the stretch that belongs to one partition. The tests give
 * CutToPartition a 9000 mm bar with two joints and a fake partition that sorts points into three
 * strips by x, then read the cut ends, the end codes and the joints of the result. One test
 * compares the sketch asked for through the library's partition interface with the sketch of the
 * cut group, and others cover groups that come back whole or are refused. Most expected positions
 * rest on the joint offsets in ThreeStretchBar, so a change there shifts them.
 */
#include "plugins/korvath/bars/zrd_group_rebar.h"

#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace korvath {
namespace {

// Partitions side by side along x, 3000 mm wide: [0, 3000) is 1, [3000, 6000) is 2,
// [6000, 9000) is 3. The list is computed for `selected`.
class StripPartitions final : public sys::PartitionObj {
public:
    explicit StripPartitions(int selected) : selected_(selected) {}
    std::int32_t Selected() const override { return selected_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* vertex, const sys::Point2d* next) const override {
        // An edge counts in the strip of its midpoint, so one that reaches half a lap into both
        // neighbours still has a single answer: 2800 to 6200 gives 4500, strip 2.
        const sys::Point2d mid{(vertex->point.x + next->x) / 2, (vertex->point.y + next->y) / 2};
        return IndexOfPoint(&mid);
    }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override {
        // Points off the strips are turned away before the division. The cast truncates towards
        // zero, so x = -1 would otherwise come out as strip 1, and x = 9000 as strip 4.
        if (point->x < 0 || point->x >= 9000) return 0;
        return static_cast<std::int32_t>(point->x / 3000) + 1;
    }

private:
    int selected_;
};

// One 9000 mm bar with bends at both ends and two joints of the given type and length,
// placed so that the stretches end at 3000 and 6000.
ZrdGroupRebar ThreeStretchBar(std::uint8_t kind, int jointType, int jointLength) {
    ZrdGroupRebar group(7, kind, false);
    RebarShapeEdit& item = group.records.emplace_back();
    item.spec.Set(3, 20);
    RebarShapeLine line;
    line.drawn = {{0, 0, 0}, {9000, 0, 0}};
    line.path = line.drawn;
    item.AddLine(std::move(line));
    RebarShapeLine second;
    second.drawn = {{0, 100, 0}, {9000, 100, 0}};
    second.path = second.drawn;
    item.AddLine(std::move(second));
    const std::uint8_t type = static_cast<std::uint8_t>(jointType);
    // A joint's first number is the clear length since the end of the previous lap, not a distance
    // from the bar's start. With a 400 lap, 3000 - 200 = 2800 puts the first lap at 2800 to 3200,
    // and 3200 + 2600 = 5800 puts the second at 5800 to 6200, so both are centred on a strip
    // boundary. With length 0 both numbers are 3000 and the joints fall on 3000 and 6000.
    item.joints = {RebarJoint(3000 - jointLength / 2, type, static_cast<std::int16_t>(jointLength)),
                   RebarJoint(3000 - jointLength, type, static_cast<std::int16_t>(jointLength))};
    const int bend[2] = {300, 0};
    item.startShape.SetBend(bend, 1);
    item.endShape.SetBend(bend, 1);
    return group;
}

TEST(GroupPartitionCut, MiddleOfThreeLappedStretches) {
    const ZrdGroupRebar group = ThreeStretchBar(ZrdGroupRebar::kTopBars, 1, 400);
    ZrdGroupRebar cut;
    ASSERT_TRUE(group.CutToPartition(StripPartitions(2), cut));
    ASSERT_EQ(cut.records.size(), 1u);
    const RebarShapeEdit& item = cut.records[0];
    ASSERT_EQ(item.lines.size(), 1u);
    const BarPolyline& path = item.lines[0].path;
    ASSERT_GE(path.size(), 2u);
    // Half a lap at each cut end.
    EXPECT_NEAR(path.front().x, 2800, 0.5);
    EXPECT_NEAR(path.back().x, 6200, 0.5);
    // The cut piece carries its geometry in path alone. It is a single stretch, so no joints
    // remain, and the bends sat at 0 and 9000, outside this stretch, so both end codes are empty.
    EXPECT_TRUE(item.lines[0].drawn.empty());
    EXPECT_TRUE(item.joints.empty());
    EXPECT_EQ(item.startShape.header, 0);
    EXPECT_EQ(item.endShape.header, 0);
}

// What a bar tells the list's visitor, kept as bytes to compare two descriptions.
class ShapeBytes final : public sys::ZrRebarBase::Perform {
public:
    void FreeShape(const sys::RebarShapeVertex* v, int count, int a, int b) override { Keep(0, v, count, a, b); }
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override { Keep(1, v, count, a, b); }
    // For these three the kind of call is all that is kept; vertices are compared for the two
    // calls above.
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override { bytes.push_back(2); }
    void StraightBar(std::uint64_t, int, int, int) override { bytes.push_back(3); }
    void Special(const int[4], int) override { bytes.push_back(4); }
    std::vector<unsigned char> bytes;

private:
    // The leading op byte keeps a free shape and a polyline with the same vertices apart. The
    // vertices are copied as raw memory, so the result does not depend on the caller's array after
    // the call. The count must not be negative, as it sets the size of the copied range.
    void Keep(unsigned char op, const sys::RebarShapeVertex* v, int count, int a, int b) {
        bytes.push_back(op);
        bytes.push_back(static_cast<unsigned char>(a));
        bytes.push_back(static_cast<unsigned char>(b));
        const auto* raw = reinterpret_cast<const unsigned char*>(v);
        bytes.insert(bytes.end(), raw, raw + sizeof(sys::RebarShapeVertex) * static_cast<std::size_t>(count));
    }
};

TEST(GroupPartitionCut, TheListOfAPartitionSketchesTheCutGroup) {
    const ZrdGroupRebar group = ThreeStretchBar(ZrdGroupRebar::kTopBars, 1, 400);
    const sys::ZrRebarBase& listed = group;
    ZrdGroupRebar cut;
    ASSERT_TRUE(group.CutToPartition(StripPartitions(2), cut));
    ShapeBytes viaList, ofCut, whole, all;
    const StripPartitions second(2), every(0);
    listed.DescribeShapeIn(&viaList, 300, 100, &second);
    cut.DescribeShape(&ofCut, 300, 100);
    group.DescribeShape(&whole, 300, 100);
    listed.DescribeShapeIn(&all, 300, 100, &every);
    // Two empty descriptions would also compare equal, so this has to hold before the next check
    // means anything.
    ASSERT_FALSE(ofCut.bytes.empty());
    EXPECT_EQ(viaList.bytes, ofCut.bytes);
    EXPECT_NE(viaList.bytes, whole.bytes);
    EXPECT_EQ(all.bytes, whole.bytes) << "a partition selecting 0 sketches the whole group";
}

// The laps make the outer stretches 0 to 3200 and 5800 to 9000. Each has one end of the original
// bar, which keeps its bend, and one cut end, whose code is empty.
TEST(GroupPartitionCut, OuterPartitionsKeepTheirOwnEnds) {
    const ZrdGroupRebar group = ThreeStretchBar(ZrdGroupRebar::kTopBars, 1, 400);
    ZrdGroupRebar first;
    ASSERT_TRUE(group.CutToPartition(StripPartitions(1), first));
    const RebarShapeEdit& start = first.records[0];
    EXPECT_NEAR(start.lines[0].path.front().x, 0, 0.5);
    EXPECT_NEAR(start.lines[0].path.back().x, 3200, 0.5);
    EXPECT_EQ(start.startShape.SegmentCount(), 1) << "the bar's own start stays";
    EXPECT_EQ(start.endShape.header, 0);
    EXPECT_TRUE(start.joints.empty());

    ZrdGroupRebar last;
    ASSERT_TRUE(group.CutToPartition(StripPartitions(3), last));
    const RebarShapeEdit& end = last.records[0];
    EXPECT_NEAR(end.lines[0].path.back().x, 9000, 0.5);
    EXPECT_EQ(end.endShape.SegmentCount(), 1);
    EXPECT_EQ(end.startShape.header, 0);
}

TEST(GroupPartitionCut, SleevesLeaveCouplerEnds) {
    // These joints have no length, so nothing overlaps and the middle stretch ends exactly at 3000
    // and 6000 instead of half a lap beyond. The two cut ends get different codes, 7 at the start
    // and 9 at the end.
    const ZrdGroupRebar group = ThreeStretchBar(ZrdGroupRebar::kBottomBars, 2, 0);
    ZrdGroupRebar cut;
    ASSERT_TRUE(group.CutToPartition(StripPartitions(2), cut));
    const RebarShapeEdit& item = cut.records[0];
    RebarShapeCode coupler, thread;
    RebarShapeCode::BuildEnd(&coupler, 9, 0, 0, 0, 0);
    RebarShapeCode::BuildEnd(&thread, 7, 0, 0, 0, 0);
    EXPECT_FALSE(item.endShape.NotEqual(coupler)) << "the next piece lies in a later partition";
    EXPECT_FALSE(item.startShape.NotEqual(thread)) << "the previous piece lies in an earlier one";
    EXPECT_NEAR(item.lines[0].path.front().x, 3000, 0.5);
    EXPECT_NEAR(item.lines[0].path.back().x, 6000, 0.5);
}

TEST(GroupPartitionCut, WholeBarWhenNothingToCut) {
    const ZrdGroupRebar group = ThreeStretchBar(ZrdGroupRebar::kSideBars, 1, 400);
    ZrdGroupRebar cut;
    // A true result does not mean that something was removed: with no stretch in the selected
    // partition the output is a full copy.
    ASSERT_TRUE(group.CutToPartition(StripPartitions(5), cut)) << "no stretch in partition 5";
    EXPECT_TRUE(cut.IsEqual(&group));

    ZrdGroupRebar plain = ThreeStretchBar(ZrdGroupRebar::kTopBars, 1, 400);
    // Without joints there is nowhere to cut, so the bar is copied whole although it also runs
    // through strips 1 and 3.
    plain.records[0].joints.clear();
    ZrdGroupRebar copy;
    EXPECT_TRUE(plain.CutToPartition(StripPartitions(2), copy));
    EXPECT_TRUE(copy.IsEqual(&plain));

    ZrdGroupRebar spacer = ThreeStretchBar(ZrdGroupRebar::kSpacerBars, 1, 400);
    ZrdGroupRebar unused;
    EXPECT_FALSE(spacer.CutToPartition(StripPartitions(2), unused));
}

// A bar drawn in the rebar editor lies in the editor's frame, x along its beam. Its beam runs
// in plan from (9000, 500) back to (0, 500), so the bar's first 3000 lie in partition 3 and
// its last 3000 in partition 1. Cut for partition 1 it keeps its last stretch: from 6000 less
// half of the 400 lap, 5800, to its end at 9000 with its end bend, as drawn.
TEST(GroupPartitionCut, AnEditorDrawnBarIsCutWhereItsBeamLiesInPlan) {
    testing::HostFixture host;
    ZrdFoucs beam;
    beam.AppendSpan(BeamSpanModel(sys::Point2d(9000, 500), sys::Point2d(0, 500)));
    host.database.AddObject(&beam);
    const ZrdGroupRebar source = ThreeStretchBar(ZrdGroupRebar::kTopBars, 1, 400);
    // The beam is added to the database first, because its handle becomes the group's owner id,
    // the link from the bar to its beam.
    ZrdGroupRebar group(beam.Handle(), ZrdGroupRebar::kTopBars, false);
    group.records = source.records;
    group.records[0].positionCode = 6;
    ZrdGroupRebar cut;
    // Bar position t lies at plan x = 9000 - t, so the stretch 5800 to 9000 covers plan x 3200 to
    // 0, with its middle at 1600 in strip 1. Judged by its own x it would fall in strip 3, and a
    // cut that ignored the beam would keep the wrong piece.
    ASSERT_TRUE(group.CutToPartition(StripPartitions(1), cut));
    ASSERT_EQ(cut.records.size(), 1u);
    const RebarShapeEdit& item = cut.records[0];
    ASSERT_EQ(item.lines.size(), 1u);
    const BarPolyline& path = item.lines[0].path;
    ASSERT_GE(path.size(), 2u);
    EXPECT_NEAR(path.front().x, 5800, 0.5);
    EXPECT_NEAR(path.back().x, 9000, 0.5);
    EXPECT_NEAR(path.front().y, 0, 0.5) << "the bar stays in the editor's frame";
    EXPECT_EQ(item.startShape.header, 0);
    EXPECT_NE(item.endShape.header, 0) << "its own end keeps its bend";
    // The database holds a plain pointer to the local beam, which is destroyed before host, so the
    // entry is dropped while the beam still exists.
    host.database.objects.clear();
}

TEST(GroupPartitionCut, CalculatedSetBecomesOneItem) {
    ZrdGroupRebar group(7, ZrdGroupRebar::kTopBars, false);
    GroupBarSet& set = group.calcRecords.emplace_back(L"C20", 1);
    set.spec.Set(3, 20);
    // Each segment takes one bulge: three points need two, two points need one. The point at 4500
    // lies inside the middle stretch, so the cut meets a stretch that runs across a path point.
    set.paths.emplace_back(std::vector<sys::Point3d>{{0, 0, 0}, {4500, 0, 0}, {9000, 0, 0}},
                           std::vector<double>{0.0, 0.0});
    set.paths.emplace_back(std::vector<sys::Point3d>{{0, 100, 0}, {9000, 100, 0}}, std::vector<double>{0.0});
    set.joints = {RebarJoint(2800, 1, 400), RebarJoint(2600, 1, 400)};
    ZrdGroupRebar cut;
    ASSERT_TRUE(group.CutToPartition(StripPartitions(2), cut));
    // A calculated set comes out as an ordinary record that takes over its name and kind, so code
    // reading a cut group finds the bar in records.
    EXPECT_TRUE(cut.calcRecords.empty());
    ASSERT_EQ(cut.records.size(), 1u);
    const RebarShapeEdit& item = cut.records[0];
    EXPECT_EQ(item.name, L"C20");
    EXPECT_EQ(item.Kind(), 1);
    ASSERT_EQ(item.lines.size(), 1u);
    EXPECT_EQ(item.lines[0].flags, 15);
    EXPECT_NEAR(item.lines[0].path.front().x, 2800, 0.5);
    EXPECT_NEAR(item.lines[0].path.back().x, 6200, 0.5);
    EXPECT_EQ(group.calcRecords.size(), 1u) << "the group itself is not touched";
}

} // namespace
} // namespace korvath
