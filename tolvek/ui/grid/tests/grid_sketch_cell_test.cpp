// Sketch cells drawing real bars (null driver): golden images of the bar shapes in cells; a
// press opens segment values and bend angles but not labels; Tab walks the values by tag and
// finds none past the last; the value being edited is left out of the painting; and the
// measuring services: sketch widths, lengths and formulas of a cell, sketch bounds, and
// squeezing a sketch into a width or height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/fit_sketch.h"
#include "tolvek/ui/grid/in_pick_text_draw.h"
#include "tolvek/ui/grid/in_sketch_draw.h"
#include "tolvek/ui/grid/in_sketch_draw2.h"
#include "tolvek/ui/grid/measure_rebar_sketch.h"
#include "tolvek/ui/grid/sketch_bounds.h"
#include "tolvek/ui/grid/tests/grid_fixture.h"
#include "tolvek/ui/grid/text_box_view.h"
#include "tolvek/ui/grid/window_dc.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/measure_composite.h"
#include "tolvek/ui/sketch/sketch_length.h"
#include "tolvek/ui/sketch/tests/recording_composite.h"
#include "tolvek/ui/sketch/tests/sketch_builder.h"

namespace {

using gridtest::Capture;
using gridtest::Near;
using gridtest::TableModel;
using ui::SketchVertex;
using namespace sketchtest;

constexpr int kColumnWidth = 200;
constexpr int kRowHeight = 110;
constexpr float kShiftY = 5;

// An L whose first vertex carries a label and whose corner shows its bend angle.
std::vector<SketchVertex> LabelledL() {
    std::vector<SketchVertex> v = {V(30, 20, 1500), V(30, 80, 900, 0x80, 90), V(170, 80)};
    SetLabel(&v[0], L"A");
    return v;
}

class SketchCellTest : public gridtest::GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        model_.widths.assign(2, kColumnWidth);
        model_.heights.assign(3, kRowHeight);
        model_.barShiftY = kShiftY;
        const std::vector<SketchVertex> shapes[] = {Straight(), LWithHook(), U(), Stirrup(), LappedRing(),
                                                    LabelledL()};
        for (int i = 0; i < 6; ++i) {
            model_.bars[{i % 2, i / 2}] = shapes[i];
            model_.kinds[{i % 2, i / 2}] = 2;
        }
    }
    void Show() { ShowGrid(grid_, &model_, 460, 370); }
    // Screen point of a sketch position in a cell, the model's shift included.
    static POINT At(int column, int row, float x, float y) {
        return POINT{40 + kColumnWidth * column + static_cast<int>(std::lround(x)),
                     24 + kRowHeight * row + static_cast<int>(std::lround(y + kShiftY))};
    }
    bool Open() { return grid_.GetActiveView() == &grid_.GetTextBoxView(); }
    ui::DataGridView::TextBoxView& Editor() { return grid_.GetTextBoxView(); }
    // The texts of a cell's sketch, as the drawer hands them out.
    std::vector<Text> TextsOf(int column, int row) {
        std::vector<SketchVertex> v = model_.bars.at({column, row});
        RecordingComposite recorder;
        sys::DrawRebarSketch(&recorder, 0, 2, grid_.GetFont(0), v.data(), static_cast<int>(v.size()), 0, 0);
        return recorder.texts;
    }

    TableModel model_{3, 2};
    ui::DataGridView grid_;
};

TEST_F(SketchCellTest, GoldenImageOfTheBarShapesInSketchCells) {
    Show();
    auto picture = Capture(grid_.Hwnd());
    gridtest::ExpectGolden(*picture, "sketch_cells");
}

