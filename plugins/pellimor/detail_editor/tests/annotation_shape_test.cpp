// The leader annotation shape without a window: how it draws its leaders and text and
// measures its text box, its grips, what dragging them does to its leaders and to the
// stirrups they touch, which texts it takes in place, and what deleting one does.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/biao_zhu_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/detail_editor/bar_edit_commands.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

using sys::Point2d;

// Drives the annotation shape on a bare DaYang_Quick canvas, with two test doubles in place of a
// window. Recorder acts as the renderer: it stores the lines, filled circles and texts that Draw
// sends and measures 20 per character, so text boxes can be worked out by hand. Grips keeps what
// GetGrips adds. AddAnnotation and AddHoop put shapes on the canvas; the tests then drag grips,
// type text or remove items and read back the shapes, their links and the undo stack. Where the
// measured box matters a Draw must come first, since a loaded annotation has no width before it.
class Recorder final : public sys::QuickDraw::IRender {
public:
    std::intptr_t Command(int, void*) override { return 1; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int c) override { colour = c; }
    void SetItem(const void*) override {}
    void DrawLine(const Point2d& a, const Point2d& b) override { lines.push_back({a, b}); }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const Point2d*, int, double, bool) override {}
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override {}
    void DrawArc(const Point2d&, double, double, double, double) override {}
    void DrawCircle(const Point2d&, double) override {}
    // A filled circle is kept in a Line: its centre in a, its radius as b.x.
    void FillCircle(const Point2d& c, double r) override { dots.push_back({c, {r, 0}}); }
    void SetTextKey(std::uint64_t t) override { tag = t; }
    IRender* DrawText(const wchar_t* text, int length, const Point2d& at, double height, double,
                      int alignment, double) override {
        // Colour and text key are set by earlier calls, so a text is stored with the values in
        // force at the moment it is drawn.
        texts.push_back({std::wstring(text, length), at, height, alignment, tag, colour});
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double,
                       double) override {
        return this;
    }
    // 20 per character at height 30.
    double MeasureText(const wchar_t* text, double, double) override { return 20.0 * std::wcslen(text); }

    struct Line {
        Point2d a, b;
    };
    struct Text {
        std::wstring text;
        Point2d at;
        double height;
        int alignment;
        std::intptr_t tag;
        int colour;
    };
    int colour = 0;
    std::intptr_t tag = 0;
    std::vector<Line> lines, dots;
    std::vector<Text> texts;
};

// SetKind stays in force for the Add calls after it, so an Added takes the kind current at that
// moment, starting from 0. The data pointer is read back as the grip's number, the reverse of Grip
// below.
class Grips final : public sys::QuickDraw::IGripList {
public:
    sys::QuickDraw::Grip* Add(const Point2d& p, void* data, bool lineOnly) override {
        added.push_back({p, static_cast<int>(reinterpret_cast<std::intptr_t>(data)), kind, lineOnly});
        return nullptr;
    }
    void SetKind(int k) override { kind = k; }
    struct Added {
        Point2d at;
        int number, kind;
        bool lineOnly;
    };
    int kind = 0;
    std::vector<Added> added;
};

// Packs a grip number into the pointer argument of MoveGrip; the pointer's value is the number
// itself and points at nothing.
void* Grip(int n) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(n));
}

// Fills a record first and makes the shape from it, as for a loaded drawing, so TextWidth stays 0
// until a Draw. The text has 6 characters, which Recorder measures as 120. The tests borrow the
// returned pointer and never delete it.
YinXianBZ_TuY* AddAnnotation(DaYang_Quick& canvas, std::vector<Point2d> ends, const Point2d& anchor) {
    BiaoZhu_Base record;
    record.SetVertices(ends);
    record.SetAnchor(anchor);
    record.SetText(L"C8@100"); // as a record read from a file holds it
    auto* annotation = new YinXianBZ_TuY(record);
    annotation->ownerDrawing = &canvas;
    canvas.AddShape(annotation);
    return annotation;
}

