// The outline and bar-dot shapes on the canvas: what they draw, their texts typed in place,
// a dot's drag onto the bar line, the double click on a circular section, and the notation a
// stirrup is saved with when an annotation labels it.
#include <cmath>
#include <cwchar>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

using sys::Point2d;

// What a shape drew: fills with their colour and radius, texts with their tag, colour,
// place and height, open paths with their colour.
class Recorder final : public sys::QuickDraw::IRender {
public:
    std::intptr_t Command(int code, void*) override { return code == 100 ? 1 : 0; }
    // The transforms are dropped, so each place recorded below is the one the shape passed in,
    // before whatever matrix it pushed. A shape that drew in local coordinates under Translate
    // would fail the position checks.
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    // Colour and text key are kept as state, as a real renderer would hold them, and copied into
    // each record. A shape therefore has to set them before the draw call they belong to, and a
    // value it doesn't set again carries over to the next call.
    void SetColor(int c) override { colour = c; }
    void SetItem(const void*) override {}
    void DrawLine(const Point2d& a, const Point2d& b) override { lines.push_back({colour, a, b}); }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override { ++polylines; }
    // A closed or longer polyline falls through without a trace; only strokes of two points, such
    // as the arms of an edge mark, end up in paths.
    void DrawPolyline(const Point2d* p, int n, double width, bool) override {
        if (n == 2) paths.push_back({colour, p[0], p[1], width});
    }
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override {}
    void DrawArc(const Point2d&, double, double, double, double) override {}
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d& c, double r) override { fills.push_back({colour, c, r}); }
    void SetTextKey(std::uint64_t t) override { tag = t; }
    // The text is taken by its length, not up to a terminator, so a shape may pass part of a
    // longer buffer.
    IRender* DrawText(const wchar_t* text, int length, const Point2d& at, double height, double, int alignment,
                      double) override {
        texts.push_back({std::wstring(text, length), tag, colour, at, height, alignment});
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double, double) override {
        return this;
    }
    // Every text measures 0 wide, so a place that a shape derives from a text's width comes out as
    // if the text were empty.
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    struct Line {
        int colour;
        Point2d a, b;
    };
    struct Path {
        int colour;
        Point2d a, b;
        double width;
    };
    struct Fill {
        int colour;
        Point2d centre;
        double radius;
    };
    struct Text {
        std::wstring text;
        std::intptr_t tag;
        int colour;
        Point2d at;
        double height;
        int alignment;
    };
    int colour = 0;
    std::intptr_t tag = 0;
    int polylines = 0;
    std::vector<Line> lines;
    std::vector<Path> paths;
    std::vector<Fill> fills;
    std::vector<Text> texts;
};

// The offset of 40 builds the bar line that the drag, drawing and stretch tests rely on. A 600 x
// 400 rectangle at the origin gets one from (40, 40) to (560, 360).
std::unique_ptr<BianKuang_Base> Outline(std::initializer_list<sys::PolyVertex> vertices) {
    const std::vector<sys::PolyVertex> v(vertices);
    auto outline = std::make_unique<BianKuang_Base>(v.data(), static_cast<int>(v.size()));
    outline->OffsetEdges(40);
    return outline;
}

// The grade is fixed at 3, the letter C in a notation, so the text test can tell that typing a
// diameter leaves the grade alone.
std::unique_ptr<DianJin_Base> Dot(double x, double y, int diameter = 25) {
    return std::make_unique<DianJin_Base>(static_cast<float>(x), static_cast<float>(y), true,
                                          sys::GradeDiameter(3, diameter));
}

// A 600 x 400 section at the origin; its bar line runs 40 inside, corners at (40, 40) ..
void LoadRectangle(DaYang_Quick& canvas, DaYang& drawing) {
    drawing.AddItem(Outline({{0, 0}, {600, 0}, {600, 400}, {0, 400}}));
    LoadDaYangShapes(canvas, &drawing);
}

// The double-click test takes element 0 as the dot added first, so it depends on the canvas
// handing the dots over in the order they were loaded.
std::vector<DianJin_TuY*> OutlineBarDotShapesDots(const DaYang_Quick& canvas) {
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    return dots;
}

