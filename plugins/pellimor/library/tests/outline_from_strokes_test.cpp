// A detail's outline from loose strokes (the innermost loop around a bar first) or from
// circles.
#include "plugins/pellimor/library/outline_from_strokes.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// Draws loose lines, circles and polylines around a bar and checks which of them
// OutlineFromStrokes and RoundOutlineFromCircles turn into outlines of the detail. Tests place the
// bar first, add the strokes in drawing order, pass the stroke list with a scale factor, and read
// the result back from the detail. The recognition tolerances and the drawing offset are reached
// through free functions and outlive a test, so the fixture resets both before each test and puts
// the offset back afterwards.
class OutlineFromStrokesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRecognitionTolerancesToInitial();
        CurrentDrawingOffset()->SetIdentity();
    }
    void TearDown() override { CurrentDrawingOffset()->SetIdentity(); }

    void Bar(double x, double y) {
        detail.AddItem(std::make_unique<DianJin_Base>(static_cast<float>(x), static_cast<float>(y), false,
                                                      sys::GradeDiameter(3, 25)));
    }
    // Draws four separate lines, each starting where the one before ended; for i = 3 the index (3
    // + 1) % 4 = 0 leads back to the first corner. A rectangle thus takes four consecutive places
    // in strokes, which lets a test reorder whole rectangles.
    void Rectangle(double x0, double y0, double x1, double y1) {
        const sys::Point2d c[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (int i = 0; i < 4; ++i) Keep(std::make_unique<sys::CadLine>(c[i], c[(i + 1) % 4]));
    }
    // The entity lives on the heap, so its raw pointer in strokes stays valid while owned grows.
    void Keep(std::unique_ptr<sys::CadEntity> e) {
        owned.push_back(std::move(e));
        strokes.push_back(owned.back().get());
    }
    // Needs a detail that already has an outline, as FirstOutline() is null otherwise. It measures
    // the vertices alone, so the bulge of an arc would not show in the box.
    sys::Bound2d OutlineBox() const {
        sys::Bound2d box;
        for (const sys::PolyVertex& v : detail.FirstOutline()->GetPolyVertices()) box.Extend(v.point);
        return box;
    }

    DaYang detail;
    std::deque<std::unique_ptr<sys::CadEntity>> owned;
    std::vector<const sys::CadEntity*> strokes;
};

// A LoopBox lists its upper right corner first and then its lower left. A true result means that
// the first argument goes ahead of the second.
TEST(PrefersLoopTest, TheInnerOfNestedLoopsAndTheUpperRightOfLoopsSideBySide) {
    ResetRecognitionTolerancesToInitial(); // point tolerance 1
    const LoopBox inner{500, 500, 100, 100}, outer{1600, 1600, -1000, -1000};
    const LoopBox right{3000, 3000, 2000, 2000}, left{1000, 1000, 0, 0};
    EXPECT_FALSE(PrefersLoop(outer, inner));
    EXPECT_TRUE(PrefersLoop(inner, outer));
    EXPECT_TRUE(PrefersLoop(right, left));
    EXPECT_FALSE(PrefersLoop(left, right));
    // The same box within the tolerance encloses it.
    EXPECT_FALSE(PrefersLoop(LoopBox{500.5, 500.5, 100.5, 100.5}, inner));
}