// A press a little inside each text of the labelled L (moved from its anchor against its
// alignment, turned with it): values and the bend angle open, the label does not.
TEST_F(SketchCellTest, APressOpensSegmentValuesAndBendAnglesButNotLabels) {
    Show();
    const std::vector<Text> texts = TextsOf(1, 2);
    int kinds[4] = {};
    for (const Text& t : texts) {
        const int kind = (t.tag >> 8) & 0xFF;
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, 3);
        ++kinds[kind];
        const float nx = (t.align & 3) == 0 ? 3.0f : (t.align & 3) == 2 ? -3.0f : 0.0f;
        const float ny = ((t.align >> 2) & 3) == 0 ? 3.0f : ((t.align >> 2) & 3) == 2 ? -3.0f : 0.0f;
        const float a = t.angle / 57.29578f;
        const POINT p = At(1, 2, t.x + nx * std::cos(a) - ny * std::sin(a), t.y + nx * std::sin(a) + ny * std::cos(a));
        Click(grid_.Hwnd(), p.x, p.y);
        const std::string what = gridtest::TableModel::Narrow(t.text) + " tag " + std::to_string(t.tag);
        if (kind == 2) {
            EXPECT_FALSE(Open()) << what;
        } else {
            ASSERT_TRUE(Open()) << what;
            EXPECT_EQ(Editor().tag, t.tag) << what;
            EXPECT_EQ(Editor().text, t.text) << what;
            EXPECT_EQ(Editor().colour, t.colour) << what;
            // In cell coordinates: the anchor plus the model's shift.
            EXPECT_FLOAT_EQ(Editor().positionX, t.x) << what;
            EXPECT_FLOAT_EQ(Editor().positionY, t.y + kShiftY) << what;
            EXPECT_FLOAT_EQ(Editor().angle, t.angle) << what;
            Key(VK_RETURN);
        }
    }
    EXPECT_EQ(kinds[1], 2);
    EXPECT_EQ(kinds[2], 1);
    EXPECT_EQ(kinds[3], 1);
    EXPECT_TRUE(model_.Entries("SetSketchValue").empty());
}

TEST_F(SketchCellTest, TabWalksTheValuesAndFindsNonePastTheLast) {
    Show();
    // A press inside the U where it draws nothing makes its cell the current one.
    const POINT inside = At(0, 1, 100, 40);
    Click(grid_.Hwnd(), inside.x, inside.y);
    ASSERT_FALSE(Open());
    ASSERT_TRUE(Editor().OpenByTag(0, 1, 0x100));
    grid_.SetActiveView(&Editor());
    EXPECT_EQ(Editor().text, L"300");
    Key(VK_TAB);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Editor().tag, 0x101);
    EXPECT_EQ(Editor().text, L"1500");
    Type(L"1600");
    Key(VK_TAB);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Editor().tag, 0x102);
    EXPECT_EQ(Editor().text, L"300");
    EXPECT_EQ(model_.Entries("SetSketchValue"), (std::vector<std::string>{"SetSketchValue 1600 0 1 257"}));
    // Nothing of the value kind after the last value; the angle texts are of another kind.
    EXPECT_FALSE(Editor().OpenByTag(0, 1, 0x103));
    // Tab past it goes on to the next cell's first value.
    Key(VK_TAB);
    EXPECT_EQ(grid_.GetCurrentCell(), (ui::DataGridView::CellPos{1, 1}));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Editor().column, 1);
    EXPECT_EQ(Editor().tag, 0x100);
    EXPECT_EQ(Editor().text, L"453");
}

// The edited value is absent from the cell's own painting, everything else is painted.
TEST_F(SketchCellTest, TheValueBeingEditedIsLeftOutOfThePainting) {
    Show();
    // Where the straight bar's value lies (the editor only learns it; it stays closed).
    ASSERT_TRUE(Editor().OpenByTag(0, 0, 0x100));
    ASSERT_FALSE(Open());
    const float x = 40 + Editor().positionX;
    const float y = 24 + Editor().positionY;
    const int format = Editor().format;
    ASSERT_EQ(Editor().angle, 0.0f);
    const float nx = (format & 3) == 0 ? 3.0f : (format & 3) == 2 ? -3.0f : 0.0f;
    const float ny = ((format >> 2) & 3) == 0 ? 3.0f : ((format >> 2) & 3) == 2 ? -3.0f : 0.0f;
    auto before = Capture(grid_.Hwnd());

    Click(grid_.Hwnd(), static_cast<int>(x + nx), static_cast<int>(y + ny));
    ASSERT_TRUE(Open());
    ASSERT_EQ(Editor().tag, 0x100);
    auto during = Capture(grid_.Hwnd());
    ASSERT_TRUE(Editor().visible);
    // The text's own box, inside the editor's frame (from the paint just made).
    const int left = static_cast<int>(x + Editor().boxLeft) + 5;
    const int right = static_cast<int>(x + Editor().boxRight) - 5;
    const int top = static_cast<int>(y + Editor().boxTop) + 3;
    const int bottom = static_cast<int>(y + Editor().boxBottom) - 3;
    auto dark = [](std::uint32_t p) { return Near(p, 0x000000, 80); };
    auto red = [](std::uint32_t p) { return Near(p, 0xFF0000, 60); };
    auto navy = [](std::uint32_t p) { return Near(p, 0x000080, 60); };
    EXPECT_GT(before->Count(left, top, right, bottom, dark), 5);
    EXPECT_EQ(during->Count(left, top, right, bottom, dark), 0);
    EXPECT_GT(during->Count(left, top, right, bottom, red), 5);
    // The bar itself and the other cells are painted as before.
    const POINT bar = At(0, 0, 100, 50);
    EXPECT_GT(during->Count(bar.x - 40, bar.y - 2, bar.x + 40, bar.y + 3, navy), 40);
    for (const POINT p : {At(0, 1, 100, 50), At(1, 1, 100, 50), At(1, 0, 100, 50)})
        EXPECT_EQ(during->Count(p.x - 95, p.y - 50, p.x + 95, p.y + 50, dark),
                  before->Count(p.x - 95, p.y - 50, p.x + 95, p.y + 50, dark));
}

