// The grips of the stirrup and outline shapes: where they sit, and what a preview drag and a
// finished drag (one undo step) do to the vertices.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "tolvek/sys/quick/quick_action.h"

namespace pellimor {
namespace {

// Stands in for the canvas's grip list and keeps what GetGrips hands over. SetKind is sticky: the
// kind set last is stored with each grip added after it, so the order of SetKind and Add calls
// shows in the records.
class GripRecorder final : public sys::QuickDraw::IGripList {
public:
    struct Added {
        sys::Point2d at;
        int number;
        int kind;
    };
    // The shapes pass a grip's number as the data pointer, so it is read back as an integer and
    // must not be dereferenced. Null is returned, as there is no real grip to give.
    sys::QuickDraw::Grip* Add(const sys::Point2d& p, void* data, bool) override {
        added.push_back({p, static_cast<int>(reinterpret_cast<std::intptr_t>(data)), kind});
        return nullptr;
    }
    void SetKind(int k) override { kind = k; }
    int kind = 0;
    std::vector<Added> added;
};

// The inverse of the cast in GripRecorder::Add: MoveGrip is told which grip moves by the same
// number in a pointer.
void* StirrupOutlineGripsGrip(int n) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(n)); }

// A counter-clockwise rectangle, 600 by 400. Grips 1 to 4 are its vertices 0 to 3, and grips 5 to
// 8 are the midpoints of the edges leaving those vertices.
BianKuang_TuY* AddRectangle(DaYang_Quick& canvas) {
    const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    BianKuang_Base record(v, 4);
    record.OffsetEdges(40);
    auto* outline = new BianKuang_TuY(record);
    outline->ownerDrawing = &canvas;
    canvas.AddShape(outline);
    return outline;
}

// Vertex and midpoint grips alternate, so entry 1 is the first edge's midpoint (300, 0), number 5,
// and entry 7 is the closing edge's, number 8, halfway from (0, 400) to (0, 0). Dragging that one
// by -50 in x makes a new vertex at (-50, 200). It lies between the last vertex and the first, and
// is put at index 0.
TEST(OutlineGrips, AVertexAndAMidpointGripPerEdgeTheClosingEdgesVertexGoesToTheFront) {
    DaYang_Quick canvas;
    BianKuang_TuY& outline = *AddRectangle(canvas);
    GripRecorder grips;
    outline.GetGrips(&grips);
    ASSERT_EQ(grips.added.size(), 8u);
    EXPECT_EQ(grips.added[1].number, 5);
    EXPECT_EQ(grips.added[1].kind, 1);
    EXPECT_EQ(grips.added[1].at.x, 300);
    EXPECT_EQ(grips.added[7].number, 8);
    EXPECT_EQ(grips.added[7].at.y, 200);
    outline.MoveGrip(StirrupOutlineGripsGrip(8), {-50, 0}, nullptr, 0, nullptr); // a preview
    ASSERT_EQ(outline.VertexCount(), 5);
    EXPECT_EQ(outline.Vertex(0).vertex.point.x, -50);
    EXPECT_EQ(outline.Vertex(0).vertex.point.y, 200);
    EXPECT_EQ(outline.Vertex(1).vertex.point.x, 0) << "the old first vertex follows";
}

// The first drag brings (600, 0) to (605, 7). That is 5 off the x of the next vertex (600, 400)
// and 7 off the y of the previous one (0, 0), so both coordinates snap back.
TEST(OutlineGrips, AVertexSnapsWithinTenToItsNeighboursAndAFinishedDragIsOneUndoStep) {
    DaYang_Quick canvas;
    BianKuang_TuY& outline = *AddRectangle(canvas);
    outline.MoveGrip(StirrupOutlineGripsGrip(2), {5, 7}, nullptr, 0, nullptr);
    EXPECT_EQ(outline.Vertex(1).vertex.point.x, 600);
    EXPECT_EQ(outline.Vertex(1).vertex.point.y, 0);
    // Passing the canvas as the last argument makes this a finished drag that can be undone; the
    // null above made a preview. Moves of 100 and 50 are beyond the snap, so the vertex lands on
    // (700, 50).
    outline.MoveGrip(StirrupOutlineGripsGrip(2), {100, 50}, nullptr, 0, &canvas);
    EXPECT_EQ(outline.Vertex(1).vertex.point.x, 700);
    EXPECT_EQ(outline.Vertex(1).vertex.point.y, 50);
    ASSERT_TRUE(canvas.Undo());
    ASSERT_EQ(canvas.FirstOutline(), &outline);
    EXPECT_EQ(outline.Vertex(1).vertex.point.x, 600);
    EXPECT_EQ(outline.Vertex(1).vertex.point.y, 0);
}

