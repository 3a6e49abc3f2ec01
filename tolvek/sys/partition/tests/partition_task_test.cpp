// Which partition a point, a straight edge or a bulged edge belongs to, with and without a
// post-cast strip, and the interface's binding slot order.
#include <gtest/gtest.h>

#include <vector>

#include "tolvek/sys/app/tests/vtable_slot.h"
#include "tolvek/sys/partition/partition_task.h"

namespace {

using sys::PartitionTask;
using sys::Point2d;
using sys::PolyVertex;

std::vector<Point2d> TaskRect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::int32_t EdgeOf(const PartitionTask& task, Point2d a, Point2d b, float bulge = 0.0f) {
    const PolyVertex v(a, bulge);
    return task.IndexOfEdge(&v, &b);
}

TEST(PartitionTaskTest, SlotsKeepTheirBindingOrder) {
    using O = sys::PartitionObj;
    EXPECT_EQ(test::VtableIndex(&O::Selected), 0);
    EXPECT_EQ(test::VtableIndex(&O::IndexOfEdge), 1);
    EXPECT_EQ(test::VtableIndex(&O::IndexOfPoint), 2);
}

TEST(PartitionTaskTest, StartsEmptyWithTheStripOffAt800) {
    const PartitionTask task;
    EXPECT_TRUE(task.Paths().empty());
    EXPECT_FALSE(task.PostCastStrip());
    EXPECT_EQ(task.StripWidth(), 800);
    EXPECT_EQ(task.Selected(), 0);
    const Point2d p(1, 1);
    EXPECT_EQ(task.IndexOfPoint(&p), 0);
    EXPECT_EQ(EdgeOf(task, {0, 0}, {100, 0}), 0);
}

TEST(PartitionTaskTest, AddPathCopiesThePointsAndKeepsOnlyAGivenName) {
    PartitionTask task;
    std::vector<Point2d> points = TaskRect(0, 0, 10, 20);
    task.AddPath(points, L"一区");
    task.AddPath(points, L"");
    task.AddPath(points, nullptr);
    points.clear();
    ASSERT_EQ(task.Paths().size(), 3u);
    EXPECT_EQ(task.Paths()[0].points.size(), 4u);
    EXPECT_EQ(task.Paths()[0].name, L"一区");
    EXPECT_EQ(task.Paths()[1].name, L"");
    EXPECT_EQ(task.Paths()[2].name, L"");
    const sys::Bound2d box = task.PathBounds(0);
    EXPECT_EQ(box.min, Point2d(0, 0));
    EXPECT_EQ(box.max, Point2d(10, 20));
    task.AddPath({}, L"空");
    EXPECT_TRUE(task.PathBounds(3).IsEmpty());
    task.ClearPaths();
    EXPECT_TRUE(task.Paths().empty());
}

TEST(PartitionTaskTest, APointOnASharedBoundaryBelongsToTheFirstPartition) {
    PartitionTask task;
    task.AddPath(TaskRect(0, 0, 6000, 6000), nullptr);
    task.AddPath(TaskRect(6000, 0, 12000, 6000), nullptr);
    struct Case {
        Point2d p;
        std::int32_t expected;
    };
    const Case cases[] = {{{6000, 3000}, 1}, {{3000, 3000}, 1}, {{9000, 3000}, 2},
                          {{12000, 100}, 2}, {{13000, 100}, 0}, {{-1, 0}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(task.IndexOfPoint(&c.p), c.expected) << c.p.x << "," << c.p.y;
    EXPECT_EQ(task.IndexOfPoint(nullptr), 0);
}

// One partition 0..10000 square; segments along y = 5000 unless given otherwise.
struct SegmentCase {
    const char* name;
    bool strip;
    std::uint16_t width;
    Point2d a;
    Point2d b;
    std::int32_t expected;
};

class SegmentTest : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentTest, BelongsToThePartitionHoldingEnoughOfIt) {
    const SegmentCase& c = GetParam();
    PartitionTask task;
    task.AddPath(TaskRect(0, 0, 10000, 10000), nullptr);
    task.SetPostCastStrip(c.strip);
    task.SetStripWidth(c.width);
    EXPECT_EQ(EdgeOf(task, c.a, c.b), c.expected);
    EXPECT_EQ(EdgeOf(task, c.b, c.a), c.expected) << "reversed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentTest,
    testing::Values(
        // 3000 long, crossing 1000 from its start: the crossing settles it with the strip off.
        SegmentCase{"CrossingFarFromTheEnds", false, 800, {-1000, 5000}, {2000, 5000}, 1},
        // The strip on at 800 (threshold 400): 2000 inside is enough, 300 is not.
        SegmentCase{"StripLongPartInside", true, 800, {-1000, 5000}, {2000, 5000}, 1},
        SegmentCase{"StripShortPartInside", true, 800, {-2700, 5000}, {300, 5000}, 0},
        // Strip off, crossing only 30 from the end: the longer part outside decides.
        SegmentCase{"CrossingNearTheEnd", false, 800, {-2970, 5000}, {30, 5000}, 0},
        SegmentCase{"CrossingNearTheStart", false, 800, {-30, 5000}, {2970, 5000}, 1},
        // A narrow strip (100 or less) keeps the 50 mm threshold.
        SegmentCase{"NarrowStrip", true, 100, {-2920, 5000}, {80, 5000}, 1},
        SegmentCase{"Inside", false, 800, {1000, 1000}, {2000, 3000}, 1},
        SegmentCase{"Outside", false, 800, {-3000, 5000}, {-1000, 5000}, 0},
        SegmentCase{"PassesThrough", true, 800, {-1000, 5000}, {11000, 5000}, 1},
        // Lying on the bottom edge, overlapping it by more than 50 at both ends...
        SegmentCase{"OnAnEdge", false, 800, {-30, 0}, {500, 0}, 1},
        // ...or by only 40 mm.
        SegmentCase{"OnAnEdgeBarely", false, 800, {-1000, 0}, {40, 0}, 0},
        SegmentCase{"ZeroLengthInside", false, 800, {500, 500}, {500, 500}, 1}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.name); });

TEST(PartitionTaskTest, ASegmentBetweenTwoPartitionsGoesToTheOneHoldingItsMiddlePieces) {
    PartitionTask task;
    task.AddPath(TaskRect(0, 0, 1000, 1000), nullptr);
    task.AddPath(TaskRect(2000, 0, 8000, 1000), nullptr);
    task.SetPostCastStrip(true);
    // 0..1000 lies in 1 (longer than the 400 threshold).
    EXPECT_EQ(EdgeOf(task, {-200, 500}, {9000, 500}), 1);
    // From 800: only 200 in partition 1, then 6000 across partition 2 between two crossings.
    EXPECT_EQ(EdgeOf(task, {800, 500}, {9000, 500}), 2);
}

TEST(PartitionTaskTest, BulgedEdgesAreTestedAsTheirArcs) {
    PartitionTask task;
    task.AddPath(TaskRect(0, 0, 10000, 10000), nullptr);
    // An end inside.
    EXPECT_EQ(EdgeOf(task, {5000, 5000}, {12000, 5000}, 0.5f), 1);
    // Both ends on the left edge, the arc bowing into the partition.
    EXPECT_EQ(EdgeOf(task, {0, 2000}, {0, 6000}, 0.5f), 1);
    // Both ends outside, the half circle bowing up across the bottom edge...
    EXPECT_EQ(EdgeOf(task, {4000, -100}, {6000, -100}, -1.0f), 1);
    // ...or down, away from it.
    EXPECT_EQ(EdgeOf(task, {4000, -100}, {6000, -100}, 1.0f), 0);
    EXPECT_EQ(EdgeOf(task, {-5000, 100}, {-3000, 100}, 0.5f), 0);
}

TEST(PartitionTaskTest, PathsOfFewerThanThreePointsHoldNothing) {
    PartitionTask task;
    task.AddPath({}, nullptr);
    task.AddPath({{0, 0}, {1000, 1000}}, nullptr);
    task.AddPath({{500, 500}}, nullptr);
    const Point2d p(500, 500);
    EXPECT_EQ(task.IndexOfPoint(&p), 0);
    EXPECT_EQ(EdgeOf(task, {-100, 500}, {900, 500}), 0);
    EXPECT_EQ(EdgeOf(task, {-100, 500}, {900, 500}, 0.5f), 0);
    EXPECT_EQ(task.IndexOfEdge(nullptr, &p), 0);
}

} // namespace
