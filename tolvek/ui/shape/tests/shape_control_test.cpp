// The canvas itself: zooming and scrolling by wheel and middle button, fitting on resize,
// selection by point, what hidden shapes take part in, and motions taking over.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/tests/shape_fixture.h"
#include "tolvek/ui/shape/tests/test_shapes.h"

namespace {

using shapetest::Pump;
using shapetest::Segment;
using shapetest::SegmentList;
using ui::PointF;

// A motion that journals when it becomes current and when it is replaced.
class JournalMotion final : public ui::ShapeControl::Motion {
public:
    // The journal is borrowed and has to outlive the motion; the tests declare it first, so it is
    // destroyed last.
    explicit JournalMotion(std::vector<std::string>* journal) : journal_(journal) {}
    void Begin() override { journal_->push_back("begin"); }
    void End() override { journal_->push_back("end"); }
    // The mouse handlers note nothing, so the journal holds begin, end and text entries alone.
    bool OnMouseDown(int, PointF) override { return false; }
    bool OnMouseUp(int, PointF) override { return false; }
    bool OnMouseMove(int, PointF) override { return false; }
    void OnDoubleClick(int, PointF) override {}
    void Draw(ui::ShapeControl::Monitor*) override {}
    void OnText(const wchar_t* line) override {
        std::string text = "text ";
        for (const wchar_t* c = line; *c != 0; ++c)
            text += static_cast<char>(*c);
        journal_->push_back(text);
    }

private:
    std::vector<std::string>* journal_;
};

// Make fills list_, then ShowList hands it to the canvas and fits the view. Shapes have to be made
// before ShowList, as the fit goes by what the list holds.
class CanvasTest : public shapetest::ShapeTest {
protected:
    Segment* Make(const char* name, PointF a, PointF b) {
        auto segment = std::make_unique<Segment>(name, a, b, nullptr);
        // The raw pointer is taken before the move empties segment. The list owns the shape from
        // then on, so the pointer holds until the list is cleared. A shape made later lies above
        // the earlier ones.
        Segment* raw = segment.get();
        list_.shapes.push_back(std::move(segment));
        return raw;
    }
    // Shows the canvas with the list and fits the view by laying the canvas out.
    void ShowList(int flags, int width = 400, int height = 300) {
        ShowCanvas(width, height);
        canvas_.SetDocument(&list_, nullptr, 0xFFFFFF, flags);
        // One pixel higher than the size just shown, so that the size really changes: Windows
        // sends no size message for an unchanged size, and the view would not be fitted.
        canvas_.SetBounds(10, 10, width, height + 1);
        SetFocus(canvas_.Hwnd());
        Pump();
    }
    const float* Transform() const { return canvas_.Sink()->Transform(); }
    void Wheel(int delta) {
        PlatformInjectMouseWheel(delta, 0);
        Pump();
    }
    // Makes a document unit one pixel, so that distances in units can be held against pixel
    // tolerances. It has to come after ShowList, whose fit would overwrite it.
    void OneToOne() {
        const float transform[6] = {1, 0, 0, 1, 0, 0};
        canvas_.Sink()->SetTransform(transform);
    }

