// The wall's grips: the vertices with their snap and their 10 mm refusal, and the arc middles;
// and the wall moved or mirrored.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace durvane {
namespace {

using testing::WallHost;

// Keeps the grips the wall hands over in call order, so a test can read a grip's place in the list
// as well as its index. AddGrip answers null, so GetGrips runs here without a record.
class GripRecorder final : public sys::GripArray {
public:
    struct Entry {
        sys::Point3d position;
        int index;
    };
    std::vector<Entry> grips;
    sys::GripRecord* AddGrip(const sys::Point3d& position, int index) override {
        grips.push_back({position, index});
        return nullptr;
    }
    // A ready grip comes with its ownership and is deleted here; it is not recorded, so the counts
    // cover AddGrip calls alone.
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        delete grip;
        return nullptr;
    }
};

class WallGrips : public ::testing::Test {
protected:
    // Lays an open L of two straight 3000 segments. The path is replaced whole before the segments
    // are rebuilt, so a test may call this again to undo a drag.
    void SetUp() override {
        wall.thickness = 200;
        wall.rowCount = 2;
        wall.SetBlockHandle(WallHost::kFloor);
        wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0),
                     WallPathVertex(sys::PolyVertex(3000, 3000), 0, 0)};
        wall.RebuildSegments(false, false);
    }
    void TearDown() override { ModuleDisplayToggles() = kept; }
    // Sends one drag through MoveGrip. The grip gets a default position whatever its index, so the
    // wall has to find the start point from its own geometry; final is false for the preview and
    // true for the drop.
    void Drag(int index, double dx, double dy, bool final = true) {
        sys::Grip grip(sys::Point3d(), index);
        sys::GripDragData drag;
        drag.offset = sys::Point3d(dx, dy, 0);
        wall.MoveGrip(&grip, drag, false, final);
    }
    // The toggles are module state. This copy is taken while the fixture is constructed, before
    // SetUp or a test body changes them, and TearDown writes it back.
    const DisplayToggles kept = ModuleDisplayToggles();
    WallHost host;
    CQiangGouJian wall;
};

TEST_F(WallGrips, EveryVertexAndTheMiddleOfEachArc) {
    wall.path[1].bulge = 1.0f; // a half circle from (3000, 0) to (3000, 3000), bulging to +x
    wall.path[2].bulge = 1.0f; // the last vertex starts no segment
    GripRecorder grips;
    wall.GetGrips(&grips);
    ASSERT_EQ(grips.grips.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grips.grips[static_cast<std::size_t>(i)].index, i);
    // A middle's index is the vertex count plus its segment, here 4, and not its place in the
    // list, which is 3 because the straight segment 0 has no middle grip.
    EXPECT_EQ(grips.grips[3].index, 3 + 1);
    EXPECT_NEAR(grips.grips[3].position.x, 4500, 1e-6);
    EXPECT_NEAR(grips.grips[3].position.y, 1500, 1e-6);
}