// ---- measuring ----

TEST_F(SketchCellTest, MeasureRebarSketchGivesTheWidthOfEverythingDrawn) {
    Show();
    ui::WindowDc dc(grid_.Hwnd());
    ASSERT_NE(dc.Get(), nullptr);
    ui::GdiPlusHelper graphics(dc.Get());
    const std::vector<SketchVertex> straight = Straight();
    float extent[4] = {};
    const int width = sys::MeasureRebarSketch(straight.data(), 2, &graphics, grid_.GetFont(0), extent);
    EXPECT_LE(extent[0], 20.0f);
    EXPECT_GE(extent[1], 180.0f);
    EXPECT_LT(extent[1] - extent[0], 200.0f);
    EXPECT_EQ(width, static_cast<int>(extent[1] - extent[0] + 0.5f));
    EXPECT_LT(extent[2], extent[3]); // the texts give the bar a height
    // The sinks measure alike.
    ui::InSketchDraw paint(&graphics, &grid_, 0);
    float paintExtent[4] = {};
    EXPECT_EQ(paint.Measure(straight.data(), 2, paintExtent), width);
    EXPECT_EQ(paintExtent[0], extent[0]);
    EXPECT_EQ(paintExtent[2], extent[2]);
    EXPECT_EQ(paint.GetDpi(), 96.0f);
    ui::InPickTextDraw pick = ui::InPickTextDraw::AtPoint(&grid_, 0, 0);
    EXPECT_EQ(pick.Measure(straight.data(), 2, nullptr), width);
    ui::SketchContext::Measure_Composite composite(&graphics);
    ui::InSketchDraw2 measuring(&grid_, &composite, nullptr, nullptr, 0, nullptr);
    float measuringExtent[4] = {};
    EXPECT_EQ(measuring.Measure(straight.data(), 2, measuringExtent), width); // a screen of 96 DPI
    EXPECT_EQ(measuringExtent[1], extent[1]);
    EXPECT_EQ(measuring.GetDpi(), 96.0f);

    // Nothing drawn measures 0, with the empty extent.
    EXPECT_EQ(sys::MeasureRebarSketch(straight.data(), 0, &graphics, grid_.GetFont(0), extent), 0);
    EXPECT_EQ(extent[0], FLT_MAX);
    EXPECT_EQ(extent[1], -FLT_MAX);
    EXPECT_EQ(extent[2], FLT_MAX);
    EXPECT_EQ(sys::MeasureRebarSketch(nullptr, 5, &graphics, grid_.GetFont(0), nullptr), 0);
}

TEST_F(SketchCellTest, SketchBoundsHoldTheBarAndItsTexts) {
    Show();
    const std::vector<SketchVertex> l = LWithHook();
    float box[4] = {};
    ui::SketchBounds(&grid_, l.data(), 3, 0, 0, box);
    EXPECT_LE(box[0], 20.0f - 5);  // the value text left of the vertical run
    EXPECT_LE(box[1], 20.0f);
    EXPECT_GE(box[2], 120.0f);
    EXPECT_GE(box[3], 80.0f);
    EXPECT_LT(box[2] - box[0], 200.0f);
    ui::SketchBounds(&grid_, l.data(), 0, 0, 0, box);
    EXPECT_EQ(box[0], FLT_MAX);
    EXPECT_EQ(box[3], -FLT_MAX);
}