TEST_F(OutlineFromStrokesTest, OfARectangleInsideAFrameTheInnerIsTheOutlineWhicheverComesFirst) {
    Bar(300, 300);
    Rectangle(-1000, -1000, 1600, 1600);
    Rectangle(100, 100, 500, 500);
    // The factor 0.5 halves the inner loop from 100..500 to 50..250. The bar at 300 lies inside
    // that loop only as drawn, so the bar is held against the unscaled strokes.
    ASSERT_TRUE(OutlineFromStrokes(strokes, 0.5, detail));
    std::vector<BianKuang_Base*> outlines;
    detail.GetOutlines(outlines);
    ASSERT_EQ(outlines.size(), 1u);
    const sys::Bound2d box = OutlineBox();
    EXPECT_EQ(box.min, sys::Point2d(50, 50));
    EXPECT_EQ(box.max, sys::Point2d(250, 250));

    // The frame drawn last.
    DaYang second;
    second.AddItem(std::make_unique<DianJin_Base>(300.0f, 300.0f, false, sys::GradeDiameter(3, 25)));
    // The first four strokes are the frame and the rest the inner rectangle; swapping the two
    // groups keeps each loop's own line order.
    std::vector<const sys::CadEntity*> reversed(strokes.begin() + 4, strokes.end());
    reversed.insert(reversed.end(), strokes.begin(), strokes.begin() + 4);
    ASSERT_TRUE(OutlineFromStrokes(reversed, 0.5, second));
    sys::Bound2d again;
    for (const sys::PolyVertex& v : second.FirstOutline()->GetPolyVertices()) again.Extend(v.point);
    EXPECT_EQ(again.max, sys::Point2d(250, 250));
}

TEST_F(OutlineFromStrokesTest, ARefusedLoopGivesWayToTheNextAndWithNoneAroundABarNothingIsAdded) {
    Bar(300, 300);
    Rectangle(100, 100, 500, 500);
    Rectangle(2000, 2000, 2400, 2400); // up and right: offered first, but holds no bar
    ASSERT_TRUE(OutlineFromStrokes(strokes, 1, detail));
    EXPECT_EQ(OutlineBox().max, sys::Point2d(500, 500));

    // A bar at 5000 lies in neither loop, so the call fails and leaves the detail without an
    // outline.
    DaYang empty;
    empty.AddItem(std::make_unique<DianJin_Base>(5000.0f, 5000.0f, false, sys::GradeDiameter(3, 25)));
    EXPECT_FALSE(OutlineFromStrokes(strokes, 1, empty));
    EXPECT_EQ(empty.FirstOutline(), nullptr);
}

TEST_F(OutlineFromStrokesTest, TheStrokesAreReadThroughTheDrawingOffset) {
    *CurrentDrawingOffset() = sys::Matrix44::Translation(1000, 0, 0);
    // The bar is given where it ends up after the shift: the loop drawn at 100..500 in x is read
    // as 1100..1500, which holds 1300 but would miss it unshifted.
    Bar(1300, 300);
    Rectangle(100, 100, 500, 500);
    ASSERT_TRUE(OutlineFromStrokes(strokes, 1, detail));
    EXPECT_EQ(OutlineBox().min, sys::Point2d(1100, 100));
}

TEST_F(OutlineFromStrokesTest, CirclesAndTwoArcPolylinesGiveRoundOutlines) {
    Bar(1000, 2000);
    Keep(std::make_unique<sys::CadCircle>(sys::Point2d(1000, 2000), 300));
    // A bulge of 1 is a half circle, so two of them close a full one. The second arc may fall
    // slightly short: 0.995 still passes as round, while 0.98 below does not, which leaves two
    // outlines from three entities.
    const sys::PolyVertex nearly[] = {{{700, 2000}, 1}, {{1300, 2000}, 0.995f}};
    Keep(std::make_unique<sys::CadPolyline>(nearly, 2, true, 0.0f));
    const sys::PolyVertex notQuite[] = {{{700, 2000}, 1}, {{1300, 2000}, 0.98f}};
    Keep(std::make_unique<sys::CadPolyline>(notQuite, 2, true, 0.0f));
    EXPECT_EQ(RoundOutlineFromCircles(strokes, 1, detail), 2);
    std::vector<BianKuang_Base*> outlines;
    detail.GetOutlines(outlines);
    ASSERT_EQ(outlines.size(), 2u);
    const std::vector<sys::PolyVertex> v = outlines[0]->GetPolyVertices();
    ASSERT_GE(v.size(), 2u);
    // A round outline starts at the bottom of the circle and then goes to the top: 2000 - 300 =
    // 1700 and 2000 + 300 = 2300.
    EXPECT_EQ(v[0].point, sys::Point2d(1000, 1700));
    EXPECT_EQ(v[1].point, sys::Point2d(1000, 2300));
    EXPECT_FLOAT_EQ(v[0].bulge, 1);
}

} // namespace
} // namespace pellimor