// The record made by Dot dies at the end of its statement, so the shape must not keep a pointer to
// it. ownerDrawing is set by hand because this path skips LoadDaYangShapes; a dot moved with a
// null canvas argument still has to find the outline. Adding the shape leaves no undo step, which
// is why the text test can expect exactly one after its edit.
DianJin_TuY* AddDotShape(DaYang_Quick& canvas, double x, double y, int diameter = 16) {
    auto* dot = new DianJin_TuY(*Dot(x, y, diameter));
    dot->ownerDrawing = &canvas;
    canvas.AddShape(dot);
    return dot;
}

// Comparing the formatted text checks grade, diameter, spacing and normal spacing in one go: C8 at
// 100 with a normal spacing of 4 reads C8@100/4. The buffer starts zeroed and is read up to its
// first null.
std::wstring Notation(const sys::RebarAltDenseSpacingSpec& n) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    n.Format(text, true);
    return text;
}

// The diameter before is whole, the one after a float, because a bar can end up with a half
// millimetre. Halves are exact in binary, so the results can be compared with plain equality.
struct DiameterCase {
    int before;
    const wchar_t* typed;
    float after;
};

// The leading number is cut to its whole millimetres, and a fraction clearly above the half adds
// exactly 0.5: 20.4 gives 20, 20.6 gives 20.5 and 22.7 gives 22.5. Zero, negative and too large
// numbers leave the old diameter, so 0.6 fails on its whole part of 0.
TEST(BarDotText, ANewWholeMillimetreSetsTheDiameterAndTheHalfOnlyAboveIt) {
    const DiameterCase cases[] = {
        {16, L"20.4", 20}, {16, L"20.6", 20.5f}, {16, L"20", 20},  {16, L"16.5", 16},
        {16, L"-20", 16},  {16, L"200", 16},     {12, L"32.0004", 32}, {16, L"", 16},
        {16, L"0.6", 16},  {16, L"x", 16},
        // The number the text begins with: letters after it are not read.
        {16, L"25mm", 25}, {16, L" 22.7x", 22.5f}, {16, L"1e1", 10},
        // The record keeps the whole millimetres in 7 bits: 128 would come back as 0, a bar
        // without a diameter whose dot shows no number to type over again.
        {16, L"127.6", 127.5f}, {16, L"128", 16},
    };
    // Each case gets its own canvas, so the single undo step counted at the end belongs to that
    // one edit.
    for (const DiameterCase& c : cases) {
        DaYang_Quick canvas;
        DianJin_TuY* dot = AddDotShape(canvas, 0, 0, c.before);
        const std::wstring typed = c.typed;
        dot->SetText(1, typed.c_str(), static_cast<unsigned>(typed.size()), &canvas);
        EXPECT_EQ(dot->Spec().Diameter(), c.after) << c.typed;
        EXPECT_EQ(dot->Spec().grade, 3) << "the grade stays";
        EXPECT_EQ(canvas.undoStack.Size(), 1u) << "one step, even when nothing changed";
    }
    DaYang_Quick canvas;
    DianJin_TuY* dot = AddDotShape(canvas, 0, 0, 16);
    dot->SetText(1, L"25", 2, &canvas);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(dot->Diameter(), 16);
    // The undo has put 16 back, so a 25 taken through the wrong field would show here. The null
    // canvas means there is no drawing to record a step in.
    dot->SetText(2, L"25", 2, nullptr);
    EXPECT_EQ(dot->Diameter(), 16) << "only field 1";
}

TEST(BarDotDrawing, ADiscByStubLevelWithItsDiameterAsField1SmallerInShapedNodes) {
    DaYang_Quick canvas;
    DianJin_TuY* dot = AddDotShape(canvas, 100, 200, 16);
    Recorder high;
    dot->Draw(&high, false);
    ASSERT_EQ(high.fills.size(), 1u);
    EXPECT_EQ(high.fills[0].colour, 0xEE82EE);
    EXPECT_EQ(high.fills[0].radius, 12);
    ASSERT_EQ(high.texts.size(), 1u);
    EXPECT_EQ(high.texts[0].text, L"16");
    EXPECT_EQ(high.texts[0].tag, 1);
    EXPECT_EQ(high.texts[0].colour, 0xFFFFFF);
    EXPECT_EQ(high.texts[0].height, 22);
    // The number sits 2.2 to the right of the dot's centre at x = 100, a tenth of its height of
    // 22.
    EXPECT_NEAR(high.texts[0].at.x, 102.2, 1e-9);
    EXPECT_EQ(high.texts[0].alignment, 5);

    // Both the stub level and the drawing mode change before the second draw. The colour answers
    // to the first; the disc going from 12 to 8 and the text from 22 to 14 answer to the second.
    dot->SetHighStub(false);
    canvas.mode = kShapedNodeDetail;
    Recorder low;
    dot->Draw(&low, false);
    EXPECT_EQ(low.fills[0].colour, 0x9ACD32);
    EXPECT_EQ(low.fills[0].radius, 8);
    EXPECT_EQ(low.texts[0].height, 14);
}

