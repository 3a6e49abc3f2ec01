// The wall ties as the user meets them in the full edition: their tubes in 3D, their sketch in
// the rebar list with the hook of the wall (or its floor), the cell edits as one undo step each,
// and the counts of a wall that crosses a partition edge.
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace durvane {
namespace {

using testing::WallHost;

// Every tube drawn, its points in world coordinates.
class TieBarViewTubeSink final : public drawtest::RecordingSink {
public:
    std::vector<std::vector<sys::Point3d>> tubes;
    std::vector<double> radii;
    void DrawTube(double radius, double bend, const sys::Point3d* points, int count, int segments,
                  bool textured) override {
        std::vector<sys::Point3d> world;
        for (int i = 0; i < count; ++i) world.push_back(current.TransformPoint3d(points[i]));
        tubes.push_back(world);
        radii.push_back(radius);
        drawtest::RecordingSink::DrawTube(radius, bend, points, count, segments, textured);
    }
};

class StraightBars final : public sys::ZrRebarBase::Perform {
public:
    struct Call {
        std::uint64_t length;
        int end1, end2, angle;
    };
    std::vector<Call> calls;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex*, int, int, int) override {}
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t length, int end1, int end2, int angle) override {
        calls.push_back({length, end1, end2, angle});
    }
    void Special(const int[4], int) override {}
};

// Partition 1 west of x = 3000, partition 2 east of it.
struct SplitAt3000 final : sys::PartitionObj {
    std::int32_t selected = 0;
    std::int32_t Selected() const override { return selected; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 3000 ? 1 : 2; }
};

class TieView : public ::testing::Test {
protected:
    void SetUp() override {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 200;
        wall->path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(5000, 0), 0, 0)};
        wallId = host.database.Put(std::move(wall), WallHost::kFloor);
        auto tie = std::make_unique<CQiang_LaGou>(wallId, sys::RebarTieSpec::FromText(L"C6@600x600矩"));
        tie->tieSpec = sys::RebarTieSpec::FromText(L"C6@600x600矩");
        tie->length = 300;
        // One row along the wall at its inner face: ties at x 400, 1000, ... 4600 at 350 and 950.
        QiangTieRow row;
        row.direction = sys::Point2d(1, 0);
        row.origin = sys::Point2d(0, -135);
        for (double z : {350.0, 950.0})
            for (double x = 400; x <= 4600; x += 600) row.positions.emplace_back(x, z);
        tie->rows = {row};
        tieId = host.database.Put(std::move(tie), WallHost::kFloor);
    }
    void TearDown() override { SetWallFloorRecord(WallHost::kFloor, WallFloorRecord()); }
    CQiangGouJian& Wall() { return *static_cast<CQiangGouJian*>(host.database.GetObject(wallId)); }
    CQiang_LaGou& Tie() { return *static_cast<CQiang_LaGou*>(host.database.GetObject(tieId)); }

    WallHost host;
    std::uint64_t wallId = 0, tieId = 0;
};

TEST_F(TieView, EachTieIsATubeAcrossTheWallWithItsHooksTurnedOut) {
    CQiang_LaGou one(wallId, sys::RebarTieSpec());
    one.tieSpec = sys::RebarTieSpec::FromText(L"C6@600x600矩");
    one.length = 300;
    // A row along +y from (1000, 100): the tie at 600 along it stands at (1000, 700), z 300.
    one.rows = {{{0, 1}, {1000, 100}, {{600, 300}}}};
    TieBarViewTubeSink sink;
    one.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.tubes.size(), 1u);
    const std::vector<sys::Point3d>& t = sink.tubes[0];
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(sink.radii[0], 4);
    // Hand working, d = 6, L = 300: the straight part runs over L + 50 - 2d = 338 across the
    // row (local y, here world -x); the hooks A and D keep local y 50 and L - 2d = 288 and turn
    // 45 degrees, 50 x cos 45 = 35.355 out along the row and as much in height.
    EXPECT_NEAR(t[1].x, 1000, 1e-9);
    EXPECT_NEAR(t[1].y, 700, 1e-9);
    EXPECT_NEAR(t[1].z, 300, 1e-9);
    EXPECT_NEAR(t[2].x, 1000 - 338, 1e-9);
    EXPECT_NEAR(t[2].y, 700, 1e-9);
    EXPECT_NEAR(t[0].x, 1000 - 50, 1e-9);
    EXPECT_NEAR(t[3].x, 1000 - 288, 1e-9);
    for (int k : {0, 3}) {
        EXPECT_NEAR(std::fabs(t[k].y - 700), 35.355, 1e-3) << k;
        EXPECT_NEAR(std::fabs(t[k].z - 300), 35.355, 1e-3) << k;
    }
    EXPECT_GT((t[0].y - 700) * (t[3].y - 700), 0) << "both hooks turn the same way";

    const auto& colours = sink.CallsOf("SetColor");
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours.front().args, (std::vector<double>{128, 201, 129}));
    TieBarViewTubeSink selected;
    one.WorldDraw(&selected, 2);
    EXPECT_EQ(selected.CallsOf("SetColor").front().args, (std::vector<double>{255, 0, 0}));

    TieBarViewTubeSink all;
    Tie().WorldDraw(&all, 0);
    EXPECT_EQ(all.tubes.size(), 16u) << "8 ties in each of the two heights";
}