// An arc's height over its chord is the bulge times half the chord, here 0.5 * 300 = 150, so the
// midpoint grip starts at (300, -150). Dragged up by 100 it is still 50 below the chord, a bulge
// of about 0.17; dragged up by 250 it is 100 above, about -0.33.
TEST(OutlineGrips, AnArcDraggedOntoItsChordStraightensAndAcrossItTurnsClockwise) {
    DaYang_Quick canvas;
    BianKuang_TuY& outline = *AddRectangle(canvas);
    outline.Vertex(0).vertex.bulge = 0.5f; // the bottom edge bows below
    GripRecorder grips;
    outline.GetGrips(&grips);
    const sys::Point2d mid = grips.added[1].at;
    EXPECT_LT(mid.y, -100);
    outline.MoveGrip(StirrupOutlineGripsGrip(5), {0, 100}, nullptr, 0, nullptr);
    EXPECT_GT(outline.Vertex(0).vertex.bulge, 0) << "still below the chord: a flatter counter-clockwise arc";
    EXPECT_LT(outline.Vertex(0).vertex.bulge, 0.5f);
    // A preview writes to the vertices themselves, so the bulge is set back before each further
    // drag to start from the same midpoint.
    outline.Vertex(0).vertex.bulge = 0.5f;
    outline.MoveGrip(StirrupOutlineGripsGrip(5), {0, 250}, nullptr, 0, nullptr);
    EXPECT_LT(outline.Vertex(0).vertex.bulge, 0) << "through a point above the chord: clockwise";
    outline.Vertex(0).vertex.bulge = 0.5f;
    outline.MoveGrip(StirrupOutlineGripsGrip(5), {0, -mid.y}, nullptr, 0, nullptr);
    EXPECT_EQ(outline.Vertex(0).vertex.bulge, 0) << "on the chord: straight";
}

// Kind 1 gives the bar midpoint grips, which kind 0 lacks. With n path vertices, grips 1 to n are
// the vertices and the numbers from n + 1 on are the leg midpoints.
GuJin_TuY* AddLineBar(DaYang_Quick& canvas, std::vector<sys::PolyVertex> path) {
    auto* bar = new GuJin_TuY;
    bar->SetPath(path);
    bar->SetKind(1);
    bar->ownerDrawing = &canvas;
    canvas.AddShape(bar);
    return bar;
}

// The midpoint (200, 0) dragged by (50, 120) becomes the vertex (250, 120). The second leg then
// runs to (400, 0) with its midpoint at (325, 60), and (15, -12) is a tenth of that leg, so the
// drop at (340, 48) lies on it and adds no corner.
TEST(StirrupGrips, ALineBarsMidpointGripAddsAVertexThatADropOnTheLegRemovesAgain) {
    DaYang_Quick canvas;
    GuJin_TuY& bar = *AddLineBar(canvas, {sys::PolyVertex(0, 0), sys::PolyVertex(400, 0)});
    GripRecorder grips;
    bar.GetGrips(&grips);
    ASSERT_EQ(grips.added.size(), 3u);
    EXPECT_EQ(grips.added[2].number, 3);
    EXPECT_EQ(grips.added[2].at.x, 200);
    bar.MoveGrip(StirrupOutlineGripsGrip(3), {50, 120}, nullptr, 0, &canvas);
    ASSERT_EQ(bar.PathVertexCount(), 3);
    EXPECT_EQ(bar.PathVertex(1).point.x, 250);
    EXPECT_EQ(bar.PathVertex(1).point.y, 120);
    bar.MoveGrip(StirrupOutlineGripsGrip(5), {15, -12}, nullptr, 0, &canvas); // the second leg's midpoint, along the leg
    EXPECT_EQ(bar.PathVertexCount(), 3) << "the vertex on the straight leg goes again";
    // The second drop left the path with three vertices but is an undo step all the same, so it
    // takes a second Undo to get back to two.
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(bar.PathVertexCount(), 3);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(bar.PathVertexCount(), 2);
}