TEST(BarDotDrag, ADotLandsOnANearBarLineCornerUnlessAnotherDotHoldsIt) {
    DaYang drawing;
    DaYang_Quick canvas;
    LoadRectangle(canvas, drawing);
    DianJin_TuY* dot = AddDotShape(canvas, 300, 200);
    ASSERT_TRUE(dot->IsDraggable());
    // Dropped 10 from the corner (40, 40): onto the corner.
    canvas.BeginRecord();
    // 300 - 250 = 50 and 200 - 160 = 40, so the drop is at (50, 40). The move runs inside an open
    // record, and the one Undo that follows must take back the snap together with the move, to
    // (300, 200) and not to (50, 40).
    dot->TransformBy(sys::Matrix44::Translation(-250, -160, 0), &canvas);
    canvas.EndRecord();
    EXPECT_EQ(dot->Position(), Point2d(40, 40));
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(dot->Position(), Point2d(300, 200));
    // Dropped 8 inside the bottom bar line: onto its foot.
    dot->TransformBy(sys::Matrix44::Translation(0, -152, 0), nullptr);
    // The drop was at y = 200 - 152 = 48 and the line is at y = 40. The snap works with a null
    // canvas argument too, so the outline is not looked up through that argument.
    EXPECT_EQ(dot->Position(), Point2d(300, 40));
    // Another dot at the corner keeps this one where it was dropped.
    AddDotShape(canvas, 40, 40);
    // Translations are relative, so the dot is put back to (300, 200) before each drop to keep the
    // sums simple.
    dot->SetPosition({300, 200});
    dot->TransformBy(sys::Matrix44::Translation(-250, -160, 0), nullptr);
    EXPECT_EQ(dot->Position(), Point2d(50, 40)) << "still snapped onto the line, not the corner";
    dot->SetPosition({300, 200});
    dot->TransformBy(sys::Matrix44::Translation(-255, -156, 0), nullptr);
    // 300 - 255 = 45 and 200 - 156 = 44, which is 5 and 4 away from the two bar lines. Both are
    // nearer than the 8 that snapped above, yet the dot stays off both lines.
    EXPECT_EQ(dot->Position(), Point2d(45, 44)) << "the snapped place is held by the other dot";
    // Shaped-node bars are placed freely; without an outline the dot keeps the moved place.
    canvas.mode = kShapedNodeDetail;
    dot->SetPosition({300, 200});
    dot->TransformBy(sys::Matrix44::Translation(0, -152, 0), nullptr);
    // The same drop that landed on y = 40 in the default mode now stays at 48.
    EXPECT_EQ(dot->Position(), Point2d(300, 48));
    DaYang_Quick empty;
    DianJin_TuY* alone = AddDotShape(empty, 300, 200);
    alone->TransformBy(sys::Matrix44::Translation(0, -152, 0), &empty);
    EXPECT_EQ(alone->Position(), Point2d(300, 48));
}