    SegmentList list_;
};

TEST_F(CanvasTest, TheWheelZoomsByFixedFactorsAboutThePointer) {
    Make("a", {0, 0}, {100, 60});
    ShowList(0);
    MovePointer(POINT{120, 90});
    const PointF under = canvas_.ScreenToDocument(120, 90);
    struct Case {
        int delta;
        float factor;
    };
    // Only the sign of the delta counts: -360 zooms out by the same step as -120, and 0 zooms in.
    // The two factors cancel, so the four turns end at the starting scale: 1.5 * 0.6666667 * 1.5 *
    // 0.6666667 is about 1.
    const Case cases[] = {{120, 1.5f}, {-120, 0.6666667f}, {0, 1.5f}, {-360, 0.6666667f}};
    for (const Case& c : cases) {
        const float before = canvas_.GetScale();
        Wheel(c.delta);
        EXPECT_FLOAT_EQ(canvas_.GetScale(), before * c.factor) << c.delta;
        const PointF still = canvas_.ScreenToDocument(120, 90);
        EXPECT_NEAR(still.X, under.X, 1e-3) << c.delta;
        EXPECT_NEAR(still.Y, under.Y, 1e-3) << c.delta;
    }
}

TEST_F(CanvasTest, AMiddleDoubleClickFitsTheViewAgain) {
    Make("a", {0, 0}, {100, 60});
    ShowList(0);
    const float fitted = canvas_.GetScale();
    MovePointer(POINT{50, 50});
    Wheel(120);
    // Without this, a wheel that did nothing would let the last comparison pass although no fit
    // took place.
    ASSERT_NE(canvas_.GetScale(), fitted);
    for (int i = 0; i < 2; ++i) {
        PlatformInjectMouseButton(VK_MBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_MBUTTON, FALSE, 0);
    }
    Pump();
    EXPECT_FLOAT_EQ(canvas_.GetScale(), fitted);
}

TEST_F(CanvasTest, InScrollModeTheWheelPansOnlyContentThatOverflows) {
    // Fit to the width: a tall drawing overflows the height, a wide one fits.
    struct Case {
        PointF end;
        bool fits;
    };
    // Fitted to its width, the first drawing is 100 times as high as it is wide and overflows; the
    // second is a hundredth as high and leaves room.
    const Case cases[] = {{{10, 1000}, false}, {{1000, 10}, true}};
    for (const Case& c : cases) {
        list_.shapes.clear();
        Make("a", {0, 0}, c.end);
        ShowList(ui::ShapeControl::kYUp | ui::ShapeControl::kScrollMode);
        EXPECT_EQ(canvas_.Fits(), c.fits);
        MovePointer(POINT{50, 50});
        const float dy = Transform()[5];
        Wheel(-120);
        // One turn down takes 40 pixels off the offset. The two turns up that follow add 80, which
        // leaves dy + 40.
        EXPECT_EQ(Transform()[5], c.fits ? dy : dy - 40) << c.end.X;
        Wheel(120);
        Wheel(120);
        EXPECT_EQ(Transform()[5], c.fits ? dy : dy + 40) << c.end.X;
        if (host_.Hwnd() != nullptr) DestroyWindow(host_.Hwnd());
        Pump();
    }
}

TEST_F(CanvasTest, OverflowingContentStartsFivePixelsBelowTheTopInYUpScrollMode) {
    Make("a", {0, 0}, {10, 1000});
    ShowList(ui::ShapeControl::kYUp | ui::ShapeControl::kScrollMode);
    // With y up the top edge of the drawing is y = 1000, so that is the point to be found at pixel
    // 5.
    EXPECT_NEAR(canvas_.DocumentToScreen(PointF(0, 1000)).Y, 5, 1e-2);
}

TEST_F(CanvasTest, SelectingByPointWithSingleStopsAtTheTopMostShape) {
    Segment* below = Make("below", {0, 0}, {100, 0});
    Segment* above = Make("above", {0, 0}, {100, 0});
    ShowList(0);
    OneToOne();
    // Both corners are the same, which makes the rectangle a point.
    const float at[4] = {50, 0, 50, 0};
    // The second round starts with the shape already selected: it must neither be listed twice nor
    // make the search go on to the shape beneath.
    for (int i = 0; i < 2; ++i) {
        ui::ShapeControl::ShapeList* selection = canvas_.Select(at, true, false, false, nullptr);
        ASSERT_NE(selection, nullptr);
        ASSERT_EQ(selection->Count(), 1);
        EXPECT_EQ(selection->GetAt(0), above);
        EXPECT_FALSE(below->IsSelected());
    }
    // Without single both are taken, and each only once.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(canvas_.Select(at, false, false, false, nullptr)->Count(), 2);
    EXPECT_TRUE(below->IsSelected());
    // The answer tells whether there was anything to clear, and a cleared selection is null, not
    // an empty list.
    EXPECT_TRUE(canvas_.ClearSelection());
    EXPECT_FALSE(canvas_.ClearSelection());
    EXPECT_EQ(canvas_.GetSelection(), nullptr);
}

TEST_F(CanvasTest, SelectionIsWidenedByFivePixelsAroundAPoint) {
    Make("a", {0, 0}, {100, 0});
    ShowList(0);
    OneToOne();
    struct Case {
        float y;
        bool hit;
    };
    // At one unit to the pixel, 4.9 is still within the 5 pixels on either side of the line and
    // 5.5 is not.
    const Case cases[] = {{0, true}, {4.9f, true}, {-4.9f, true}, {5.5f, false}, {-8, false}};
    for (const Case& c : cases) {
        const float at[4] = {50, c.y, 50, c.y};
        EXPECT_EQ(canvas_.Select(at, true, false, false, nullptr) != nullptr, c.hit) << c.y;
        // A selection left over could make the next case come out non-null whatever it hit.
        canvas_.ClearSelection();
    }
}

TEST_F(CanvasTest, HiddenShapesAreNotPickedButCountForTheExtents) {
    Make("near", {0, 0}, {100, 50});
    Segment* far = Make("far", {0, 0}, {1000, 500});
    ShowList(0);
    const float withFar = canvas_.GetScale();
    canvas_.SetShapeVisible(far, false);
    canvas_.ZoomExtents();
    // If the hidden shape did not count, the extents would shrink from 1000 by 500 to 100 by 50
    // and the scale would rise about tenfold.
    EXPECT_FLOAT_EQ(canvas_.GetScale(), withFar);
    // (900, 450) lies on the line from (0, 0) to (1000, 500) and far from the near one. Picking it
    // once the shape is shown again proves that the miss was due to hiding.
    const float at[4] = {900, 450, 900, 450};
    EXPECT_EQ(canvas_.Select(at, true, false, false, nullptr), nullptr);
    canvas_.SetShapeVisible(far, true);
    EXPECT_NE(canvas_.Select(at, true, false, false, nullptr), nullptr);
}

// A filled block that a y-up canvas paints at (x, -y) in its flipped frame.
class Block final : public ui::ShapeControl::Shape {
public:
    // Draw is all this shape supplies, so picking has to work from the rectangle it paints.
    void Draw(ui::ShapeControl::Monitor* monitor) override { monitor->FillRect(0, 50, 100, 40, 0x0000FF); }
};

TEST_F(CanvasTest, AFilledBlockInAYUpCanvasIsPickedWhereItIsSeen) {
    list_.shapes.push_back(std::make_unique<Block>());
    ShowList(ui::ShapeControl::kYUp);
    OneToOne();
    // FillRect(0, 50, 100, 40) is painted over the flipped frame's y from -50 to -10, which is
    // world y 10 to 50: a click there takes it, not one at its mirror image (-50 to -10).
    struct Case {
        float y;
        bool hit;
    };
    // 12 and 48 lie just inside the edges at 10 and 50, -30 mirrors 30, and 70 is 20 past the top,
    // more than the 5 pixels a pick is widened by.
    const Case cases[] = {{30, true}, {12, true}, {48, true}, {-30, false}, {70, false}};
    for (const Case& c : cases) {
        const float at[4] = {50, c.y, 50, c.y};
        EXPECT_EQ(canvas_.Select(at, true, false, false, nullptr) != nullptr, c.hit) << c.y;
        canvas_.ClearSelection();
    }
}

TEST_F(CanvasTest, ClearingTheSelectionShowsAShapeHiddenWhileSelected) {
    Segment* a = Make("a", {0, 0}, {100, 0});
    ShowList(0);
    OneToOne();
    const float at[4] = {50, 0, 50, 0};
    ASSERT_NE(canvas_.Select(at, true, false, false, nullptr), nullptr);
    canvas_.SetShapeVisible(a, false);
    EXPECT_TRUE(a->IsHidden());
    canvas_.ClearSelection();
    // Zero means that neither the selected nor the hidden state is left: clearing the selection
    // has also undone the hiding.
    EXPECT_EQ(a->flags, 0u);
}

TEST_F(CanvasTest, SettingTheCurrentMotionAgainEndsAndRestartsIt) {
    Make("a", {0, 0}, {100, 0});
    ShowList(0);
    std::vector<std::string> journal;
    JournalMotion motion(&journal);
    canvas_.SetMotion(&motion);
    EXPECT_EQ(journal, std::vector<std::string>{"begin"});
    EXPECT_EQ(motion.OwningControl(), &canvas_);
    // Setting the same motion is not skipped as a repeat, so it can serve to reset a motion
    // halfway through its work.
    canvas_.SetMotion(&motion);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end", "begin"}));
    // Without a default motion none follows.
    canvas_.SetMotion(nullptr);
    EXPECT_EQ(journal.back(), "end");
    EXPECT_EQ(canvas_.CurrentMotion(), nullptr);
}

TEST_F(CanvasTest, WindowSelectionTakesLinesThatReachIntoTheWindow) {
    Segment* inside = Make("inside", {10, 10}, {40, 40});
    Segment* crossing = Make("crossing", {30, 30}, {90, 30});
    Segment* apart = Make("apart", {200, 200}, {220, 220});
    ShowList(0);
    // The window runs from (0, 0) to (50, 50): the first line lies wholly within it, the second
    // starts within and leaves at x = 50, and the third is clear of it.
    const float box[4] = {0, 0, 50, 50};
    // A line counts as inside as soon as it reaches into the window.
    ui::ShapeControl::ShapeList* window = canvas_.Select(box, false, true, false, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Count(), 2);
    EXPECT_TRUE(inside->IsSelected());
    EXPECT_TRUE(crossing->IsSelected());
    EXPECT_FALSE(apart->IsSelected());
    canvas_.ClearSelection();
    ui::ShapeControl::ShapeList* crossingSelection = canvas_.Select(box, false, false, false, nullptr);
    ASSERT_NE(crossingSelection, nullptr);
    EXPECT_EQ(crossingSelection->Count(), 2);
    EXPECT_TRUE(crossing->IsSelected());
    canvas_.ClearSelection();
    // A filter decides which hits count.
    ui::ShapeControl::ShapeList* filtered =
        canvas_.Select(box, false, false, false, [](ui::ShapeControl::Shape* shape) {
            // The cast relies on the list holding nothing but segments, as it does in this test.
            return static_cast<Segment*>(shape)->name == "crossing";
        });
    ASSERT_NE(filtered, nullptr);
    ASSERT_EQ(filtered->Count(), 1);
    EXPECT_EQ(filtered->GetAt(0), crossing);
}

TEST_F(CanvasTest, TheTypeInBoxHandsATypedLineToTheMotion) {
    Make("a", {0, 0}, {100, 60});
    ShowList(0);
    std::vector<std::string> journal;
    JournalMotion motion(&journal);
    canvas_.SetMotion(&motion);
    // Has to follow SetMotion, since taking on a motion switches typing off.
    canvas_.SetTypeIn(true);
    MovePointer(POINT{40, 40});
    SetFocus(canvas_.Hwnd());
    Pump();
    // The first character opens the box and is kept as the start of the line. The blank typed
    // later ends the line and is not part of it, so 1 and 50 arrive as 150.
    shapetest::Type(L"1");
    ASSERT_TRUE(canvas_.TypeInVisible());
    shapetest::Type(L"50 ");
    EXPECT_FALSE(canvas_.TypeInVisible());
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "text 150");
    // Switched off (as a new motion does), typing opens nothing.
    canvas_.SetMotion(&motion);
    shapetest::Type(L"7");
    EXPECT_FALSE(canvas_.TypeInVisible());
    canvas_.SetMotion(nullptr); // the motion goes with this test
}

