// The free-drawing preview: each segment's length and the bar specification beside it, the
// 5-unit spacing below which a point is not taken, and the Shift snap.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/alone_draw_jig.h"
#include "plugins/korvath/editor/editor_state.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {
namespace {

using sys::Point2d;

// Records the texts drawn, in order.
class TextRecorder final : public sys::QuickDraw::IRender {
public:
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    void SetItem(const void*) override {}
    void DrawLine(const Point2d&, const Point2d&) override {}
    void DrawBulgePolyline(const sys::PolyVertex*, int count, double, bool) override { vertices = count; }
    void DrawPolyline(const Point2d*, int, double, bool) override {}
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override {}
    void DrawArc(const Point2d&, double, double, double, double) override {}
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d&, double) override {}
    void SetTextKey(std::uint64_t) override {}
    IRender* DrawText(const wchar_t* text, int length, const Point2d&, double, double, int, double) override {
        texts.emplace_back(text, length);
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0.0; }

    std::vector<std::wstring> texts;
    unsigned vertices = 0;
};

// From (0, 0) a point fixed at (300, 0) and the cursor at (300, 400): segments of 300 and
// 400, each with the module's first specification, one bar C20.
TEST(AloneDrawJig, EachSegmentShowsItsLengthAndTheSpecification) {
    AloneDrawJig jig(Point2d(0, 0), EditorState().freeDrawSpec);
    ASSERT_TRUE(jig.AddPoint(Point2d(300, 0)));
    TextRecorder render;
    jig.Draw(&render, Point2d(300, 400), POINT{});
    EXPECT_EQ(render.vertices, 3u);
    EXPECT_EQ(render.texts, (std::vector<std::wstring>{L"300", L"1C20", L"400", L"1C20"}));
    EXPECT_EQ(jig.FixedPoints(), (std::vector<Point2d>{{0, 0}, {300, 0}}));
}

TEST(AloneDrawJig, APointWithin5OfTheLastIsNotTakenAndShiftSnapsToTheLongerAxis) {
    AloneDrawJig jig(Point2d(100, 100), RebarSpecN{RebarSpec{3, 25}, 2});
    EXPECT_FALSE(jig.AddPoint(Point2d(104.9, 100)));
    EXPECT_EQ(jig.points.size(), 2u);
    EXPECT_TRUE(jig.AddPoint(Point2d(105, 100)));
    EXPECT_EQ(jig.points.size(), 3u);
    jig.shiftHeld = [] { return true; };
    // 300 right and 100 up of the last point: horizontal.
    EXPECT_EQ(jig.Orthogonal(Point2d(405, 200)), Point2d(405, 100));
    EXPECT_EQ(jig.Orthogonal(Point2d(205, 500)), Point2d(105, 500));
    jig.shiftHeld = nullptr;
    EXPECT_EQ(jig.Orthogonal(Point2d(205, 500)), Point2d(205, 500));
}

} // namespace
} // namespace korvath