TEST(OutlineNotation, TheAnchoredNodeTitleShowsTheNormalSpacingInBracketsAndTakesItBack) {
    DaYang drawing;
    DaYang_Quick canvas;
    // The mode is set before the drawing is loaded and decides whether the outline writes a title
    // at all; the end of this test switches it to see the title go.
    canvas.mode = kAnchoredShapedNodeDetail;
    LoadRectangle(canvas, drawing);
    BianKuang_TuY* outline = canvas.FirstOutline();
    ASSERT_NE(outline, nullptr);
    // The notation belongs to the canvas, not to the outline, so the edit is read back from
    // stirrupSpec. The number in brackets becomes the normal spacing: the title writes it as (4),
    // the formatted notation as /4.
    outline->SetText(1, L"C8@100(4)", 9, &canvas);
    EXPECT_EQ(canvas.stirrupSpec.Spacing(), 100);
    EXPECT_EQ(canvas.stirrupSpec.NormalSpacing(), 4);
    EXPECT_EQ(Notation(canvas.stirrupSpec), L"C8@100/4");
    Recorder r;
    outline->Draw(&r, false);
    // Two texts come out: a caption under key 0 and the notation under key 1. Key 1 is the field
    // that SetText takes, so what the user types over is the notation without its caption.
    ASSERT_EQ(r.texts.size(), 2u);
    EXPECT_EQ(r.texts[0].text, L"箍筋:");
    EXPECT_EQ(r.texts[0].tag, 0);
    EXPECT_EQ(r.texts[0].alignment, 2);
    EXPECT_EQ(r.texts[1].text, L"C8@100(4)");
    EXPECT_EQ(r.texts[1].tag, 1);
    EXPECT_EQ(r.texts[1].colour, 0xFF0000);
    // The title stands 100 above the top edge, which is at y = 400.
    EXPECT_EQ(r.texts[1].at, Point2d(500, 500));
    EXPECT_EQ(r.texts[1].height, 100);

    const sys::RebarAltDenseSpacingSpec before = canvas.stirrupSpec;
    // Counted after the accepted edit, so the 4 steps added below are the three refused texts and
    // the one sent to field 2.
    const std::size_t steps = canvas.undoStack.Size();
    for (const wchar_t* bad : {L"C8", L"word", L"@100"}) {
        outline->SetText(1, bad, static_cast<unsigned>(std::wcslen(bad)), &canvas);
        EXPECT_EQ(Notation(canvas.stirrupSpec), Notation(before)) << bad;
    }
    outline->SetText(2, L"C10@150", 7, &canvas);
    EXPECT_EQ(Notation(canvas.stirrupSpec), Notation(before)) << "only field 1";
    EXPECT_EQ(canvas.undoStack.Size(), steps + 4) << "a step each, whatever the text";
    // The spacing is taken even though the bracket is refused. With a null canvas the notation
    // still changes, so the outline reaches the canvas it was loaded into by itself.
    outline->SetText(1, L"C10@150(-5)", 11, nullptr);
    EXPECT_EQ(Notation(canvas.stirrupSpec), L"C10@150") << "a negative bracket keeps the own spacing";
    // A bracket without a whole notation before it gives the held notation its normal
    // spacing: C10@150 with (6) is C10@150/6, then with (8) C10@150/8.
    struct Case {
        const wchar_t* typed;
        const wchar_t* after;
    };
    // The cases build on each other and must stay in this order. C8(8) has no spacing and so is no
    // whole notation: its C8 is ignored and only the 8 in brackets is used. (-2) changes nothing
    // and leaves the 8 of the case before.
    for (const Case c : {Case{L"(6)", L"C10@150/6"}, Case{L"C8(8)", L"C10@150/8"}, Case{L"(-2)", L"C10@150/8"}}) {
        outline->SetText(1, c.typed, static_cast<unsigned>(std::wcslen(c.typed)), nullptr);
        EXPECT_EQ(Notation(canvas.stirrupSpec), c.after) << c.typed;
    }
    // Column details write no title.
    canvas.mode = kColumnDetail;
    Recorder column;
    outline->Draw(&column, false);
    EXPECT_TRUE(column.texts.empty());
}

TEST(OutlineDrawing, TheBarLineInsideAndACrossOnEveryMarkedEdgeOfAShapedNode) {
    DaYang drawing;
    DaYang_Quick canvas;
    LoadRectangle(canvas, drawing);
    BianKuang_TuY* outline = canvas.FirstOutline();
    Recorder r;
    outline->Draw(&r, false);
    // The section is drawn as one polyline and its bar line as four separate lines, one for each
    // side.
    EXPECT_EQ(r.polylines, 1);
    ASSERT_EQ(r.lines.size(), 4u);
    for (const Recorder::Line& line : r.lines)
        EXPECT_EQ(line.colour, 0x0C3232);
    EXPECT_TRUE(r.paths.empty()) << "no marks outside shaped-node drawings";
    // A mark is stored on the vertex where its edge starts, so vertex 1 marks the edge from vertex
    // 1 to vertex 2.
    outline->Vertex(1).sideMark = 1; // the right side, (600, 0) to (600, 400)
    canvas.mode = kShapedNodeDetail;
    Recorder marked;
    outline->Draw(&marked, false);
    ASSERT_EQ(marked.paths.size(), 2u);
    EXPECT_EQ(marked.paths[0].colour, 0xF08650);
    EXPECT_EQ(marked.paths[0].width, 2);
    // The cross is centred on the middle of the edge, (600, 200), with arms reaching 5 each way in
    // x and y: one stroke from (605, 195) to (595, 205), the other starting at (605, 205).
    EXPECT_EQ(marked.paths[0].a, Point2d(605, 195));
    EXPECT_EQ(marked.paths[0].b, Point2d(595, 205));
    EXPECT_EQ(marked.paths[1].a, Point2d(605, 205));
}

