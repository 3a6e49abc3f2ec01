// Where the labels of a wall's horizontal bars go: out across the wall to the side of the bar's
// row, stepped further out until they stand clear of each other, one label for staggered runs,
// none for a run without a direction; and the row and segment lookups they use.
#include <array>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// Checks where bar labels are placed and how rows and segments are looked up, on an L-shaped wall
// 200 thick with two rows. The fixture hands the wall to the host's database and keeps a plain
// pointer to the stored object, so that pointer is good only while the host lives. Bars go into
// the same database and the wall refers to them by id; placement writes its results into the
// wall's entries, which the tests read back in the order the bars were added.
struct HorizontalBarLabelsFixture {
    WallHost host;
    CQiangGouJian* wall = nullptr;

    HorizontalBarLabelsFixture() {
        auto w = std::make_unique<CQiangGouJian>();
        w->thickness = 200;
        w->rowCount = 2;
        w->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
        w->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 0)), 0, 0);
        w->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 3000)), 0, 0);
        // The segments follow from the path, so they are rebuilt after its last vertex is in:
        // segment 0 runs along +x with its left towards +y, segment 1 goes up from (3000, 0) with
        // its left towards -x.
        w->RebuildSegments(false, false);
        const std::uint64_t id = host.database.Put(std::move(w), WallHost::kFloor);
        wall = static_cast<CQiangGouJian*>(host.database.GetObject(id));
    }

    // A bar of straight runs along y = row offsets, each from x0 to x1.
    void AddBar(std::initializer_list<std::array<double, 3>> runs, bool dowel = false) {
        auto bar = std::make_unique<CQiang_SPGangJin>(wall->Handle(), 200);
        for (const auto& r : runs)
            bar->runs.emplace_back(QiangBarPath{QiangBarVertex(r[0], r[2], 0), QiangBarVertex(r[1], r[2], 0)},
                                   std::vector<std::int32_t>{50}, kRunSame);
        bar->isDowel = dowel;
        HorizontalBarEntry entry;
        entry.barId = host.database.Put(std::move(bar), WallHost::kFloor);
        wall->horizontalBars.push_back(entry);
    }
};

TEST(HorizontalBarLabels, ALabelStandsOffAcrossTheWallOnTheSideOfItsRow) {
    HorizontalBarLabelsFixture f;
    f.AddBar({{{0, 3000, 85}}});
    f.AddBar({{{0, 3000, -85}}});
    PlaceHorizontalBarLabels(*f.wall, false, true);
    ASSERT_EQ(f.wall->horizontalBars[0].displayOffsets.size(), 1u);
    ASSERT_EQ(f.wall->horizontalBars[1].displayOffsets.size(), 1u);
    const sys::Point2d upper = f.wall->horizontalBars[0].displayOffsets[0];
    const sys::Point2d lower = f.wall->horizontalBars[1].displayOffsets[0];
    EXPECT_NEAR(upper.x, 0.0, 1e-9);
    EXPECT_NEAR(upper.y, 440.0, 1e-9) << "row 1 of 2: to the left of the run";
    EXPECT_NEAR(lower.y, -440.0, 1e-9) << "row 0: to the right";
    EXPECT_EQ(f.wall->horizontalBars[0].textPositions, (std::vector<std::int32_t>{50}));

    // The dowels are placed by a call of their own.
    f.AddBar({{{0, 3000, 85}}}, true);
    // The dowel lies exactly on bar 0, whose label already stands at 440; were the two compared,
    // the dowel's label would have to step further out.
    PlaceHorizontalBarLabels(*f.wall, true, false);
    EXPECT_EQ(f.wall->horizontalBars[0].displayOffsets.size(), 1u);
    ASSERT_EQ(f.wall->horizontalBars[2].displayOffsets.size(), 1u);
    EXPECT_NEAR(f.wall->horizontalBars[2].displayOffsets[0].y, 440.0, 1e-9) << "not spaced against the others";
}

TEST(HorizontalBarLabels, ALabelTooCloseToAnotherStepsFurtherOut) {
    HorizontalBarLabelsFixture f;
    f.AddBar({{{0, 3000, 85}}});
    // Same row and side as the first bar, only 200 further along, so the second label cannot stay
    // at 440 and takes one more step: 2 x 440 = 880.
    f.AddBar({{{200, 3200, 85}}});
    PlaceHorizontalBarLabels(*f.wall, false, true);
    ASSERT_EQ(f.wall->horizontalBars[1].displayOffsets.size(), 1u);
    EXPECT_NEAR(f.wall->horizontalBars[1].displayOffsets[0].y, 880.0, 1e-9);
}

TEST(HorizontalBarLabels, StaggeredRunsGetOneLabelAndARunWithoutDirectionNone) {
    HorizontalBarLabelsFixture f;
    f.AddBar({{{0, 3000, 85}}, {{0, 3500, 85}}});
    // Both ends are (100, 85), so the run has no left or right on which a label could stand.
    f.AddBar({{{100, 100, 85}}});
    PlaceHorizontalBarLabels(*f.wall, false, true);
    EXPECT_EQ(f.wall->horizontalBars[0].displayOffsets.size(), 1u);
    EXPECT_TRUE(f.wall->horizontalBars[1].displayOffsets.empty());
    EXPECT_TRUE(f.wall->horizontalBars[1].textPositions.empty());
}

TEST(HorizontalBarLabels, RowsAndSegmentsOfAPoint) {
    HorizontalBarLabelsFixture f;
    EXPECT_EQ(QiangRowOffsetIndex(sys::Point2d(1000, -85), *f.wall, 0), 0);
    EXPECT_EQ(QiangRowOffsetIndex(sys::Point2d(1000, 85), *f.wall, 0), 1);
    // Segment 1 lies on x = 3000, so x = 3085 is 85 to its right, the side of row 0.
    EXPECT_EQ(QiangRowOffsetIndex(sys::Point2d(3085, 1000), *f.wall, 1), 0) << "right of a run going up";
    CQiang_SPGangJin bar;
    EXPECT_EQ(RunSegment(bar, {QiangBarVertex(0, 85, 0), QiangBarVertex(3000, 85, 0)}, *f.wall), 0);
    // 3000 - 2915 = 85, inside the half thickness of 100, so the run belongs to segment 1.
    EXPECT_EQ(RunSegment(bar, {QiangBarVertex(2915, 0, 0), QiangBarVertex(2915, 3000, 0)}, *f.wall), 1);
    EXPECT_EQ(RunSegment(bar, {QiangBarVertex(9000, 9000, 0), QiangBarVertex(9500, 9000, 0)}, *f.wall), -1);
}

} // namespace
} // namespace durvane
