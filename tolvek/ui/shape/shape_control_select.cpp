// ui::ShapeControl (shape_control.h): selection by box or point.
#include <algorithm>

#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/pack_monitor.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/shape/shape_grip.h"
#include "tolvek/ui/shape/shape_list.h"

namespace ui {

namespace {

// A point is widened by this many pixels each way.
constexpr float kPickPixels = 5;

} // namespace

// Adds to the selection instead of replacing it, so call ClearSelection first for a fresh one. The
// answer is the whole selection, not just the shapes hit by this call.
ShapeControl::ShapeList* ShapeControl::Select(const float rect[4], bool single, bool windowMode, bool collectGrips,
                                              ShapeFilter filter) {
    StopWorker();
    snapKind_ = 0;
    if (rect == nullptr || sink_ == nullptr || document_ == nullptr) return GetSelection();
    // The corners may come in any order: {30, 5, 10, 20} becomes {10, 5, 30, 20}.
    float box[4] = {std::min(rect[0], rect[2]), std::min(rect[1], rect[3]), std::max(rect[0], rect[2]),
                    std::max(rect[1], rect[3])};
    if (rect[0] == rect[2] && rect[1] == rect[3]) {
        // Widened in pixels, but without the y flip: the box stays in document coordinates.
        const PointF pixel = sink_->WorldToScreen(PointF(rect[0], rect[1]));
        // At scale 2 the 5 pixels are 2.5 units, so the point (100, 50) gives a box from (97.5,
        // 47.5) to (102.5, 52.5).
        const PointF a = sink_->ScreenToWorld(pixel.X - kPickPixels, pixel.Y - kPickPixels);
        const PointF b = sink_->ScreenToWorld(pixel.X + kPickPixels, pixel.Y + kPickPixels);
        box[0] = std::min(a.X, b.X);
        box[1] = std::min(a.Y, b.Y);
        box[2] = std::max(a.X, b.X);
        box[3] = std::max(a.Y, b.Y);
    }
    PackMonitor picker(sink_->WindowDc(), sink_->Transform(), sink_->YUp(), box,
                       windowMode ? PackMonitor::kWindow : PackMonitor::kCrossing);
    // OnPaint draws from index 0 up, so walking down meets the topmost shape first, which is the
    // one a single pick should take.
    for (int i = document_->Count() - 1; i >= 0; --i) {
        Shape* shape = document_->GetAt(i);
        if (shape == nullptr || shape->IsHidden()) continue;
        if (!picker.Run(shape)) continue;
        // A rejected shape does not end a single pick; the search goes on to the shapes beneath
        // it.
        if (filter != nullptr && !filter(shape)) continue;
        if (shape->flags != Shape::kSelected && !selection_->Contains(shape)) {
            selection_->Add(shape);
            shape->flags = Shape::kSelected;
            if (collectGrips) shape->GetGrips(grips_.get());
        }
        // Also stops on a hit that was already selected, so repeated clicks do not dig down to the
        // shape below.
        if (single) break;
    }
    return GetSelection();
}

// The pointer is to the live list, which the control owns and ClearSelection empties.
ShapeControl::ShapeList* ShapeControl::GetSelection() {
    return selection_->Count() > 0 ? selection_.get() : nullptr;
}

bool ShapeControl::ClearSelection() {
    const bool had = selection_->Count() > 0;
    for (int i = 0; i < selection_->Count(); ++i)
        if (Shape* shape = selection_->GetAt(i)) shape->flags = 0;
    grips_->Clear();
    // The index points into the grip list just emptied, so it must be reset with it.
    currentGrip_ = -1;
    gripPreview_.reset();
    selection_->Clear();
    return had;
}

} // namespace ui