// A closed 400 x 300 rectangle: the fifth vertex repeats the first. The tests touch it with leader
// ends 16 outside a leg, such as (416, 150) beside x = 400 or (200, -16) below y = 0, because
// contact goes by the drawn band and not by the path line alone. Adding it leaves no undo step, so
// the step counts below start from 0.
GuJin_TuY* AddHoop(DaYang_Quick& canvas) {
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}};
    auto* hoop =
        new GuJin_TuY(GuJin_Base(v, 5, sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"), 3, 3, nullptr));
    hoop->ownerDrawing = &canvas;
    canvas.AddShape(hoop);
    return hoop;
}

// With the anchor at (500, 200) and a measured size of 120 x 30 the text box spans x 440 to 560
// and y 185 to 215. The end (510, 205) lies inside it and (0, -100) outside, so one annotation
// covers both a leader that is drawn and one whose line is left out.
TEST(AnnotationShape, ItDrawsADotPerLeaderEndALineToItsTextBoxAndTheTextAsField1) {
    DaYang_Quick canvas;
    YinXianBZ_TuY& a = *AddAnnotation(canvas, {{0, -100}, {510, 205}}, {500, 200});
    EXPECT_EQ(a.TextWidth(), 0) << "a loaded annotation is measured at its first paint";
    Grips before;
    a.GetGrips(&before);
    EXPECT_EQ(before.added.at(0).at, Point2d(500, 200)) << "grip 1 on the anchor until then";
    Recorder r;
    a.Draw(&r, false);
    EXPECT_EQ(a.TextWidth(), 120); // six characters
    EXPECT_EQ(a.TextHeight(), 30);
    // Both ends get a dot, the one inside the text box too; just its line is missing.
    ASSERT_EQ(r.dots.size(), 2u);
    EXPECT_EQ(r.dots[0].a, Point2d(0, -100));
    EXPECT_EQ(r.dots[0].b.x, 8);
    ASSERT_EQ(r.lines.size(), 1u) << "the end inside the text box draws no line";
    EXPECT_EQ(r.lines[0].a, Point2d(0, -100));
    // The line from (0, -100) to the centre (500, 200) meets the box's bottom y = 185 first.
    EXPECT_NEAR(r.lines[0].b.x, 475, 1e-9);
    // The line rises 300 over 500 in x, so 0.6 per unit: y = 185 is reached at 285 / 0.6 = 475.
    // That is between 440 and 560, so the bottom side is hit and not the left one.
    EXPECT_NEAR(r.lines[0].b.y, 185, 1e-9);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].at, Point2d(500, 200));
    EXPECT_EQ(r.texts[0].height, 30);
    EXPECT_EQ(r.texts[0].alignment, 5);
    EXPECT_EQ(r.texts[0].tag, 1);
    EXPECT_EQ(r.texts[0].colour, 0xF5DEB3);

    Grips grips;
    a.GetGrips(&grips);
    ASSERT_EQ(grips.added.size(), 4u);
    // Grip 1 is the middle of the box's left side: 500 - 120 / 2 = 440. Grip 2 moves the text, and
    // the leader ends follow from number 3 on, so vertex i has grip i + 3.
    EXPECT_EQ(grips.added[0].at, Point2d(440, 200));
    EXPECT_EQ(grips.added[0].kind, 1);
    EXPECT_EQ(grips.added[1].number, 2);
    EXPECT_EQ(grips.added[1].kind, 0);
    EXPECT_EQ(grips.added[3].number, 4);
    EXPECT_EQ(grips.added[3].at, Point2d(510, 205));
    for (const Grips::Added& g : grips.added)
        EXPECT_FALSE(g.lineOnly);
    EXPECT_EQ(YinXianBZ_TuY().TextWidth(), 100) << "a new annotation's box is 100 x 30";
}