TEST_F(SketchCellTest, MeasuringACellComputesTheBarLengthAndFormula) {
    Show();
    const float bends[7] = {0, 0, 0, 2, 0, 0, 0}; // 2d added per right-angle bend
    int total = 0;
    std::wstring formula;
    float extent[2] = {};
    const int width = grid_.MeasureSketchCell(0, 1, kColumnWidth, 20, bends, 0, &formula, &total, extent);
    // The U: 300 + 1500 + 300 and two right-angle bends of 2 x 20 each.
    EXPECT_EQ(total, 2100 + 80);
    std::wstring expected;
    const std::vector<SketchVertex> u = U();
    EXPECT_EQ(ui::SketchLength(u.data(), 4, 20, bends, &expected), total);
    EXPECT_EQ(formula, expected);
    EXPECT_GT(width, 150);
    EXPECT_EQ(width, static_cast<int>(std::max(extent[1] - extent[0], 0.0f) + 0.5f));

    // The accumulator adds up over cells, the text holds the last cell's formula; no text or
    // accumulator computes no length.
    std::wstring straightFormula;
    const std::vector<SketchVertex> straight = Straight();
    ui::SketchLength(straight.data(), 2, 20, nullptr, &straightFormula);
    grid_.MeasureSketchCell(0, 0, kColumnWidth, 20, nullptr, 0, &formula, &total, nullptr);
    EXPECT_EQ(total, 2180 + 3000);
    EXPECT_EQ(formula, straightFormula);
    EXPECT_EQ(grid_.MeasureSketchCell(0, 1, kColumnWidth, 20, bends, 0, nullptr, nullptr, nullptr), width);
}

// A short bar whose formula, in a large font, is wider than its sketch.
TEST_F(SketchCellTest, AFormulaWiderThanTheSketchGivesTheWidth) {
    model_.bars[{1, 2}] = {V(20, 50, 3000), V(30, 50)};
    const int big = grid_.AddFont(L"宋体", 40, 0);
    Show();
    std::wstring formula;
    const int sketchOnly = grid_.MeasureSketchCell(1, 2, kColumnWidth, 20, nullptr, big, nullptr, nullptr, nullptr);
    const int withFormula = grid_.MeasureSketchCell(1, 2, kColumnWidth, 20, nullptr, big, &formula, nullptr, nullptr);
    ASSERT_FALSE(formula.empty());
    ui::WindowDc dc(grid_.Hwnd());
    ui::GdiPlusHelper graphics(dc.Get());
    float w = 0;
    float h = 0;
    graphics.MeasureText(formula.c_str(), static_cast<int>(formula.size()), grid_.GetFont(big), &w, &h);
    ASSERT_GT(w, static_cast<float>(sketchOnly));
    EXPECT_EQ(withFormula, static_cast<int>(w + 0.5f));
    // Without a document nothing is measured.
    ui::DataGridView bare;
    EXPECT_EQ(bare.MeasureSketchCell(0, 0, 100, 20, nullptr, 0, &formula, nullptr, nullptr), 0);
}

// A model handing no array, a negative count or an oversized one draws at most what the
// drawer takes (the first 250 vertices) and leaves its own array as it was.
TEST_F(SketchCellTest, SinksTakeNoArrayNegativeCountsAndLongArraysCalmly) {
    Show();
    std::vector<SketchVertex> many(400, V(0, 0, 100));
    for (std::size_t i = 0; i < many.size(); ++i) {
        many[i].x = static_cast<float>(i % 7) * 10;
        many[i].y = static_cast<float>(i % 5) * 10;
        many[i].flags = i % 3 == 1 ? 1 : 0; // joints, whose places the drawer rewrites
    }
    const std::vector<SketchVertex> before = many;
    ui::WindowDc dc(grid_.Hwnd());
    ui::GdiPlusHelper graphics(dc.Get());
    ui::InSketchDraw paint(&graphics, &grid_, 0);
    ui::InPickTextDraw pick = ui::InPickTextDraw::ForTag(&grid_, 0x100);
    ui::SketchContext::Measure_Composite composite(&graphics);
    ui::InSketchDraw2 measure(&grid_, &composite, nullptr, nullptr, 0, nullptr);
    for (ui::SketchDraw* sink : std::initializer_list<ui::SketchDraw*>{&paint, &measure}) {
        sink->Draw(nullptr, 5, 0, 2, 0, 0, 0);
        sink->Draw(many.data(), -3, 0, 2, 0, 0, 0);
    }
    pick.Draw(nullptr, 5, 0, 2, 0, 0, 0);
    pick.Draw(many.data(), -3, 0, 2, 0, 0, 0);
    EXPECT_FALSE(pick.Found());
    EXPECT_EQ(composite.minX, FLT_MAX);
    for (ui::SketchDraw* sink : std::initializer_list<ui::SketchDraw*>{&paint, &measure, &pick})
        sink->Draw(many.data(), static_cast<int>(many.size()), 0, 2, 0, 0, 0);
    EXPECT_GE(composite.maxX, 60.0f);
    EXPECT_EQ(std::memcmp(many.data(), before.data(), many.size() * sizeof(SketchVertex)), 0);
}