// A value text a shape draws for editing, at a fixed place.
class Label final : public ui::ShapeControl::Shape {
public:
    void Draw(ui::ShapeControl::Monitor* m) override {
        const int font = m->GetFont(L"宋体", 20);
        const ui::PointF anchor(50, 50);
        // The ID is set before the text is drawn, so that this text is marked for editing. SetText
        // below answers to the same number, which is how the edited text comes back.
        m->SetTextId(5);
        m->DrawText(text.c_str(), static_cast<int>(text.size()), &anchor, font, 0, 0, 0x000000, 1);
        // The line stretches the drawing beyond the text, which leaves a free place to click when
        // the edit is to end.
        const ui::PointF a(0, 0), b(200, 100);
        m->DrawLine(&a, &b, 0x000000, -1);
    }
    void SetText(int id, const wchar_t* value, int length) override {
        if (id == 5) text.assign(value, static_cast<std::size_t>(length));
    }
    std::wstring text = L"120";
};

class LabelList final : public ui::ShapeControl::ShapeList {
public:
    int Count() override { return 1; }
    ui::ShapeControl::Shape* GetAt(int index) override { return index == 0 ? &label : nullptr; }
    void Add(ui::ShapeControl::Shape*) override {}
    bool Query(void*) override { return false; }
    void DrawBackground(ui::ShapeControl::Monitor*) override {}
    void DrawForeground(ui::ShapeControl::Monitor*) override {}
    Label label;
};

