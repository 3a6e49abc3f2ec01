// Outlines from loops and arcs: only around a bar of the detail (its boundary counts for a
// loop, not for a circle), scaled to millimetres and floored, counter-clockwise.
#include "plugins/pellimor/library/loop_outlines.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/geometry/section_polygon_queries.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {
namespace {

// Passes closed loops of segments or arcs to OutlineFromEdgeLoop and OutlineFromArcEdges and
// checks whether an outline comes back or null. What decides is where the bars of the detail lie,
// in the same unscaled drawing units as the loop; the scale is applied only to the outline's
// vertices. Bars pile up in the fixture's detail during a test, so a null result has to be checked
// before the bar that ends it is added.
StrokeSegment LoopOutlinesSeg(double x0, double y0, double x1, double y1) {
    return {sys::PolyVertex(x0, y0), sys::PolyVertex(x1, y1)};
}

class LoopOutlinesTest : public ::testing::Test {
protected:
    // The tolerances are shared by all tests in the program, so they are reset before and after
    // each one here.
    void SetUp() override { ResetRecognitionTolerancesToInitial(); }
    void TearDown() override { ResetRecognitionTolerancesToInitial(); }
    void Bar(double x, double y) {
        detail.AddItem(std::make_unique<DianJin_Base>(static_cast<float>(x), static_cast<float>(y), false,
                                                      sys::GradeDiameter{3, 20}));
    }
    ZhuDaYang detail;
};

TEST_F(LoopOutlinesTest, ALoopIsTheOutlineOnlyAroundOrThroughABar) {
    // Drawn clockwise, at four times the real size.
    const std::vector<StrokeSegment> loop{LoopOutlinesSeg(0, 0, 0, 2400), LoopOutlinesSeg(0, 2400, 1600, 2400), LoopOutlinesSeg(1600, 2400, 1600, 0),
                                          LoopOutlinesSeg(1600, 0, 0, 0)};
    Bar(5000, 5000);
    EXPECT_EQ(OutlineFromEdgeLoop(loop, detail, 0.25), nullptr) << "around no bar";
    // This bar sits halfway up the right side of the loop, at x 1600.
    Bar(1600, 1200);
    const std::unique_ptr<BianKuang_Base> outline = OutlineFromEdgeLoop(loop, detail, 0.25);
    ASSERT_NE(outline, nullptr) << "a bar on the boundary counts";
    const std::vector<sys::PolyVertex> v = outline->GetPolyVertices();
    ASSERT_EQ(v.size(), 4u);
    // The loop went in clockwise, so its direction has been turned round.
    EXPECT_TRUE(IsCounterClockwise(v));
    // The scale of 0.25 makes 1600 into 400 and 2400 into 600. Which corner comes first is left
    // open.
    for (const sys::PolyVertex& p : v) {
        EXPECT_TRUE(p.point.x == 0 || p.point.x == 400) << p.point.x;
        EXPECT_TRUE(p.point.y == 0 || p.point.y == 600) << p.point.y;
    }
}

TEST_F(LoopOutlinesTest, ScaledVerticesAreFlooredToWholeMillimetres) {
    const std::vector<StrokeSegment> loop{LoopOutlinesSeg(0, 0, 1002, 0), LoopOutlinesSeg(1002, 0, 1002, 2003), LoopOutlinesSeg(1002, 2003, 0, 2003),
                                          LoopOutlinesSeg(0, 2003, 0, 0)};
    Bar(400, 400);
    const std::unique_ptr<BianKuang_Base> outline = OutlineFromEdgeLoop(loop, detail, 0.25);
    ASSERT_NE(outline, nullptr);
    bool corner = false;
    // Rounding to the nearest would give (251, 501) instead. The corner is searched for because
    // its place in the list is not assumed.
    for (const sys::PolyVertex& p : outline->GetPolyVertices()) corner = corner || p.point == sys::Point2d(250, 500);
    EXPECT_TRUE(corner) << "(250.5, 500.75) floored";
}

TEST_F(LoopOutlinesTest, AHalfCircleHoldsABarStrictlyWithinItsRadius) {
    // The two arcs join at (0, -300) and (0, 300), on a circle of radius 300 around the origin. A
    // bar at distance 300 does not count, one at 299 does.
    const std::vector<Arc_Tudu> arcs{Arc_Tudu(0, -300, 0, 300, 1), Arc_Tudu(0, 300, 0, -300, 1)};
    Bar(0, 300);
    EXPECT_EQ(OutlineFromArcEdges(arcs, detail, 1), nullptr) << "on the circle";
    Bar(0, 299);
    EXPECT_NE(OutlineFromArcEdges(arcs, detail, 1), nullptr);
}

} // namespace
} // namespace pellimor
