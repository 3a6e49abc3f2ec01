// The drag preview of the detail editor's commands, drawn into a recording renderer: the bar
// circles of the line modes by count and by spacing, the bar-line edge of mode 3, the radius
// in the shaped-node modes, which modes align the cursor with their last point, and the red
// band of the path modes with the hooks of the bar each makes.
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/draw_zhu_jin.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/placement_edge.h"
#include "tolvek/sys/quick/fill_polygon.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/vimage/draw_wide_polyline.h"

namespace pellimor {
namespace {

class PreviewForm final : public Form_DaYang {
public:
    std::unique_ptr<DaYang> NewDetail() override { return std::make_unique<DaYang>(); }
    void ResetView(bool) override {}
};

class CircleRecorder final : public sys::QuickDraw::IRender {
public:
    struct Circle {
        int color;
        sys::Point2d centre;
        double radius;
        bool filled;
    };
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int c) override { color = c; }
    void SetItem(const void*) override {}
    void DrawLine(const sys::Point2d&, const sys::Point2d&) override { ++lines; }
    void DrawBulgePolyline(const sys::PolyVertex*, int count, double width, bool) override {
        bands.push_back({count, width});
    }
    void DrawPolyline(const sys::Point2d* p, int count, double width, bool) override {
        strokes.push_back({color, width, count > 0 ? p[0] : sys::Point2d(), count > 0 ? p[count - 1] : sys::Point2d()});
    }
    void DrawBulgeSegment(const sys::Point2d& a, const sys::Point2d& b, double, double width) override {
        strokes.push_back({color, width, a, b});
    }
    void DrawArc(const sys::Point2d& c, double radius, double start, double sweep, double width) override {
        strokes.push_back({color, width, c, sys::Point2d(radius, start + sweep)});
    }
    void DrawCircle(const sys::Point2d& c, double r) override { circles.push_back({color, c, r, false}); }
    void FillCircle(const sys::Point2d& c, double r) override { circles.push_back({color, c, r, true}); }
    void SetTextKey(std::uint64_t) override {}
    IRender* DrawText(const wchar_t*, int, const sys::Point2d&, double, double, int, double) override {
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    int Filled(int c) const {
        int n = 0;
        for (const Circle& k : circles) n += k.filled && k.color == c;
        return n;
    }
    struct BandCall {
        int count;
        double width;
    };
    // A stroke of a band: its colour, width and two points that place it.
    struct Stroke {
        int color;
        double width;
        sys::Point2d a, b;
        bool operator==(const Stroke& o) const {
            return color == o.color && width == o.width && (a - o.a).Length() < 1e-6 && (b - o.b).Length() < 1e-6;
        }
        friend void PrintTo(const Stroke& s, std::ostream* os) {
            *os << "width " << s.width << " (" << s.a.x << ", " << s.a.y << ") (" << s.b.x << ", " << s.b.y << ")";
        }
    };
    std::vector<Stroke> strokes;
    int color = 0;
    int lines = 0;
    std::vector<Circle> circles;
    std::vector<BandCall> bands;
};

constexpr int kViolet = 0xEE82EE;
constexpr int kGreen = 0x00FF00;

CircleRecorder DrawAt(Draw_ZhuJin& jig, const sys::Point2d& cursor) {
    CircleRecorder r;
    jig.Draw(&r, cursor, POINT{});
    return r;
}

TEST(DetailPreview, BarsByCountShowTheirInnerCirclesOnlyBeyondTwentyFourTimesTheCountAndOne) {
    PreviewForm form;
    form.barCount = 3;
    Draw_ZhuJin jig;
    jig.form = &form;
    jig.mode = 2;
    EXPECT_EQ(DrawAt(jig, {10, 10}).Filled(kViolet), 1) << "no start yet: the cursor alone";
    jig.points.emplace_back(0, 0);
    EXPECT_EQ(DrawAt(jig, {90, 0}).Filled(kViolet), 2) << "96 not exceeded: the ends only";
    EXPECT_EQ(DrawAt(jig, {97, 0}).Filled(kViolet), 5);
    EXPECT_EQ(DrawAt(jig, {97, 0}).lines, 1);
}

TEST(DetailPreview, BarsBySpacingShowTheirWholeDivisions) {
    PreviewForm form;
    Draw_ZhuJin jig;
    jig.form = &form;
    jig.mode = 26;
    jig.points.emplace_back(0, 0);
    const struct {
        int spacing;
        double length;
        int inner;
    } cases[] = {{100, 140, 0}, {100, 160, 1}, {100, 260, 2}, {0, 500, 0}};
    for (const auto& c : cases) {
        form.barSpacing = c.spacing;
        EXPECT_EQ(DrawAt(jig, {c.length, 0}).Filled(kViolet), 2 + c.inner) << c.spacing << " on " << c.length;
    }
}

TEST(DetailPreview, OnTheBarLineTheEdgeUnderTheCursorShowsItsBarsAndATooShortEdgeNone) {
    PreviewForm form;
    const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    BianKuang_Base outline(v, 4);
    outline.OffsetEdges(40);
    form.editorCanvas.AddShape(new BianKuang_TuY(outline));
    form.barCount = 2;
    Draw_ZhuJin jig;
    jig.form = &form;
    jig.mode = 3;
    CircleRecorder r = DrawAt(jig, {300, 40});
    EXPECT_EQ(r.Filled(kGreen), 2);
    ASSERT_EQ(jig.points.size(), 2u) << "the edge is stored for the pick";
    EXPECT_NEAR(r.circles.back().radius, 12, 1e-9);
    EXPECT_FALSE(r.circles.back().filled) << "the white cursor circle last";
    form.barCount = 20; // (2·20 + 2)·16 = 672 exceeds every edge
    r = DrawAt(jig, {300, 40});
    EXPECT_EQ(r.Filled(kGreen), 0);
    EXPECT_TRUE(jig.points.empty());
    EXPECT_EQ(r.circles.size(), 1u);
    form.editorCanvas.mode = 3;
    EXPECT_NEAR(DrawAt(jig, {300, 40}).circles.back().radius, 8, 1e-9) << "the shaped-node radius";
}

// A pick lays its bars on the edge the preview showed under the cursor, not on another edge
// through the picked point: a pick snapped onto a corner lies on two edges, and the first of
// them in the bar line is not the one the user saw.
TEST(DetailPreview, APickLaysOnTheEdgeThePreviewShowedElseOnTheEdgeFoundForIt) {
    PreviewForm form;
    const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    BianKuang_Base outline(v, 4);
    outline.OffsetEdges(40); // bar line (40,40) (560,40) (560,360) (40,360)
    form.editorCanvas.AddShape(new BianKuang_TuY(outline));
    const BianKuang_TuY& barLine = *form.editorCanvas.FirstOutline();
    form.barCount = 2;
    const struct {
        sys::Point2d shownAt; // where the preview last drew; far off: it showed no edge
        sys::Point2d pick;
        bool found;
        double endX, endY; // of the edge laid on
    } cases[] = {
        {{40, 200}, {40, 40}, true, 40, 40},     // left edge shown, pick on the corner it shares
        {{560, 200}, {560, 40}, true, 560, 360}, // right edge shown, pick on its first corner
        {{-900, -900}, {40, 40}, true, 560, 40}, // nothing shown: the first edge through the pick
        {{-900, -900}, {300, 200}, false, 0, 0}, // nothing shown, pick on no edge
    };
    for (const auto& c : cases) {
        Draw_ZhuJin jig;
        jig.form = &form;
        jig.mode = 3;
        DrawAt(jig, c.shownAt);
        PlacementEdge edge;
        ASSERT_EQ(PlacementEdgeOfPick(jig.points, barLine, c.pick, form.barCount, 16, edge), c.found)
            << c.shownAt.x << "," << c.shownAt.y;
        if (!c.found) continue;
        EXPECT_NEAR(edge.end.x, c.endX, 1e-9) << c.shownAt.x << "," << c.shownAt.y;
        EXPECT_NEAR(edge.end.y, c.endY, 1e-9) << c.shownAt.x << "," << c.shownAt.y;
    }
}

TEST(DetailPreview, OnlyThePathModesAlignTheCursorWithTheirLastPoint) {
    PreviewForm form;
    Draw_ZhuJin jig;
    jig.form = &form;
    for (int mode : {2, 3, 4, 5, 6, 22, 23, 24, 25, 26}) {
        jig.mode = mode;
        jig.points = {sys::PolyVertex(0, 0), sys::PolyVertex(50, 20)};
        const sys::Point2d* base = jig.BasePoint();
        const bool aligns = mode == 4 || mode == 5 || mode == 6 || mode == 22 || mode == 24;
        EXPECT_EQ(base != nullptr, aligns) << "mode " << mode;
        if (base != nullptr) {
            EXPECT_EQ(base->x, 50);
        }
    }
    jig.mode = 4;
    jig.points.clear();
    EXPECT_EQ(jig.BasePoint(), nullptr);
}

// The band the preview should draw for a path: a filled band on the centre line (hook bend 5,
// width 12, no outline) with the given hook code at both ends, or, for kBeside, the band beside
// the path with 135-degree hooks (codes 3 and 3, wrap radius 8, width 6).
constexpr int kBeside = 99;

CircleRecorder Expected(const std::vector<sys::PolyVertex>& path, int hook) {
    CircleRecorder r;
    r.SetColor(0xFF0000);
    if (hook == kBeside)
        sys::DrawWidePolyline(&r, path.data(), static_cast<int>(path.size()), 3, 3, 8, 6);
    else
        sys::FillPolygon(&r, path.data(), static_cast<int>(path.size()), hook, hook, 5, 12, false);
    return r;
}

TEST(DetailPreview, TheStirrupBandRunsThroughThePointsAndTheCursorAndTellsItsSide) {
    PreviewForm form;
    Draw_ZhuJin::ShiftHeld() = [] { return false; };
    Draw_ZhuJin jig;
    jig.form = &form;
    jig.mode = 4;
    jig.points = {sys::PolyVertex(0, 0), sys::PolyVertex(100, 0)};
    CircleRecorder r = DrawAt(jig, {100, 80});
    const std::vector<sys::PolyVertex> three = {sys::PolyVertex(0, 0), sys::PolyVertex(100, 0), sys::PolyVertex(100, 80)};
    ASSERT_FALSE(r.strokes.empty());
    EXPECT_EQ(r.strokes, Expected(three, kBeside).strokes);
    EXPECT_EQ(jig.sideFlag, 1) << "the cursor left of the first leg";
    EXPECT_EQ(jig.lastCursor.y, 80);
    r = DrawAt(jig, {100, -80});
    EXPECT_EQ(jig.sideFlag, 0);
    r = DrawAt(jig, {101, 1});
    EXPECT_EQ(r.strokes, Expected({three[0], three[1]}, kBeside).strokes)
        << "a cursor within the square root of 10 adds no vertex";
    Draw_ZhuJin::ShiftHeld() = [] { return true; };
    jig.points = {sys::PolyVertex(0, 0)};
    jig.mode = 24;
    r = DrawAt(jig, {100, 30});
    EXPECT_EQ(r.lines, 1);
    Draw_ZhuJin::ShiftHeld() = [] { return false; };
}

// Which band each path mode draws in each kind of editor drawing (0 column detail, 3 shaped
// node, 4 shaped node anchored at its corner): the stirrup of a column detail with its
// 135-degree hooks beside the path; a shaped node's line bar filled on its centre line with
// 135-degree hooks (-2), its rectangle with 90-degree hooks (-1); the hookless bar and the
// anchored node's bars filled without hooks (0).
TEST(DetailPreview, EachPathModeDrawsItsBandWithTheHooksOfTheBarItMakes) {
    Draw_ZhuJin::ShiftHeld() = [] { return false; };
    const struct {
        int mode;
        int drawingMode;
        int hook;
    } cases[] = {
        {4, 0, kBeside}, {4, 3, -2}, {4, 4, 0}, {6, 0, 0}, {6, 3, 0}, {6, 4, 0},
        {5, 0, kBeside}, {5, 3, -1}, {5, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " in drawing mode " << c.drawingMode);
        PreviewForm form;
        form.editorCanvas.mode = c.drawingMode;
        Draw_ZhuJin jig;
        jig.form = &form;
        jig.mode = c.mode;
        std::vector<sys::PolyVertex> path;
        if (c.mode == 5) {
            jig.points = {sys::PolyVertex(0, 0)};
            path = {sys::PolyVertex(0, 0), sys::PolyVertex(300, 0), sys::PolyVertex(300, 200), sys::PolyVertex(0, 200),
                    sys::PolyVertex(0, 0)};
        } else {
            jig.points = {sys::PolyVertex(0, 0), sys::PolyVertex(300, 0)};
            path = {sys::PolyVertex(0, 0), sys::PolyVertex(300, 0), sys::PolyVertex(300, 200)};
        }
        const CircleRecorder r = DrawAt(jig, {300, 200});
        ASSERT_FALSE(r.strokes.empty());
        EXPECT_EQ(r.strokes, Expected(path, c.hook).strokes);
        if (c.hook != 0) {
            CircleRecorder hookless;
            if (c.hook == kBeside)
                sys::DrawWidePolyline(&hookless, path.data(), static_cast<int>(path.size()), 0, 0, 8, 6);
            else
                sys::FillPolygon(&hookless, path.data(), static_cast<int>(path.size()), 0, 0, 5, 12, false);
            EXPECT_GT(r.strokes.size(), hookless.strokes.size()) << "the hooks add strokes at the ends";
        }
    }
}

} // namespace
} // namespace pellimor