TEST(OutlineDoubleClick, ACircularSectionTurnsItsRingHalfAStepInOneUndoStep) {
    DaYang drawing;
    // A bulge is the tangent of a quarter of the arc's angle, so 1 stands for a half circle. Two
    // such vertices at (0, -300) and (0, 300) close a circle of radius 300 around the origin.
    drawing.AddItem(Outline({sys::PolyVertex(Point2d(0, -300), 1), sys::PolyVertex(Point2d(0, 300), 1)}));
    const double kPi = 3.141592653589793;
    for (int i = 0; i < 4; ++i)
        drawing.AddItem(Dot(260 * std::cos(i * kPi / 2), 260 * std::sin(i * kPi / 2)));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    BianKuang_TuY* circle = canvas.FirstOutline();
    ASSERT_TRUE(circle->IsCircle());
    const std::size_t steps = canvas.undoStack.Size();
    ASSERT_TRUE(circle->OnDoubleClick({100, 0}, &canvas));
    // All four dots move, but one Undo has to bring the whole ring back.
    EXPECT_EQ(canvas.undoStack.Size(), steps + 1);
    // Half of a 90 degree step is 45 degrees, so the dot at (260, 0) goes to about (183.85,
    // 183.85). The dots are collected again after each change instead of keeping pointers across
    // the undo.
    const Point2d turned = OutlineBarDotShapesDots(canvas)[0]->Position();
    EXPECT_NEAR(turned.x, 260 * std::cos(kPi / 4), 1e-6);
    EXPECT_NEAR(turned.y, 260 * std::sin(kPi / 4), 1e-6);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_NEAR(OutlineBarDotShapesDots(canvas)[0]->Position().x, 260, 1e-6);
    EXPECT_NEAR(OutlineBarDotShapesDots(canvas)[0]->Position().y, 0, 1e-6);

    DaYang square;
    DaYang_Quick other;
    LoadRectangle(other, square);
    // Unlike SetText, which leaves a step even for a refused text, a double click that does
    // nothing must leave none.
    const std::size_t none = other.undoStack.Size();
    EXPECT_FALSE(other.FirstOutline()->OnDoubleClick({100, 0}, &other));
    EXPECT_EQ(other.undoStack.Size(), none);
}

TEST(OutlineStretch, TheFarSideMovesWithTheBarLine40InsideIt) {
    BianKuang_TuY outline(*Outline({{0, 0}, {500, 0}, {500, 400}, {0, 400}}));
    // The bar line's right side at x = 460 lies short of the limit of 500, so comparing it with
    // 500 as it stands would leave it behind. It has to go from 460 to 560 while the edge goes
    // from 500 to 600.
    outline.StretchPlusX(500, 100);
    EXPECT_EQ(outline.Vertex(0).vertex.point.x, 0);
    EXPECT_EQ(outline.Vertex(1).vertex.point.x, 600);
    EXPECT_EQ(outline.Vertex(2).vertex.point.x, 600);
    // The bar line's right side (x = 460, 40 inside) moves; its left side does not.
    int moved = 0;
    for (const auto& edge : outline.Edges())
        for (const Point2d& end : {edge->Start(), edge->End()}) {
            EXPECT_TRUE(end.x == 40 || end.x == 560) << end.x;
            moved += end.x == 560 ? 1 : 0;
        }
    // Without this an outline that had lost its bar line would pass, since the loop above would
    // have nothing to check.
    EXPECT_GT(moved, 0);
    // The mirrored case: the side at y = 0 moves down by 50 and the one at 400 stays.
    outline.StretchMinusY(0, 50);
    EXPECT_EQ(outline.Vertex(0).vertex.point.y, -50);
    EXPECT_EQ(outline.Vertex(3).vertex.point.y, 400);

    // Within 1 before c a vertex still moves.
    BianKuang_TuY edges;
    // With a limit of 500 the vertex at 499.5 is above 499 and moves; the one at 498 is below it
    // and stays.
    edges.Vertices() = {OutlineVertex{sys::PolyVertex(499.5, 0), 0}, OutlineVertex{sys::PolyVertex(498, 0), 0}};
    edges.StretchPlusX(500, 10);
    EXPECT_EQ(edges.Vertex(0).vertex.point.x, 509.5);
    EXPECT_EQ(edges.Vertex(1).vertex.point.x, 498);
}

