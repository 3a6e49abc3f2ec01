// The sketch edit dialog opened on a table's sketch cell: the cell's sketch fills the
// editor at the column's scale, OK copies the edited vertices back, Cancel and cells without
// a sketch leave the caller's vertices alone, and the buttons keep their place when the
// dialog is resized.
#include <gtest/gtest.h>

#include <functional>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/grid/sketch_draw.h"
#include "tolvek/ui/sketch/editor/edit_sketch_cell.h"
#include "tolvek/ui/sketch/editor/sketch_edit_form.h"
#include "tolvek/ui/sketch/editor/tests/editor_fixture.h"

namespace {

using namespace editortest;

// One sketch cell, centred in the cell with an offset as a table's document does.
class SketchCellTable : public ui::DataGridView::Document {
public:
    int GetColumnCount() override { return 1; }
    int GetRowCount() override { return 1; }
    // A negative index asks for the size of the header strip, here and in the row height below.
    int GetColumnWidth(int column) override { return column < 0 ? 30 : columnWidth; }
    int GetRowHeight(int row) override { return row < 0 ? 22 : 110; }
    int GetCellKind(int, int) override { return 2; }
    int GetCellText(int, int, wchar_t* buffer) override {
        buffer[0] = 0;
        return 0;
    }
    // Keeps the size it is asked to draw in, so a test can compare it with the cell's size in
    // pixels. The translation stands for a table that places its sketch inside the cell, and the
    // editor has to take it over.
    void DrawSketch(ui::SketchDraw* sink, int, int, int width, int height) override {
        drawnWidth = width;
        drawnHeight = height;
        sink->Translate(10, 5);
        sink->Draw(sketch.data(), static_cast<int>(sketch.size()), 0, 2.0f, 0, 0, 0);
    }

    int columnWidth = 200;
    int drawnWidth = 0;
    int drawnHeight = 0;
    std::vector<ui::SketchVertex> sketch = Straight();
};

// Steps run one by one from a thread timer while the dialog's modal loop runs, each given
// the dialog once it is up; a dialog still open long after the steps is closed with
// kTimedOut, so that no test can hang.
class DialogScript {
public:
    // Differs from the 1 and 0 that OK and Cancel return, so a forced close cannot pass for
    // either.
    static constexpr int kTimedOut = 999;
    using Step = std::function<void(ui::SketchEditForm&)>;

    // Must be built before the call that runs the modal loop, since that call returns only when
    // the dialog closes. The timer has no window, so whichever loop runs on this thread dispatches
    // its ticks.
    explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        // A timer callback gets no pointer of ours and finds the script through this static. Only
        // one script can therefore exist at a time.
        Current() = this;
        timer_ = SetTimer(nullptr, 0, 10, &DialogScript::Tick);
    }
    ~DialogScript() {
        KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    bool TimedOut() const { return timedOut_; }
    // Counts the steps that were started, so a test can tell that the dialog did not close before
    // the last one.
    std::size_t Done() const { return next_; }

private:
    static DialogScript*& Current() {
        static DialogScript* current = nullptr;
        return current;
    }
    static ui::SketchEditForm* OpenDialog() {
        // Other windows can be active before the dialog is up. The cast yields null for them, and
        // the next tick looks again.
        for (HWND w : {GetActiveWindow(), GetForegroundWindow()})
            if (auto* form = dynamic_cast<ui::SketchEditForm*>(ui::Control::FromHwnd(w))) return form;
        return nullptr;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        DialogScript* self = Current();
        if (self == nullptr) return;
        if (self->form_ == nullptr) self->form_ = OpenDialog();
        ui::SketchEditForm* form = self->form_;
        if (form == nullptr) return;
        // Ticks are counted only once the dialog has been seen, so 500 of them at 10 ms are at
        // least about 5 seconds. The flag is set before closing so that a later tick does not
        // close the form again.
        if (++self->ticks_ > 500 && !self->timedOut_) {
            self->timedOut_ = true;
            form->CloseWithResult(kTimedOut);
            return;
        }
        // One step runs per tick, which lets the dialog's loop handle the input of one step before
        // the next. The index moves on before the step's body runs, so a tick arriving inside a
        // step cannot start the same step again.
        if (self->next_ < self->steps_.size()) self->steps_[self->next_++](*form);
    }

    ui::SketchEditForm* form_ = nullptr; // the dialog, once it was seen up
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int ticks_ = 0;
    bool timedOut_ = false;
    UINT_PTR timer_ = 0;
};

// Injected input, queued for the dialog's own loop (nothing is pumped here).
void InjectClick(HWND window, int x, int y) {
    const POINT p = widgettest::OnScreen(window, x, y);
    PlatformInjectMouseMove(p.x, p.y, 0);
    static DWORD clock = 0;
    if (clock == 0) clock = GetTickCount();
    // Each click is stamped a second after the one before, beyond the usual double-click time, so
    // two clicks on one spot stay two single clicks.
    clock += 1000;
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, clock);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, clock);
}
void InjectMove(HWND window, int x, int y) {
    const POINT p = widgettest::OnScreen(window, x, y);
    PlatformInjectMouseMove(p.x, p.y, 0);
}
// The editor's client pixel of a sketch point.
POINT EditorPx(const ui::SketchEditForm& form, float x, float y) {
    const float* v = form.editor.View();
    // Elements 0 and 3 are the scales and 4 and 5 the offset. At scale 4 with offset (40, 20), the
    // point (40, 50) is at pixel (200, 220).
    return POINT{static_cast<LONG>(x * v[0] + v[4]), static_cast<LONG>(y * v[3] + v[5])};
}

class SketchEditDialogTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        grid_.SetBounds(10, 10, 400, 300);
        Show({&grid_});
        grid_.SetDocument(&table_);
        Pump();
    }
    void TearDown() override {
        // The grid holds a pointer to the table, so it is detached before the base class takes the
        // windows down.
        grid_.SetDocument(nullptr);
        WidgetTest::TearDown();
    }

    // The steps that move the bar's end from (180, 50) to (150, 70) in the editor.
    std::vector<DialogScript::Step> MoveTheEnd() {
        // The first step reads the view before any input can change it, then clicks the bar to
        // show the grips. The others pick up the end grip, move the pointer and click at the
        // target. The positions are computed when a step runs, because the editor's view is not
        // known before the dialog is open.
        return {
            [this](ui::SketchEditForm& form) {
                seenScale_ = form.editor.Scale();
                seenOffset_ = {form.editor.View()[4], form.editor.View()[5]};
                const POINT bar = EditorPx(form, 40, 50);
                InjectClick(form.editor.Hwnd(), bar.x, bar.y);
            },
            [](ui::SketchEditForm& form) {
                const POINT end = EditorPx(form, 180, 50);
                InjectClick(form.editor.Hwnd(), end.x, end.y);
            },
            [](ui::SketchEditForm& form) {
                const POINT to = EditorPx(form, 150, 70);
                InjectMove(form.editor.Hwnd(), to.x, to.y);
            },
            [](ui::SketchEditForm& form) {
                const POINT to = EditorPx(form, 150, 70);
                InjectClick(form.editor.Hwnd(), to.x, to.y);
            },
        };
    }
    static DialogScript::Step ClickButton(bool ok) {
        // The flag is captured by value because the step runs long after this function has
        // returned.
        return [ok](ui::SketchEditForm& form) {
            ui::Button& button = ok ? form.ok : form.cancel;
            InjectClick(button.Hwnd(), 10, 10);
        };
    }

    // Declared before the grid so that it is destroyed after it.
    SketchCellTable table_;
    ui::DataGridView grid_;
    float seenScale_ = 0;
    ui::Vec2f seenOffset_;
};

TEST_F(SketchEditDialogTest, OkCopiesTheEditedSketchBackAtTheColumnsScale) {
    std::vector<DialogScript::Step> steps = MoveTheEnd();
    steps.push_back(ClickButton(true));
    // These vertices have nothing to do with the cell. Getting two back shows that the editor was
    // filled from what the table draws and that OK replaced the whole list.
    std::vector<ui::SketchVertex> row = {V(1, 1), V(2, 2), V(3, 3)};
    int result = 0;
    {
        // The script takes its own copy of the steps, so their number can still be compared below.
        // The inner block stops the timer as soon as the dialog is done.
        DialogScript script(steps);
        result = ui::EditSketchCell(&grid_, 0, 0, &row);
        EXPECT_FALSE(script.TimedOut());
        EXPECT_EQ(script.Done(), steps.size());
    }
    EXPECT_EQ(result, 1);
    // A 200-unit column fills the 800-unit editor 4 times over; the offset (10, 5) with it.
    const float s = ui::UiScale();
    // The column's width is cut to whole pixels before dividing. At a UI scale of 1 this is 800 /
    // 200 = 4, at 1.25 it is 800 / 250 = 3.2.
    EXPECT_FLOAT_EQ(seenScale_, 800.0f / static_cast<float>(static_cast<int>(200 * s)));
    EXPECT_FLOAT_EQ(seenOffset_.x, 10 * seenScale_);
    EXPECT_FLOAT_EQ(seenOffset_.y, 5 * seenScale_);
    EXPECT_EQ(table_.drawnWidth, static_cast<int>(200 * s));
    EXPECT_EQ(table_.drawnHeight, static_cast<int>(110 * s));
    ASSERT_EQ(row.size(), 2u);
    // The target is 30 and 20 units from the other points that matter, too far to snap, so the end
    // lands where it was dropped.
    EXPECT_FLOAT_EQ(+row[1].x, 150);
    EXPECT_FLOAT_EQ(+row[1].y, 70);
    EXPECT_EQ(+row[0].value, 3000);
}