TEST_F(WallGrips, AVertexDroppedWithin10MillimetresOfAVertexIsRefused) {
    // Cleared to show that a drop turns the names on; the first case is a refused drop, and it
    // does so too.
    ModuleDisplayToggles().ShowWallNames = 0;
    // dx and dy are the drag, x and y where the vertex must end. In the last row vertex 0 goes to
    // (20, 80): 80 is within the snap, so y becomes the neighbour's 0, and the 20 left in x is
    // enough to be accepted.
    struct Case {
        int grip;
        double dx, dy;
        double x, y;
        const char* what;
    } cases[] = {
        {2, 6, 7, 3000, 3000, "9.2 from where it was: refused"},
        {2, 0, -2992, 3000, 3000, "8 from the previous vertex: refused"},
        {2, 30, 500, 3000, 3500, "snapped onto the previous vertex's x (within 100)"},
        {2, 150, 500, 3150, 3500, "beyond the snap"},
        {0, 20, 80, 20, 0, "snapped onto the next vertex's y"},
    };
    for (const Case& c : cases) {
        // Puts the vertices back, since an accepted drop would shift the start of the next case.
        SetUp();
        Drag(c.grip, c.dx, c.dy);
        EXPECT_DOUBLE_EQ(wall.path[static_cast<std::size_t>(c.grip)].point.x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(wall.path[static_cast<std::size_t>(c.grip)].point.y, c.y) << c.what;
        EXPECT_EQ(ModuleDisplayToggles().ShowWallNames, 1) << c.what;
    }
    // The bound is exclusive: (6, 7.9) is about 9.92 away and too close, (6, 8) is exactly 10 and
    // is not.
    EXPECT_TRUE(GripTooClose(sys::Point2d(6, 7.9), sys::Point2d(0, 0)));
    EXPECT_FALSE(GripTooClose(sys::Point2d(6, 8), sys::Point2d(0, 0)));
}

TEST_F(WallGrips, AnArcMiddleBendsTheArcUpTo320Degrees) {
    wall.path[0].bulge = 1.0f; // a half circle below the first segment, its middle at (1500, -1500)
    // Index 3 + 0 is the middle of segment 0. It goes from y -1500 to -50, and the bulge, the rise
    // over half the chord, becomes 50 / 1500 or about 0.033.
    Drag(3 + 0, 0, 1500 - 50, false);
    const float small = wall.path[0].bulge;
    EXPECT_NE(small, 0.0f) << "the preview keeps a small bulge";
    EXPECT_LT(std::fabs(small), 0.05f);
    // The preview has written its small bulge into the path, so the half circle is set again
    // before the drop.
    wall.path[0].bulge = 1.0f;
    Drag(3 + 0, 0, 1500 - 50, true);
    EXPECT_EQ(wall.path[0].bulge, 0.0f) << "dropped near the chord the segment is straight";
    wall.path[0].bulge = 1.0f;
    // A middle at y -101500 would need a bulge near 67.7, and four times its arctangent is about
    // 357 degrees. The arc keeps bulge 1, from which the next drag starts.
    Drag(3 + 0, 0, -100000, true);
    EXPECT_EQ(wall.path[0].bulge, 1.0f) << "more than 320 degrees is refused";
    Drag(3 + 0, 0, -500, true);
    EXPECT_GT(wall.path[0].bulge, 1.0f) << "a deeper arc";
}

// Two stored horizontal bars along the wall's first segment: an ordinary one (上接 layout) of one
// straight run, its label pulled 300 off the run, and a dowel (下插 layout) whose run bends.
class WallLabelGrips : public WallGrips {
protected:
    // The entry without a bar is put first to show that it uses up no grip index: entry 1 has
    // label grip 6 and entry 2 has 7. The dowel gets no text position, and its label then sits at
    // the middle of an edge.
    void SetUp() override {
        WallGrips::SetUp();
        auto upper = std::make_unique<CQiang_SPGangJin>();
        upper->runs = {QiangBarRun(QiangBarPath{{0, 100, 0}, {2000, 100, 0}}, {0}, 1)};
        auto dowel = std::make_unique<CQiang_SPGangJin>();
        dowel->isDowel = true;
        dowel->runs = {QiangBarRun(QiangBarPath{{0, -100, 0}, {1000, -100, 0}, {1000, 2000, 0}}, {0}, 1)};
        HorizontalBarEntry a;
        a.barId = host.database.Put(std::move(upper), WallHost::kFloor);
        a.displayOffsets = {sys::Point2d(0, 300)};
        a.textPositions = {50};
        HorizontalBarEntry b;
        b.barId = host.database.Put(std::move(dowel), WallHost::kFloor);
        b.displayOffsets = {sys::Point2d(0, 0)};
        HorizontalBarEntry gone; // its bar no longer exists
        gone.barId = 999999;
        gone.displayOffsets = {sys::Point2d(0, 0)};
        wall.horizontalBars = {gone, a, b};
    }
    // With three vertices the labels begin at 2 x 3 = 6; indices 3 to 5 stay free for arc middles
    // even though the path here is straight.
    std::vector<GripRecorder::Entry> Labels() {
        GripRecorder grips;
        wall.GetGrips(&grips);
        std::vector<GripRecorder::Entry> labels;
        for (const GripRecorder::Entry& g : grips.grips)
            if (g.index >= 6) labels.push_back(g);
        return labels;
    }
};

TEST_F(WallLabelGrips, OneGripPerShownRunLabelAfterTheVerticesAndArcs) {
    ModuleDisplayToggles().ShowUpperSpliceLayout = 0;
    ModuleDisplayToggles().ShowDowelLayout = 0;
    EXPECT_TRUE(Labels().empty()) << "no layout shown, no label grips";
    ModuleDisplayToggles().ShowUpperSpliceLayout = 1;
    auto labels = Labels();
    ASSERT_EQ(labels.size(), 1u) << "the missing bar is skipped, the dowel's layout is not shown";
    EXPECT_EQ(labels[0].index, 6) << "labels count from 2n";
    EXPECT_EQ(labels[0].position, sys::Point3d(1000, 400, 0)) << "the run's middle and its offset";
    ModuleDisplayToggles().ShowDowelLayout = 1;
    labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].index, 7);
    // The dowel's edges are 1000 and 2100 long; the middle of the second is at y = (-100 + 2000) /
    // 2 = 950.
    EXPECT_EQ(labels[1].position, sys::Point3d(1000, 950, 0)) << "the dowel's label on its longer edge";
}

