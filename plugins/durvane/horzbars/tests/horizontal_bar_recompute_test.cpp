// A horizontal bar's joints laid out again after an edit: hand-made joints are replaced and
// nothing else of the bar changes; the row a point lies in.
#include <memory>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/horizontal_bar_recompute.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// Checks that a bar's joints are laid out anew from its wall and that a point finds its row, on a
// straight wall 20000 long and 300 thick. The helper stores the wall and returns its id, which the
// tests pass to the recompute or use to fetch the wall back.
std::uint64_t HorizontalBarRecomputePutWall(WallHost& host, int rows) {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 300;
    wall->rowCount = rows;
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(20000, 0)), 0, 0);
    wall->RebuildSegments(false, false);
    return host.database.Put(std::move(wall), WallHost::kFloor);
}

TEST(HorizontalBarRecompute, HandMadeJointsAreReplacedAndTheRestStays) {
    WallHost host;
    const std::uint64_t wall = HorizontalBarRecomputePutWall(host, 2);
    CQiang_SPGangJin bar(wall, 200);
    bar.spec.Set(sys::GradeDiameter(3, 12), 200);
    bar.runs.emplace_back(QiangBarPath{QiangBarVertex(50, 135, 0), QiangBarVertex(19950, 135, 0)},
                          std::vector<std::int32_t>{50, 250}, kRunSame);
    // Bends and an end joint are set so that a recompute that touched or reset them would show.
    bar.startBends = {{90, 150}};
    bar.endJoint = 4;
    bar.joints = {{0, 123, 45, 3}};
    // The copy is taken after the hand-made joint is set, so it serves both as the state to differ
    // from and, below, as a bar to recompute without its wall.
    const CQiang_SPGangJin before = bar;
    RecomputeHorizontalBar(bar, wall, nullptr, false, false);
    EXPECT_FALSE(bar.joints.empty());
    EXPECT_NE(bar.joints, before.joints);
    EXPECT_TRUE(bar.runs[0].Equals(before.runs[0]));
    EXPECT_EQ(bar.startBends, before.startBends);
    EXPECT_EQ(bar.endJoint, 4);

    CQiang_SPGangJin orphan = before;
    RecomputeHorizontalBar(orphan, 999, nullptr, false, false);
    EXPECT_EQ(orphan.joints, before.joints) << "no wall, nothing changes";
}

TEST(HorizontalBarRecompute, TheRowOfAPointBySideOrByDistanceFromTheFace) {
    WallHost host;
    const auto& two = *static_cast<CQiangGouJian*>(host.database.GetObject(HorizontalBarRecomputePutWall(host, 2)));
    EXPECT_EQ(QiangRowIndexAt(sys::Point2d(100, -135), two, 0), 0);
    EXPECT_EQ(QiangRowIndexAt(sys::Point2d(100, 0), two, 0), 1) << "on the axis counts as the positive side";
    const auto& three = *static_cast<CQiangGouJian*>(host.database.GetObject(HorizontalBarRecomputePutWall(host, 3)));
    EXPECT_EQ(QiangRowIndexAt(sys::Point2d(100, -135), three, 0), 0);
    // The axis gives row 1 here too, but as the middle of three: the faces lie at -150 and 150, so
    // the three points are 15, 150 and 285 from the right face.
    EXPECT_EQ(QiangRowIndexAt(sys::Point2d(100, 0), three, 0), 1);
    EXPECT_EQ(QiangRowIndexAt(sys::Point2d(100, 135), three, 0), 2);
}

} // namespace
} // namespace durvane