TEST_F(CanvasTest, WithYDownTheInputMethodWindowOpensBelowTheTextToo) {
    // The list is a local, so the canvas has to let go of it through ReleaseDocument before the
    // test returns.
    LabelList labels;
    ShowCanvas(400, 300);
    canvas_.SetDocument(&labels, nullptr, 0xFFFFFF, 0);
    canvas_.ZoomExtents();
    // Drawn on the +y side of its anchor: below it on the screen.
    ASSERT_TRUE(canvas_.StartValueEdit(PointF(60, 60)));
    SetFocus(canvas_.Hwnd());
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
    Pump();
    HIMC context = ImmGetContext(canvas_.Hwnd());
    ASSERT_NE(context, nullptr);
    COMPOSITIONFORM form{};
    ASSERT_TRUE(ImmGetCompositionWindow(context, &form));
    ImmReleaseContext(canvas_.Hwnd(), context);
    const POINT top = Pixel(PointF(50, 50));
    const POINT bottom = Pixel(PointF(50, 70));
    EXPECT_NEAR(form.ptCurrentPos.x, top.x, 2);
    // The font is 20 high, so the text runs from y = 50 to 70. The window must open below its
    // middle, but less than half a line below its bottom: for a text at pixels 100 to 140, between
    // 120 and 160.
    EXPECT_GT(form.ptCurrentPos.y, (top.y + bottom.y) / 2);
    EXPECT_LT(form.ptCurrentPos.y, bottom.y + (bottom.y - top.y) / 2);
    // The edit ends on a press elsewhere and the shape gets its new text.
    shapetest::Type(L"95");
    ClickAt(Pixel(PointF(190, 10)));
    EXPECT_EQ(labels.label.text, L"95");
    canvas_.ReleaseDocument();
}