// Grip 1 pulls out a new leader, grip 2 moves the text, and grip 4 is the end of the second
// leader, which exists only once the first drag has made it. The drags build on each other, so
// their order matters.
TEST(AnnotationShape, ANewLeaderTakesAStirrupAndOneDraggedOntoTheTextGoes) {
    DaYang_Quick canvas;
    GuJin_TuY& hoop = *AddHoop(canvas);
    YinXianBZ_TuY& a = *AddAnnotation(canvas, {{700, 500}}, {600, 500});
    Recorder r;
    // Without this Draw the width would still be 0 and grip 1 would sit on the anchor, so the same
    // drag would end at (476, 150), away from the leg.
    a.Draw(&r, false); // 120 x 30 about (600, 500)
    // Grip 1 sits at (540, 500); dropped on the band of the hoop's right leg at (416, 150).
    a.MoveGrip(Grip(1), {-124, -350}, nullptr, 0, &canvas);
    ASSERT_EQ(a.Vertices().size(), 2u);
    EXPECT_EQ(a.Vertices()[1], Point2d(416, 150));
    EXPECT_EQ(hoop.linkedAnnotation, &a);
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    // The text moves: links stay.
    a.MoveGrip(Grip(2), {0, 100}, nullptr, 0, &canvas);
    EXPECT_EQ(a.Anchor(), Point2d(600, 600));
    EXPECT_EQ(hoop.linkedAnnotation, &a);
    // The new leader's end dragged into the text box: the leader goes, and the link.
    a.MoveGrip(Grip(4), {174, 445}, nullptr, 0, &canvas);
    // (416, 150) + (174, 445) = (590, 595), inside the moved box of x 540 to 660 and y 585 to 615.
    EXPECT_EQ(a.Vertices().size(), 1u);
    EXPECT_EQ(hoop.linkedAnnotation, nullptr);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(a.Vertices().size(), 2u) << "one undo step";
    // A preview drag (no canvas) keeps an end that lies in the box.
    YinXianBZ_TuY preview = a;
    // Undo has put the second end back, so the copy can repeat the very drag that removed the
    // leader on the canvas.
    preview.MoveGrip(Grip(4), {174, 445}, nullptr, 0, nullptr);
    EXPECT_EQ(preview.Vertices().size(), 2u);
    const std::size_t steps = canvas.undoStack.Size();
    a.MoveGrip(Grip(9), {1, 1}, nullptr, 0, &canvas);
    EXPECT_EQ(canvas.undoStack.Size(), steps) << "no such grip: no step";
}

// The symbol form puts one other character in place of the grade letter, so the length stays: 6
// for the spacing notation, 3 for the count notation. In the second the replaced letter stands
// after the count, at index 1.
TEST(AnnotationShape, ANotationTypedInPlaceIsStoredInTheSymbolFormAndAWordChangesNothing) {
    DaYang_Quick canvas;
    YinXianBZ_TuY& a = *AddAnnotation(canvas, {{0, 0}}, {100, 100});
    a.SetText(1, L"C8@150", 6, &canvas);
    const std::wstring spacing = a.Text();
    EXPECT_NE(spacing[0], L'C');
    EXPECT_EQ(spacing.substr(1), L"8@150");
    a.SetText(1, L"word", 4, &canvas);
    EXPECT_EQ(a.Text(), spacing);
    a.SetText(1, L"4C8", 3, &canvas);
    EXPECT_EQ(a.Text().front(), L'4');
    EXPECT_EQ(a.Text().size(), 3u);
    EXPECT_NE(a.Text()[1], L'C');
    // One step per SetText call: the word leaves a step although the text stays, unlike the drag
    // of an unknown grip. The Undo below therefore takes back just the last text.
    EXPECT_EQ(canvas.undoStack.Size(), 3u);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(a.Text(), spacing);
}