// A typed length replaces the distance of the drag, which then gives only the direction: from
// (400, 300), 100 along x ends at (500, 300), whatever the 3 dragged.
TEST(StirrupGrips, AVertexTakesTheTypedLengthAlongTheDragAndABarDotWithinEight) {
    DaYang_Quick canvas;
    GuJin_TuY& bar = *AddLineBar(canvas, {sys::PolyVertex(0, 0), sys::PolyVertex(400, 300)});
    const std::wstring typed = L"100";
    bar.MoveGrip(StirrupOutlineGripsGrip(2), {3, 0.1}, typed.c_str(), static_cast<int>(typed.size()), nullptr);
    EXPECT_NEAR(bar.PathVertex(1).point.x, 500, 0.1);
    EXPECT_NEAR(bar.PathVertex(1).point.y, 300, 1e-9) << "the small y part of the drag is no direction";
    auto* dot = new DianJin_TuY(DianJin_Base(700, 305, false, sys::GradeDiameter(3, 20)));
    dot->ownerDrawing = &canvas;
    canvas.AddShape(dot);
    // The corner comes to about (695, 300), 5 from the dot's centre on each axis and about 7.07 in
    // a straight line. The dot is found in a preview too, where the canvas argument is null.
    bar.MoveGrip(StirrupOutlineGripsGrip(2), {195, 0}, nullptr, 0, nullptr);
    EXPECT_EQ(bar.PathVertex(1).point.x, 700);
    EXPECT_EQ(bar.PathVertex(1).point.y, 305) << "the bar dot 5 away gives its centre";
    bar.SetKind(0);
    GripRecorder grips;
    bar.GetGrips(&grips);
    EXPECT_EQ(grips.added.size(), 2u) << "a stirrup has no midpoint grips";
}

// A length typed while a corner is dragged is the decimal at the start of the text (0 for none),
// along the drag and against it when negative, without a word; each drop is one undo step.
TEST(StirrupGrips, ALengthTypedAtACornerIsItsLeadingNumberAlongTheDrag) {
    testing::OpenProject project(L"/tmp");
    const struct {
        const wchar_t* typed;
        double x; // of the dragged corner at 400 afterwards, the drag along +x
    } cases[] = {
        {L"abc", 400}, {L"80abc", 480}, {L"120.5", 520.5}, {L"-100", 300}, {L"20000mm", 20400},
    };
    // A canvas of its own for each case starts the corner at 400 again and makes the undo count
    // that of a single drop. "abc" counts as 0, so the corner stays at 400 instead of following
    // the 3 dragged, and still leaves an undo step.
    for (const auto& c : cases) {
        DaYang_Quick canvas;
        GuJin_TuY& bar = *AddLineBar(canvas, {sys::PolyVertex(0, 0), sys::PolyVertex(400, 300)});
        const std::wstring typed = c.typed;
        project.app.prompts.clear();
        bar.MoveGrip(StirrupOutlineGripsGrip(2), {3, 0}, typed.c_str(), static_cast<int>(typed.size()), &canvas);
        EXPECT_NEAR(bar.PathVertex(1).point.x, c.x, 1e-6) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(bar.PathVertex(1).point.y, 300) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(canvas.undoStack.Size(), 1u) << ::testing::PrintToString(c.typed);
        EXPECT_TRUE(project.app.prompts.empty()) << ::testing::PrintToString(c.typed);
    }
}

} // namespace
} // namespace pellimor