// A shape that measures its text while it draws, as a check box sizes its label.
class MeasuringShape final : public ui::ShapeControl::Shape {
public:
    void Draw(ui::ShapeControl::Monitor* m) override {
        const int font = m->GetFont(L"宋体", 20);
        m->MeasureText(L"120", 3, font, measured);
    }
    // Measuring does not give -1, so values above 0 show that Draw ran and that the call wrote its
    // answer.
    float measured[2] = {-1, -1};
};

class MeasuringList final : public ui::ShapeControl::ShapeList {
public:
    int Count() override { return 1; }
    ui::ShapeControl::Shape* GetAt(int index) override { return index == 0 ? &shape : nullptr; }
    void Add(ui::ShapeControl::Shape*) override {}
    bool Query(void*) override { return false; }
    void DrawBackground(ui::ShapeControl::Monitor*) override {}
    void DrawForeground(ui::ShapeControl::Monitor*) override {}
    MeasuringShape shape;
};

// Texts are measured through the frame being drawn; between frames there is nothing to
// measure on, and the answer is (0, 0).
TEST_F(CanvasTest, TextsAreMeasuredOnlyInsideAFrame) {
    MeasuringList list;
    ShowCanvas(400, 300);
    canvas_.SetDocument(&list, nullptr, 0xFFFFFF, 0);
    canvas_.OnPaint();
    EXPECT_GT(list.shape.measured[0], 0);
    EXPECT_GT(list.shape.measured[1], 0);
    ASSERT_NE(canvas_.Sink(), nullptr);
    // Starting from -1 shows that the zeros are written by the call and not left from before.
    float between[2] = {-1, -1};
    canvas_.Sink()->MeasureText(L"120", 3, canvas_.Sink()->GetFont(L"宋体", 20), between);
    EXPECT_EQ(between[0], 0);
    EXPECT_EQ(between[1], 0);
    canvas_.ReleaseDocument();
}

