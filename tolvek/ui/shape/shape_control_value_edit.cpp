// ui::ShapeControl (shape_control.h): the control's side of the in-place value editor:
// finding the value under a point, ending an edit, and placing the input method's window.
#include <algorithm>

#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/pack_monitor.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/value_editor.h"

namespace ui {

namespace {

constexpr float kPickPixels = 5;

} // namespace

bool ShapeControl::StartValueEdit(PointF point) {
    StopWorker();
    snapKind_ = 0;
    ClearSelection();
    if (sink_ == nullptr || document_ == nullptr) return false;
    const PointF pixel = sink_->WorldToScreen(point);
    const PointF a = sink_->ScreenToWorld(pixel.X - kPickPixels, pixel.Y - kPickPixels);
    const PointF b = sink_->ScreenToWorld(pixel.X + kPickPixels, pixel.Y + kPickPixels);
    const float box[4] = {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
    PackMonitor picker(sink_->WindowDc(), sink_->Transform(), sink_->YUp(), box, PackMonitor::kValuePick);
    // The value pick runs from the bottom-most shape up.
    for (int i = 0; i < document_->Count(); ++i) {
        Shape* shape = document_->GetAt(i);
        if (shape == nullptr || shape->IsHidden()) continue;
        if (!picker.Run(shape)) continue;
        const PackMonitor::PickRecord& record = picker.Record();
        const wchar_t* text = shape->GetText(record.valueId);
        editor_->Begin(shape, record, text, (flags_ & kYUp) != 0, sink_.get());
        activeEditor_ = editor_.get();
        OnPaint();
        return true;
    }
    return false;
}

void ShapeControl::EndValueEditAndRefit() {
    if (activeEditor_ == nullptr) return;
    ShapeValueEditor* editor = activeEditor_;
    // Dropped before the owner hears of the new value: the owner's answer may load another
    // document into this control.
    DropValueEdit();
    editor->Commit();
    if ((flags_ & kYUp) != 0 && allShow_)
        ZoomExtents();
    else
        OnPaint();
}

void ShapeControl::PlaceImeWindow() {
    if (activeEditor_ == nullptr || !HasWindow()) return;
    // The caret base is a document point: in y-up mode its y is negated on the way to pixels,
    // as for every other document point.
    const PointF pixel = DocumentToScreen(activeEditor_->CaretBase());
    COMPOSITIONFORM form{};
    form.dwStyle = CFS_FORCE_POSITION;
    // Negative coordinates are raised to 0 (NaN as well, and nothing runs past the range).
    form.ptCurrentPos.x = static_cast<LONG>(std::max(0.0f, std::min(pixel.X, 1.0e9f)));
    form.ptCurrentPos.y = static_cast<LONG>(std::max(0.0f, std::min(pixel.Y, 1.0e9f))) + 2;
    HIMC context = ImmGetContext(hwnd_);
    if (context == nullptr) return;
    ImmSetCompositionWindow(context, &form);
    ImmReleaseContext(hwnd_, context);
}

} // namespace ui
