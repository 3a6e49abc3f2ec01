// The drag preview of a bar row: a white copy laid out at height 0 and moved up or down to the
// cursor inside one pushed matrix, never above the top of the editor's bar rows; the row
// itself is left as it was.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/rebar_shape_jig.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {
namespace {

using sys::Point2d;

// Records the matrix moves and the colours, and the heights of the strokes drawn.
class MoveRecorder final : public sys::QuickDraw::IRender {
public:
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override { calls.push_back("push"); }
    void PopMatrix() override { calls.push_back("pop"); }
    void Translate(double dx, double dy) override {
        calls.push_back("translate");
        moves.push_back(Point2d(dx, dy));
    }
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int colour) override { colours.push_back(colour); }
    void SetItem(const void*) override {}
    void DrawLine(const Point2d& a, const Point2d&) override { Stroke(a.y); }
    void DrawBulgePolyline(const sys::PolyVertex* v, int count, double, bool) override {
        if (count > 0) Stroke(v[0].point.y);
    }
    void DrawPolyline(const Point2d* p, int count, double, bool) override {
        if (count > 0) Stroke(p[0].y);
    }
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override {}
    void DrawArc(const Point2d&, double, double, double, double) override {}
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d&, double) override {}
    void SetTextKey(std::uint64_t) override {}
    IRender* DrawText(const wchar_t*, int, const Point2d&, double, double, int, double) override { return this; }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0.0; }

    void Stroke(double y) {
        calls.push_back("stroke");
        strokeHeights.push_back(y);
    }
    std::vector<std::string> calls;
    std::vector<Point2d> moves;
    std::vector<int> colours;
    std::vector<double> strokeHeights;
};

// A top row of four C25 bars at height 560, coloured yellow, with the top of the bar rows at
// -1000: a cursor at -3000 lies below that top and the copy goes to -3000; a cursor at 500
// lies above it and the copy stops at -1000. The copy itself is drawn at height 0.
TEST(RebarShapeJig, TheWhiteCopyFollowsTheCursorDownButNotAboveTheRowsTop) {
    QuickRebarRowShape row(testing::Row(1, 1, 4, -200, 12200, 560), 1);
    row.barRecord.y = 560;
    row.colour = 0x00FFFF;
    row.Rebuild(true);
    const double savedTop = EditorState().rowsTop;
    EditorState().rowsTop = -1000;
    RebarShapeJig jig(row);
    EXPECT_EQ(jig.BasePoint(), nullptr);
    EXPECT_EQ(row.barRecord.y, 560) << "the row stays where it is";
    EXPECT_EQ(row.colour, 0x00FFFF);

    struct Case {
        double cursorY;
        double drawnAt;
    };
    for (const Case c : {Case{-3000, -3000}, Case{500, -1000}, Case{-1000, -1000}}) {
        MoveRecorder render;
        jig.Draw(&render, Point2d(4000, c.cursorY), POINT{});
        ASSERT_EQ(render.moves.size(), 1u) << c.cursorY;
        EXPECT_EQ(render.moves[0].x, 0.0) << "along the beam the copy keeps its place";
        EXPECT_EQ(render.moves[0].y, c.drawnAt) << c.cursorY;
        ASSERT_GE(render.calls.size(), 3u);
        EXPECT_EQ(render.calls.front(), "push");
        EXPECT_EQ(render.calls[1], "translate");
        EXPECT_EQ(render.calls.back(), "pop");
        ASSERT_FALSE(render.strokeHeights.empty()) << "the copy is drawn";
        EXPECT_NEAR(render.strokeHeights.front(), 0.0, 200.0) << "laid out at height 0";
        ASSERT_FALSE(render.colours.empty());
        EXPECT_EQ(render.colours.front(), 0xFFFFFF);
    }
    EditorState().rowsTop = savedTop;
}

} // namespace
} // namespace korvath