TEST(StirrupNotation, AnAnnotationTouchingTheBandDecidesTheSavedNotation) {
    DaYang_Quick canvas;
    // The canvas notation differs from the hoop's own so that falling back to the wrong one would
    // show; no check below expects C8@200.
    canvas.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
    // The path is the centre line of a 400 x 300 hoop, closed by repeating the first point. The
    // band the user sees runs 16 outside it, at y = -16 and y = 316 for the two long legs.
    const sys::PolyVertex path[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}};
    auto* hoop =
        new GuJin_TuY(GuJin_Base(path, 5, sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"), 3, 3, nullptr));
    hoop->ownerDrawing = &canvas;
    canvas.AddShape(hoop);
    // The end is the point that touches the stirrup; the anchor is kept 300 away in both
    // directions so that only the end can decide.
    const auto annotate = [&](const Point2d& end, const wchar_t* text) {
        BiaoZhu_Base record;
        record.SetVertices({end});
        record.SetAnchor(end + Point2d(300, 300));
        record.SetText(text);
        auto* a = new YinXianBZ_TuY(record);
        a->ownerDrawing = &canvas;
        canvas.AddShape(a);
        return a;
    };
    EXPECT_EQ(Notation(hoop->EffectiveNotation(&canvas)), L"C10@100") << "its own, with no annotation";
    annotate({200, -16}, L"see note"); // on the band, but no notation: the next one decides
    annotate({200, 0}, L"C12@150");    // on the centre line, 16 inside the band the user sees
    annotate({200, 316}, L"C14@100");  // on the band of the top leg
    // Neither earlier annotation may win: the first touches the band but can't be read as a
    // notation, the second can be read but misses the band.
    EXPECT_EQ(Notation(hoop->EffectiveNotation(&canvas)), L"C14@100");
    EXPECT_EQ(Notation(hoop->EffectiveNotation(nullptr)), L"C10@100") << "no scan without a canvas";

    DaYang_Quick counted;
    // This stirrup has no notation of its own, so whatever is read below must come from the
    // annotation at (-16, 150), on the band of its left leg.
    auto* tie = new GuJin_TuY(GuJin_Base(path, 5, {}, 3, 3, nullptr));
    tie->ownerDrawing = &counted;
    counted.AddShape(tie);
    BiaoZhu_Base record;
    record.SetVertices({{-16, 150}});
    record.SetAnchor({-300, 150});
    record.SetText(L"4C8");
    auto* a = new YinXianBZ_TuY(record);
    a->ownerDrawing = &counted;
    counted.AddShape(a);
    // 4C8 gives a bar count and no spacing. The 4 is stored in both spacing fields, so code that
    // reads a saved spacing can meet a count there.
    const sys::RebarAltDenseSpacingSpec read = tie->EffectiveNotation(&counted);
    EXPECT_EQ(read.Spec().DiameterInt(), 8);
    EXPECT_EQ(read.Spacing(), 4) << "the count as the spacing";
    EXPECT_EQ(read.NormalSpacing(), 4);

    // The detail file keeps the annotation's notation.
    DaYang saved;
    // Saving writes the effective notation, so the hoop's own C10@100 does not reach the saved
    // record.
    SaveShapesToDaYang(canvas, &saved, false);
    std::vector<GuJin_Base*> stirrups;
    saved.GetStirrups(stirrups);
    ASSERT_EQ(stirrups.size(), 1u);
    EXPECT_EQ(Notation(stirrups[0]->GetSpec()), L"C14@100");
}

} // namespace
} // namespace pellimor