// A shaped node's line bar is filled 12 wide about its path (y -6 to 6 along (0, 0)-(400, 0)).
// A leader end's box of ±8 at y 10 (2 to 18) reaches the band; at y 15 (7 to 23) it does not.
TEST(AnnotationShape, ALeaderEndOnTheFilledBandOfALineBarTouchesIt) {
    struct Case {
        double y;
        bool touches;
    };
    // The band reaches 6 from the path and the end's box 8 from its centre, so contact ends at a
    // distance of 14: 10 and 13 are within it, 15 is beyond, on either side of the bar.
    for (const Case c : {Case{10, true}, Case{-13, true}, Case{15, false}, Case{-15, false}}) {
        DaYang_Quick canvas;
        canvas.mode = kShapedNodeDetail;
        const sys::PolyVertex v[] = {{0, 0}, {400, 0}};
        GuJin_Base record(v, 2, sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"), 0, 0, nullptr);
        record.SetKind(1);
        auto* bar = new GuJin_TuY(record);
        bar->ownerDrawing = &canvas;
        canvas.AddShape(bar);
        YinXianBZ_TuY& a = *AddAnnotation(canvas, {{200, c.y}}, {200, 300});
        // The bar looks for an annotation that touches it, so the annotation has to be on the
        // canvas by now.
        bar->LinkAnnotation();
        EXPECT_EQ(bar->linkedAnnotation == &a, c.touches) << c.y;
    }
}

// Both hoops have the same path, so the leader end touches both. Cutting the second one's link by
// hand shows that ClearLinkedStirrups goes by linkedAnnotation and not by position: the linked
// spec becomes 0, the other keeps its notation.
TEST(AnnotationShape, ClearingItsLinkedStirrupsLetsThemFollowTheDrawing) {
    DaYang_Quick canvas;
    GuJin_TuY& hoop = *AddHoop(canvas);
    GuJin_TuY& other = *AddHoop(canvas);
    YinXianBZ_TuY& a = *AddAnnotation(canvas, {{200, -16}}, {200, -200}); // on the band of the bottom leg
    hoop.LinkAnnotation();
    ASSERT_EQ(hoop.linkedAnnotation, &a);
    other.linkedAnnotation = nullptr;
    a.ClearLinkedStirrups();
    EXPECT_EQ(hoop.GetSpec().word, 0);
    EXPECT_NE(other.GetSpec().word, 0);
}

// Removing the annotation also sets the linked stirrup's spec to 0 and clears its link. A single
// Undo has to bring back both annotation and notation, so the two changes must stay in one step.
TEST(DeletingItems, AnAnnotationsStirrupsFollowTheDrawingAgainAndUndoBringsBothBack) {
    DaYang_Quick canvas;
    GuJin_TuY& hoop = *AddHoop(canvas);
    YinXianBZ_TuY& a = *AddAnnotation(canvas, {{200, -16}}, {200, -200}); // on the band of the bottom leg
    hoop.LinkAnnotation();
    ASSERT_EQ(hoop.linkedAnnotation, &a);
    RemoveChosenItems(canvas, {&a}, true);
    std::vector<YinXianBZ_TuY*> annotations;
    canvas.CollectAnnotations(annotations);
    EXPECT_TRUE(annotations.empty());
    EXPECT_EQ(hoop.GetSpec().word, 0) << "it follows the drawing";
    EXPECT_EQ(hoop.linkedAnnotation, nullptr);
    ASSERT_TRUE(canvas.Undo());
    canvas.CollectAnnotations(annotations);
    EXPECT_EQ(annotations.size(), 1u);
    EXPECT_EQ(hoop.GetSpec().Spacing(), 100) << "its own notation back";
}

// The outline is two half circles (bulge 1) between (0, 0) and (0, 600), so radius 300 about (0,
// 300). The ring runs 40 inside it with radius 260, and its third vertex repeats the first to
// close it. The last argument of RemoveChosenItems decides: true spares the ring but takes the
// rectangular hoop, false takes the ring too.
TEST(DeletingItems, CircularStirrupsOfACircularSectionStayUnlessDeletedByKeyOutlinesAlways) {
    DaYang_Quick canvas;
    const sys::PolyVertex circle[] = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f),
                                      sys::PolyVertex(sys::Point2d(0, 600), 1.0f)};
    auto* outline = new BianKuang_TuY(BianKuang_Base(circle, 2));
    outline->ownerDrawing = &canvas;
    canvas.AddShape(outline);
    const sys::PolyVertex ring[] = {sys::PolyVertex(sys::Point2d(0, 40), 1.0f),
                                    sys::PolyVertex(sys::Point2d(0, 560), 1.0f),
                                    sys::PolyVertex(sys::Point2d(0, 40), 0.0f)};
    auto* round = new GuJin_TuY(GuJin_Base(ring, 3, {}, 0, 0, nullptr));
    round->ownerDrawing = &canvas;
    canvas.AddShape(round);
    GuJin_TuY* tie = AddHoop(canvas);
    RemoveChosenItems(canvas, {round, tie, outline}, true);
    std::vector<GuJin_TuY*> stirrups;
    canvas.CollectStirrups(stirrups);
    ASSERT_EQ(stirrups.size(), 1u);
    EXPECT_EQ(stirrups[0], round);
    EXPECT_NE(canvas.FirstOutline(), nullptr) << "outlines are never deleted here";
    RemoveChosenItems(canvas, {round}, false);
    stirrups.clear();
    canvas.CollectStirrups(stirrups);
    EXPECT_TRUE(stirrups.empty()) << "the Delete key takes circles too";
}

} // namespace
} // namespace pellimor