// ---- fitting ----

float Spread(const std::vector<SketchVertex>& v, bool y) {
    float lo = FLT_MAX;
    float hi = -FLT_MAX;
    for (const SketchVertex& p : v) {
        const float c = y ? p.y : p.x;
        lo = std::min(lo, c);
        hi = std::max(hi, c);
    }
    return hi - lo;
}

TEST_F(SketchCellTest, FitSketchShrinksTheSpreadByTheExcessEveryGapInProportion) {
    Show();
    struct Case {
        const char* what;
        std::vector<SketchVertex> sketch;
        int overWidth;  // maxWidth = box width - this; none when 0
        int overHeight; // likewise
    };
    std::vector<SketchVertex> unordered = {V(100, 20, 500), V(20, 80, 700), V(180, 60, 400), V(60, 20)};
    const Case cases[] = {
        {"straight", Straight(), 100, 0},
        {"U", U(), 100, 0},
        {"vertices out of x order", unordered, 60, 0},
        {"L in both axes", LWithHook(), 30, 20},
    };
    for (const Case& c : cases) {
        std::vector<SketchVertex> v = c.sketch;
        const int n = static_cast<int>(v.size());
        float box[4];
        ui::SketchBounds(&grid_, v.data(), n, 0, 0, box);
        const int w = static_cast<int>(box[2] - box[0]);
        const int h = static_cast<int>(box[3] - box[1]);
        const float spreadX = Spread(v, false);
        const float spreadY = Spread(v, true);
        ui::FitSketch(&grid_, v.data(), n, c.overWidth != 0 ? w - c.overWidth : 0,
                      c.overHeight != 0 ? h - c.overHeight : 0);
        EXPECT_NEAR(Spread(v, false), spreadX - static_cast<float>(c.overWidth), 1e-3) << c.what;
        EXPECT_NEAR(Spread(v, true), spreadY - static_cast<float>(c.overHeight), 1e-3) << c.what;
        // Every gap in proportion: each vertex keeps its relative place in the spread.
        for (int i = 0; i < n; ++i) {
            const float minX = std::min_element(c.sketch.begin(), c.sketch.end(), [](const SketchVertex& a, const SketchVertex& b) {
                                   return a.x < b.x;
                               })->x;
            const float newMinX = std::min_element(v.begin(), v.end(), [](const SketchVertex& a, const SketchVertex& b) {
                                      return a.x < b.x;
                                  })->x;
            EXPECT_NEAR((v[static_cast<std::size_t>(i)].x - newMinX) / Spread(v, false),
                        (c.sketch[static_cast<std::size_t>(i)].x - minX) / spreadX, 1e-4)
                << c.what << " vertex " << i;
            // The record is packed: its fields are compared by value.
            const float y = v[static_cast<std::size_t>(i)].y;
            const float wasY = c.sketch[static_cast<std::size_t>(i)].y;
            if (c.overHeight == 0) {
                EXPECT_EQ(y, wasY);
            }
            const int value = v[static_cast<std::size_t>(i)].value;
            const int wasValue = c.sketch[static_cast<std::size_t>(i)].value;
            EXPECT_EQ(value, wasValue);
        }
    }
}

TEST_F(SketchCellTest, FitSketchLeavesWhatItCannotOrNeedNotShrink) {
    Show();
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::vector<SketchVertex> sketch;
        int maxWidth;
        int maxHeight;
    };
    const Case cases[] = {
        {"narrower than allowed", Straight(), 500, 0},
        {"no limits", U(), 0, 0},
        {"one vertex", {V(20, 50, 3000)}, 5, 5},
        {"all vertices on one x", {V(50, 10, 3000), V(50, 90)}, 1, 0},
        {"a coordinate that is no number", {V(20, 50, 3000), V(nan, 50), V(180, 50)}, 10, 0},
        {"an infinite coordinate", {V(20, 50, 3000), V(INFINITY, 50)}, 10, 10},
    };
    for (const Case& c : cases) {
        std::vector<SketchVertex> v = c.sketch;
        ui::FitSketch(&grid_, v.data(), static_cast<int>(v.size()), c.maxWidth, c.maxHeight);
        ASSERT_EQ(v.size(), c.sketch.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(std::memcmp(&v[i], &c.sketch[i], sizeof(SketchVertex)), 0) << c.what << " vertex " << i;
    }
    ui::FitSketch(&grid_, nullptr, 4, 10, 10); // nothing to do, nothing read
}

} // namespace