TEST_F(WallLabelGrips, AStraightRunsLabelSlidesAlongItAndMovesOffAcrossIt) {
    ModuleDisplayToggles().ShowUpperSpliceLayout = 1;
    ModuleDisplayToggles().ShowDowelLayout = 1;
    // The drag is split by the run's direction, here x: 500 / 2000 adds 25 to the stored 50
    // percent, and the 100 across adds to the offset of 300.
    Drag(6, 500, 100);
    const HorizontalBarEntry& a = wall.horizontalBars[1];
    EXPECT_EQ(a.textPositions[0], 75) << "500 along a run of 2000 is a quarter";
    EXPECT_EQ(a.displayOffsets[0], sys::Point2d(0, 400)) << "only the part across the run";
    Drag(6, 3, 0);
    EXPECT_EQ(a.textPositions[0], 75) << "0.15 percent is truncated away";

    // The dowel's first run has three points: its offset takes the whole drag.
    Drag(7, 500, 100);
    const HorizontalBarEntry& b = wall.horizontalBars[2];
    EXPECT_EQ(b.displayOffsets[0], sys::Point2d(500, 100));
    EXPECT_TRUE(b.textPositions.empty());
}

TEST_F(WallLabelGrips, OnARunOf10MillimetresOrLessOnlyTheOffsetChanges) {
    ModuleDisplayToggles().ShowUpperSpliceLayout = 1;
    auto* bar = static_cast<CQiang_SPGangJin*>(host.database.GetObject(wall.horizontalBars[1].barId));
    ASSERT_NE(bar, nullptr);
    // On a length of 10 the 500 along would be 5000 percent. That part is dropped and not moved
    // into the offset, so x stays 0 while y goes from 300 to 400.
    bar->runs = {QiangBarRun(QiangBarPath{{0, 100, 0}, {10, 100, 0}}, {0}, 1)};
    Drag(6, 500, 100);
    EXPECT_EQ(wall.horizontalBars[1].textPositions[0], 50);
    EXPECT_EQ(wall.horizontalBars[1].displayOffsets[0], sys::Point2d(0, 400));
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

// A mirror alone would turn what lies left of the path to its right; reversing the vertices turns
// it back. Each of the two steps flips the sign of a bulge, so 0.5 stays 0.5, but it has to move
// to the vertex that now starts the segment.
TEST(WallTransform, AMirrorSwapsTheVerticesAndKeepsEachArcOnItsSegment) {
    testing::WallHost host;
    CQiangGouJian wall;
    wall.thickness = 200;
    wall.rowCount = 2;
    wall.SetBlockHandle(testing::WallHost::kFloor);
    wall.path = {WallPathVertex(sys::PolyVertex(sys::Point2d(0, 0), 0.5f), 100, -50),
                 WallPathVertex(sys::PolyVertex(3000, 0), 200, 0)};
    wall.RebuildSegments(false, false);
    wall.copingBars = {11, 12};
    wall.verticalBars = {13};
    wall.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    ASSERT_EQ(wall.path.size(), 2u);
    EXPECT_EQ(wall.path[0].point, sys::Point2d(-3000, 0));
    EXPECT_EQ(wall.path[1].point, sys::Point2d(0, 0));
    EXPECT_EQ(wall.path[0].bulge, 0.5f) << "the new first vertex carries the arc";
    EXPECT_EQ(wall.path[0].topOffset, 200) << "the offsets go with their vertices";
    EXPECT_EQ(wall.path[1].bottomOffset, -50);
    EXPECT_TRUE(wall.copingBars.empty()) << "the bars no longer fit";
    EXPECT_TRUE(wall.verticalBars.empty());

    wall.TransformBy(sys::Matrix44::Translation(10, 20, 0));
    EXPECT_EQ(wall.path[0].point, sys::Point2d(-2990, 20));
    EXPECT_EQ(wall.path[0].bulge, 0.5f) << "no mirror, no reversal";
}

} // namespace
} // namespace durvane