TEST_F(SketchEditDialogTest, CancelLeavesTheVerticesUntouched) {
    std::vector<DialogScript::Step> steps = MoveTheEnd();
    steps.push_back(ClickButton(false));
    std::vector<ui::SketchVertex> row = {V(1, 1), V(2, 2), V(3, 3)};
    // Starts at the value OK returns, so the 0 checked below has to come from the call.
    int result = 1;
    {
        DialogScript script(steps);
        result = ui::EditSketchCell(&grid_, 0, 0, &row);
        EXPECT_FALSE(script.TimedOut());
    }
    EXPECT_EQ(result, 0);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_FLOAT_EQ(+row[2].x, 3);
}

TEST_F(SketchEditDialogTest, ARingCellOpensAnEmptyEditorAndOkKeepsTheVertices) {
    table_.sketch = LappedRing();
    std::vector<ui::SketchVertex> row = LappedRing();
    int result = 0;
    // Starts at a number the editor would not report, so the 0 below shows that the step really
    // ran.
    std::size_t elements = 99;
    {
        DialogScript script(
            {[&elements](ui::SketchEditForm& form) { elements = form.editor.Elements().size(); },
             ClickButton(true)});
        result = ui::EditSketchCell(&grid_, 0, 0, &row);
        EXPECT_FALSE(script.TimedOut());
    }
    EXPECT_EQ(result, 1);
    // The ring is a single vertex, and the editor takes no sketch of fewer than two. With no
    // element to read back, OK must leave the caller's vertex as it is.
    EXPECT_EQ(elements, 0u);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].Value64(), LappedRing()[0].Value64());
}

TEST_F(SketchEditDialogTest, AColumnWithoutWidthShowsTheSketchUnscaled) {
    table_.columnWidth = 0;
    float scale = 0;
    {
        DialogScript script(
            {[&scale](ui::SketchEditForm& form) { scale = form.editor.Scale(); }, ClickButton(false)});
        // Dividing 800 by a width of 0 has no result, so the scale has to fall back to 1. The null
        // list is allowed here because the dialog is cancelled and nothing is copied back.
        EXPECT_EQ(ui::EditSketchCell(&grid_, 0, 0, nullptr), 0);
        EXPECT_FALSE(script.TimedOut());
    }
    EXPECT_FLOAT_EQ(scale, 1);
}

TEST_F(SketchEditDialogTest, TheFormHoldsEditorOkAndCancelAndKeepsTheButtonsInPlaceWhenResized) {
    ui::SketchEditForm form;
    wchar_t caption[32] = {};
    form.GetText(caption, 32);
    EXPECT_STREQ(caption, L"简图编辑");
    ASSERT_EQ(form.Children().size(), 3u);
    EXPECT_EQ(form.Children()[0], &form.editor);
    EXPECT_EQ(form.Children()[1], &form.ok);
    EXPECT_EQ(form.Children()[2], &form.cancel);
    form.SetStartPosition(0);
    form.ShowModeless(owner_);
    ASSERT_NE(form.Hwnd(), nullptr);
    Pump();
    EXPECT_EQ(widgettest::WindowText(form.ok.Hwnd()), L"确定");
    EXPECT_EQ(widgettest::WindowText(form.cancel.Hwnd()), L"取消");
    const float s = ui::UiScale();
    // Cuts to whole pixels, so the expected positions are rounded the same way at each UI scale.
    auto scaled = [s](float v) { return static_cast<int>(v * s); };
    // Growing and shrinking both have to keep the layout. These are outer sizes with the frame
    // included, so the client area is measured again after each change.
    for (SIZE size : {SIZE{700, 400}, SIZE{500, 260}}) {
        SetWindowPos(form.Hwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        Pump();
        RECT client{};
        GetClientRect(form.Hwnd(), &client);
        auto placed = [&form](ui::Control& c) {
            RECT r{};
            GetWindowRect(c.Hwnd(), &r);
            // A RECT is two POINTs in a row, so a count of 2 converts both corners from screen to
            // client coordinates.
            MapWindowPoints(nullptr, form.Hwnd(), reinterpret_cast<POINT*>(&r), 2);
            return r;
        };
        const RECT ok = placed(form.ok);
        const RECT cancel = placed(form.cancel);
        const RECT editor = placed(form.editor);
        // The buttons keep their distance from the right and bottom edges. At scale 1, OK ends 104
        // from the right edge and Cancel begins at 90, a gap of 14; the editor ends 6 above both.
        EXPECT_EQ(ok.left, client.right - scaled(170));
        EXPECT_EQ(ok.top, client.bottom - scaled(34));
        EXPECT_EQ(ok.right - ok.left, scaled(66));
        EXPECT_EQ(ok.bottom - ok.top, scaled(25));
        EXPECT_EQ(cancel.left, client.right - scaled(90));
        EXPECT_EQ(cancel.top, client.bottom - scaled(34));
        EXPECT_EQ(editor.right, client.right);
        EXPECT_EQ(editor.bottom, client.bottom - scaled(40));
    }
    // The form is a local object, so its window is destroyed and the remaining messages are
    // handled while the form still exists.
    DestroyWindow(form.Hwnd());
    Pump();
}

} // namespace
