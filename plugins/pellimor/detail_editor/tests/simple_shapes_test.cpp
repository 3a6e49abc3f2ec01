// The simple detail shapes: their grips, grip drags with and without a typed value, and the
// rectangle's cover inset.
#include <cstdint>
#include <cwchar>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail_editor/can_zhan_line_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/jv_xing_tu_y.h"
#include "plugins/pellimor/detail_editor/poly_line_tu_y.h"
#include "tolvek/sys/quick/quick_action.h"

namespace pellimor {
namespace {

// Shapes are edited here without a window: the collector keeps the grips that GetGrips offers, and
// MoveGrip then gets a grip number, a displacement, an optional typed text with its length, and a
// canvas. The last argument decides what a drag leaves behind: with nullptr only the shape
// changes, with a canvas an undo step is recorded as well. Grips are numbered from 1, so grip 7 is
// entry 6 of the collected list.
class GripCollector final : public sys::QuickDraw::IGripList {
public:
    sys::QuickDraw::Grip* Add(const sys::Point2d& position, void* data, bool lineOnly) override {
        sys::QuickDraw::Grip g;
        g.position = position;
        g.data = data;
        g.lineOnly = lineOnly;
        grips.push_back(g);
        return &grips.back();
    }
    void SetKind(int) override {}
    std::vector<sys::QuickDraw::Grip> grips;
};

// The number travels in the pointer's value and is not an address, so it must not be dereferenced.
void* Grip(int n) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(n)); }

JvXing_TuY Rect1000x500() {
    JvXing_TuY r;
    r.corners = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 500), sys::PolyVertex(0, 500)};
    return r;
}

TEST(SimpleShapes, ARectanglesEdgeGripMovesAcrossTheEdgeByTheDragOrTheTypedValue) {
    JvXing_TuY r = Rect1000x500();
    GripCollector grips;
    r.GetGrips(&grips);
    ASSERT_EQ(grips.grips.size(), 8u);
    EXPECT_EQ(grips.grips[6].position.y, 500); // grip 7: the edge 3-4
    EXPECT_FALSE(grips.grips[6].lineOnly);
    // Grip 7 drags the top edge (corners 3 and 4) along the side from corner 2 to 3.
    r.MoveGrip(Grip(7), {37, 120}, nullptr, 0, nullptr);
    // The side from corner 2 to 3 is vertical, so the 37 across it is dropped: y is 500 + 120 =
    // 620 and x stays 1000.
    EXPECT_EQ(r.corners[2].point.y, 620);
    EXPECT_EQ(r.corners[3].point.y, 620);
    EXPECT_EQ(r.corners[2].point.x, 1000);

    JvXing_TuY typed = Rect1000x500();
    typed.MoveGrip(Grip(7), {37, 120}, L"200", 3, nullptr);
    // The typed 200 replaces the drag's 120 and the drag gives only the direction: 500 + 200 here,
    // 500 - 200 = 300 for the downward drag below.
    EXPECT_EQ(typed.corners[2].point.y, 700);
    JvXing_TuY back = Rect1000x500();
    back.MoveGrip(Grip(7), {37, -120}, L"200", 3, nullptr);
    EXPECT_EQ(back.corners[3].point.y, 300);

    // A typed distance is the decimal at the start of the text, its size taken with the drag's
    // way: -200 moves by 200, no number by 0, 20x by 20, 199.5 by 199.5.
    const struct {
        const wchar_t* typed;
        double y;
    } typedCases[] = {{L"-200", 700}, {L"abc", 500}, {L"20x", 520}, {L"199.5", 699.5}};
    for (const auto& c : typedCases) {
        JvXing_TuY moved = Rect1000x500();
        moved.MoveGrip(Grip(7), {37, 120}, c.typed, static_cast<int>(std::wcslen(c.typed)), nullptr);
        EXPECT_EQ(moved.corners[2].point.y, c.y) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(moved.corners[3].point.y, c.y) << ::testing::PrintToString(c.typed);
    }

    JvXing_TuY corner = Rect1000x500();
    corner.MoveGrip(Grip(2), {10, 20}, nullptr, 0, nullptr);
    // A corner grip moves its own vertex alone; corner 3 stays at 1000, so the shape need not
    // remain a rectangle.
    EXPECT_EQ(corner.corners[1].point.x, 1010);
    EXPECT_EQ(corner.corners[2].point.x, 1000);
}

TEST(SimpleShapes, AFinishedDragIsOneUndoStepAPreviewNone) {
    DaYang_Quick canvas;
    auto* line = new CanZhanLine_TuY(); // owned by the canvas once added
    line->end.point = {100, 0};
    line->ownerDrawing = &canvas;
    canvas.AddShape(line);
    // With no canvas the start still moves to (5, 5), but no step is recorded for it.
    line->MoveGrip(Grip(1), {5, 5}, nullptr, 0, nullptr);
    EXPECT_TRUE(canvas.undoStack.Empty());
    line->MoveGrip(Grip(9), {0, 50}, nullptr, 0, &canvas); // not 1: the end moves
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    auto* box = new JvXing_TuY(Rect1000x500());
    box->ownerDrawing = &canvas;
    canvas.AddShape(box);
    const std::size_t before = canvas.undoStack.Size();
    // "abc" moves the edge by 0, yet the drop still counts as a step.
    box->MoveGrip(Grip(7), {0, 120}, L"abc", 3, &canvas);
    EXPECT_EQ(canvas.undoStack.Size(), before + 1) << "a drop with a typed text is one step too";
    EXPECT_EQ(line->end.point.y, 50);
    // The newest step goes first: the box's drop, then the line's end from 50 back to 0. The start
    // keeps its 5, which no step covers. The same pointer is read afterwards, so Undo has to
    // restore the shape in place.
    EXPECT_TRUE(canvas.Undo());
    EXPECT_TRUE(canvas.Undo());
    EXPECT_EQ(line->end.point.y, 0);
    EXPECT_EQ(line->start.point.x, 5);
}

TEST(SimpleShapes, APolylineOffersAGripPerVertexAndTheRectangleItsCoverInset) {
    PolyLine_TuY empty;
    GripCollector none;
    empty.GetGrips(&none);
    EXPECT_TRUE(none.grips.empty());
    PolyLine_TuY line;
    line.Vertices() = {sys::PolyVertex(0, 0), sys::PolyVertex(10, 0), sys::PolyVertex(10, 10)};
    GripCollector three;
    line.GetGrips(&three);
    ASSERT_EQ(three.grips.size(), 3u);
    EXPECT_TRUE(three.grips[2].lineOnly);
    // A polyline's vertex ignores the typed 99 and follows the drag: 10 + 2 = 12.
    line.MoveGrip(Grip(3), {1, 2}, L"99", 2, nullptr);
    EXPECT_EQ(line.Vertices()[2].point.y, 12);

    const JvXing_TuY r = Rect1000x500();
    const std::vector<sys::PolyVertex> inset = r.CoverInset(40);
    ASSERT_EQ(inset.size(), 4u);
    // The inset starts one corner on: entry 0 lies by corner 2, at 1000 - 40 and 0 + 40, and entry
    // 3 by corner 1.
    EXPECT_NEAR(inset[0].point.x, 960, 1e-9); // near corner 2
    EXPECT_NEAR(inset[0].point.y, 40, 1e-9);
    EXPECT_NEAR(inset[3].point.x, 40, 1e-9); // near corner 1
}

} // namespace
} // namespace pellimor