TEST_F(CanvasTest, ZoomToRectRefusesTinyAndInvertedRectangles) {
    Make("a", {0, 0}, {100, 60});
    ShowList(0);
    const float fitted = canvas_.GetScale();
    // One side that is too small or negative is enough for a refusal; the other is 50 each time.
    // The view must stay as it was, so one fitted scale serves for all four.
    const float refused[][4] = {{0, 0, 1, 50}, {0, 0, 50, 1}, {0, 0, -10, 50}, {0, 0, 50, -10}};
    for (const auto& r : refused) {
        canvas_.ZoomToRect(r[0], r[1], r[2], r[3]);
        EXPECT_FLOAT_EQ(canvas_.GetScale(), fitted);
    }
    canvas_.ZoomToRect(0, 0, 10, 10);
    EXPECT_NE(canvas_.GetScale(), fitted);
}

// A form described by text with a shape canvas item hands out a shape control for it, once,
// as it does the standard controls for theirs.
class CanvasItemForm : public ui::Form {
public:
    CanvasItemForm() {
        template_ = L"<Dialog size='200,150' fontSize='9' Text='简图'>"
                    L"<ShapeControl id='7' size='10,10,150,100'/>"
                    L"</Dialog>";
    }
};

TEST_F(CanvasTest, ATemplatesShapeItemGetsAShapeControl) {
    CanvasItemForm form;
    // Noted while the dialog is open, since the control can no longer be looked at once ShowDialog
    // has returned.
    bool isShape = false;
    bool again = false;
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
        ui::Control* first = form.GetControl(7);
        again = form.GetControl(7) == first;
        // A failed assertion leaves this step only, not the test, so the next step still closes
        // the dialog.
        ASSERT_NE(first, nullptr);
        isShape = dynamic_cast<ui::ShapeControl*>(first) != nullptr;
        EXPECT_EQ(first->Hwnd(), GetDlgItem(form.Hwnd(), 7));
        InvalidateRect(first->Hwnd(), nullptr, TRUE);
        UpdateWindow(first->Hwnd()); // painting an empty canvas item is harmless
    });
    steps.push_back([&] { form.CloseWithResult(1); });
    // Has to be built before ShowDialog, which does not return until a step closes the form.
    uitest::ModalScript script(&form, steps);
    EXPECT_EQ(form.ShowDialog(owner_), 1);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(isShape);
    EXPECT_TRUE(again); // the wrapper went with the window
}

} // namespace
