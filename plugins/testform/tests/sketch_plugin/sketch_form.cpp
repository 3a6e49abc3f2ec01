/*
 * Lays a toolbar over a split container and connects its buttons to the canvas in the right panel.
 * The dimension button starts a command that waits for two points on the canvas's command thread,
 * then passes the finished item to the canvas's own thread through CanvasPanel. Read copies the
 * state of the form and the canvas into a plain record.
 */
#include "plugins/testform/tests/sketch_plugin/sketch_form.h"

#include <iterator>
#include <memory>

#include "plugins/testform/tests/sketch_plugin/dimension_item.h"

namespace sketchplugin {

namespace {

constexpr int kTextOnly = 2;
constexpr int kSidePercent = 25;
constexpr COLORREF kSideColour = RGB(236, 240, 245);

// Asks for two points and draws an aligned dimension between them as one undo step. Runs on
// the canvas's command thread, which reaches the canvas only through its prompts; the item is
// added on the thread that owns the canvas.
void DimensionCommand(sys::QuickDraw* canvas) {
    sys::Point2d first;
    sys::Point2d second;
    // A result other than 1 ends the command before a record is begun, so a prompt that ends early
    // leaves no undo step.
    if (canvas->GetPoint(L"第一点", &first, nullptr) != 1) return;
    if (canvas->GetPointWithBase(L"第二点", first, &second, nullptr) != 1) return;
    CanvasPanel::RunOnCanvasThread(canvas, [canvas, first, second] {
        // The pixel size is read only now, after both picks, so a zoom made between them still
        // counts.
        auto item = std::make_unique<DimensionItem>(first, second, canvas->PixelSize());
        canvas->BeginRecord();
        canvas->AddShape(item.release()); // the canvas owns its items
        canvas->EndRecord();
        canvas->Redraw();
    });
}

} // namespace

SketchForm::SketchForm() {
    SetText(L"草图标注");
    toolBar_.AddButton(L"尺寸", ui::MakeEventHandler(this, &SketchForm::OnDimension), -1, kTextOnly, 0);
    toolBar_.AddSeparator();
    toolBar_.AddButton(L"撤销", ui::MakeEventHandler(this, &SketchForm::OnUndo), -1, kTextOnly, 0);
    toolBar_.AddButton(L"重做", ui::MakeEventHandler(this, &SketchForm::OnRedo), -1, kTextOnly, 0);
    split_.SetOrientation(1);
    split_.SetSplitPercent(kSidePercent);
    sidePanel_.SetBackColor(kSideColour);
    split_.AddChild(&sidePanel_);
    split_.AddChild(&canvasPanel_);
    AddChild(&toolBar_);
    AddChild(&split_);
}

void SketchForm::GetCreateParams(ui::CreateParams& params) {
    Form::GetCreateParams(params);
    // The base's style is replaced, not extended. WS_CLIPCHILDREN keeps the form from painting
    // over the toolbar and the split container.
    params.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    params.exStyle = 0;
}

void SketchForm::OnSize(int width, int height) {
    Form::OnSize(width, height);
    // The toolbar is laid out first because its height decides where the split begins. With a
    // height of 600 and a bar of 30 the split gets 570; a form shorter than the bar gives 0, not a
    // negative height.
    const int barHeight = toolBar_.LayoutInParent();
    split_.SetBounds(0, barHeight, width, height > barHeight ? height - barHeight : 0);
}

// The item counts are added to, not assigned, so the probe must arrive freshly reset, as ReadProbe
// passes it.
void SketchForm::Read(SketchProbe& probe) {
    probe.form = Hwnd();
    probe.toolBar = toolBar_.Hwnd();
    probe.split = split_.Hwnd();
    probe.sidePanel = sidePanel_.Hwnd();
    probe.canvas = Canvas().Window();
    const auto& items = toolBar_.Items();
    probe.toolItems = static_cast<int>(items.size());
    // toolItems counts every item, but bounds are kept only for as many as the array holds.
    for (std::size_t i = 0; i < items.size() && i < std::size(probe.toolItemBounds); ++i)
        probe.toolItemBounds[i] = items[i]->Bounds();
    probe.toolBarHeight = toolBar_.BarHeight();
    probe.splitOrientation = split_.Orientation();
    for (const auto& entry : Canvas().shapes) {
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) {
            ++probe.removedItems;
            continue;
        }
        ++probe.items;
        // Later shapes overwrite the value, so the last dimension in the list wins: points (0, 0)
        // and (30, 40) leave 50.
        if (const auto* dimension = dynamic_cast<const DimensionItem*>(entry->shape))
            probe.lastDimensionLength = (dimension->p2 - dimension->p1).Length();
    }
    probe.undoRecords = static_cast<int>(Canvas().undoStack.Size());
    probe.redoRecords = static_cast<int>(Canvas().redoStack.Size());
    probe.prompting = Canvas().CommandRunning() && Canvas().action != nullptr;
    probe.rubberBand = Canvas().jig != nullptr;
    probe.renderer = Canvas().renderer != nullptr;
    if (probe.renderer) probe.pixelSize = Canvas().PixelSize();
}

void SketchForm::OnDimension(ui::Control*, void*) {
    Canvas().RunCommand(&DimensionCommand, true);
    canvasPanel_.Focus();
}

// Undo and redo stop a running command and draw the canvas again themselves.
void SketchForm::OnUndo(ui::Control*, void*) {
    Canvas().Undo();
}

void SketchForm::OnRedo(ui::Control*, void*) {
    Canvas().Redo();
}

} // namespace sketchplugin