TEST_F(TieView, TheSketchTakesTheHookOfTheWallOrOfItsFloor) {
    struct Case {
        std::uint8_t wallHook;
        int floorHook;
        int end1, end2;
    } cases[] = {
        {0, 1, 1, 2},     // "10d" on the wall whatever the floor says
        {1, 0, 14, 15},   // "5d"
        {255, 1, 14, 15}, // 按楼层: the floor's "5d"
        {255, 0, 1, 2},
    };
    for (const Case& c : cases) {
        Wall().tieHook = c.wallHook;
        WallFloorRecord floor;
        floor.TieHook = c.floorHook;
        SetWallFloorRecord(WallHost::kFloor, floor);
        StraightBars shape;
        Tie().DescribeShape(&shape, 0, 0);
        ASSERT_EQ(shape.calls.size(), 1u);
        EXPECT_EQ(shape.calls[0].length, 300u);
        EXPECT_EQ(shape.calls[0].end1, c.end1) << int(c.wallHook) << " " << c.floorHook;
        EXPECT_EQ(shape.calls[0].end2, c.end2);
        EXPECT_EQ(shape.calls[0].angle, 90);
    }
    CQiang_LaGou orphan(999, sys::RebarTieSpec());
    StraightBars none;
    orphan.DescribeShape(&none, 0, 0);
    EXPECT_TRUE(none.calls.empty()) << "without its wall the tie describes nothing";
}

TEST_F(TieView, ListEditsChangeTheStoredTieInOneUndoStepEach) {
    CQiang_LaGou& tie = Tie();
    const int before = host.database.undoRecords;
    EXPECT_TRUE(tie.ApplyListEdit(0x100, L"-300"));
    EXPECT_EQ(tie.length, -300) << "the sign is kept";
    EXPECT_EQ(host.database.undoRecords, before + 1);
    EXPECT_EQ(host.database.openLevels, 0);
    EXPECT_EQ(host.database.openedForWrite.back(), tieId);

    EXPECT_TRUE(tie.ApplyListEdit(0x400, L"C8"));
    EXPECT_EQ(tie.tieSpec.bar.DiameterInt(), 8);
    EXPECT_EQ(tie.tieSpec.spacingAcross, 600) << "spacings and pattern stay";
    EXPECT_EQ(tie.tieSpec.pattern, 1);
    EXPECT_EQ(host.database.undoRecords, before + 2);

    EXPECT_TRUE(tie.ApplyListEdit(0x500, L"  拉钩A  "));
    EXPECT_EQ(tie.name, L"拉钩A");
    EXPECT_EQ(host.database.undoRecords, before + 3);

    EXPECT_FALSE(tie.ApplyListEdit(0x400, L"xyz"));
    EXPECT_EQ(tie.tieSpec.bar.DiameterInt(), 8);
    EXPECT_EQ(host.database.openLevels, 0) << "a refused edit leaves no transaction open";
    EXPECT_TRUE(tie.ApplyListEdit(0x100, L"abc")) << "the length is the text's decimal integer, 0 for none";
    EXPECT_EQ(tie.length, 0);
    EXPECT_TRUE(tie.ApplyListEdit(0x100, L"-300mm"));
    EXPECT_EQ(tie.length, -300);

    // A tie that is not stored (a copy in a form) changes in place.
    std::unique_ptr<CQiang_LaGou> loose(static_cast<CQiang_LaGou*>(tie.Clone(nullptr)));
    loose->SetHandle(0);
    const int stored = host.database.undoRecords;
    EXPECT_TRUE(loose->ApplyListEdit(0x100, L"250"));
    EXPECT_EQ(loose->length, 250);
    EXPECT_EQ(host.database.undoRecords, stored);
}

TEST_F(TieView, AWallAcrossAPartitionEdgeCountsInEachPartitionOnlyItsOwnTies) {
    SplitAt3000 split;
    const CQiang_LaGou& tie = Tie();
    std::uint16_t groups = 0;
    // Ties at 400, 1000, 1600, 2200, 2800 lie west of 3000, 3400, 4000, 4600 east; two heights.
    split.selected = 1;
    EXPECT_EQ(tie.GetCountIn(&groups, &split), 10);
    EXPECT_EQ(groups, 1);
    split.selected = 2;
    EXPECT_EQ(tie.GetCountIn(&groups, &split), 6);
    split.selected = 0;
    EXPECT_EQ(tie.GetCountIn(&groups, &split), 16) << "partition 0 lists all";
    EXPECT_EQ(tie.GetCountIn(&groups, nullptr), 16);
    EXPECT_TRUE(tie.LiesInPartition(split, 1));
    EXPECT_TRUE(tie.LiesInPartition(split, 2));
    EXPECT_FALSE(tie.LiesInPartition(split, 3));

    // An empty first row (a straight segment without a row line leaves one) hides no tie.
    CQiang_LaGou rows(wallId, sys::RebarTieSpec());
    rows.rows = tie.rows;
    rows.rows.insert(rows.rows.begin(), QiangTieRow());
    EXPECT_TRUE(rows.LiesInPartition(split, 2));
    split.selected = 2;
    EXPECT_EQ(rows.GetCountIn(&groups, &split), 6);
}

} // namespace
} // namespace durvane
