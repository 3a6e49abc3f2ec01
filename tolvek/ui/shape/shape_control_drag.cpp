// ui::ShapeControl (shape_control.h): dragging whole shapes and grips, and snapping.
//
// A motion arms a drag from its OnMouseDown (BeginMoveShape, HitGrip); the control then runs
// it from its own mouse handlers. A drag starts, or counts as moved, once the pointer is
// more than 6 pixels from its start along x or y. The preview is a Clone of the shape; the
// result reaches the shape itself with the final flag set:
//
//   move drag  armed ──left-button move > 6 px──► preview (Move, not final)
//              preview ──left release──► Move(final), selection cleared
//   grip drag  HitGrip ──move > 6 px──► preview (MoveGrip, aligned to the reference point)
//              preview ──release after a real move, or any left press──► MoveGrip(final,
//              object snap), grips collected again
#include <algorithm>
#include <cmath>

#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/pack_monitor.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/shape/shape_grip.h"
#include "tolvek/ui/shape/shape_list.h"

namespace ui {

namespace {

constexpr int kDragPixels = 6;
constexpr float kSnapPixels = 5;
constexpr float kAlignPixels = 10;

// trunc as an int, the ends of the range for values beyond it, 0 for NaN.
long long Truncated(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.0e18f) return 9000000000000000000LL;
    if (v <= -9.0e18f) return -9000000000000000000LL;
    return static_cast<long long>(v);
}

PointF Offset(PointF to, PointF from) {
    return PointF(to.X - from.X, to.Y - from.Y);
}

} // namespace

bool ShapeControl::FarFrom(PointF screen, int x, int y) const {
    const long long dx = Truncated(screen.X - static_cast<float>(x));
    const long long dy = Truncated(screen.Y - static_cast<float>(y));
    return dx > kDragPixels || dx < -kDragPixels || dy > kDragPixels || dy < -kDragPixels;
}

const ShapeControl::Grip* ShapeControl::CurrentGrip() const {
    if (currentGrip_ < 0 || currentGrip_ >= grips_->Count()) return nullptr;
    return &grips_->At(currentGrip_);
}

// ---- grips ----

bool ShapeControl::HitGrip(PointF point) {
    StopWorker();
    snapKind_ = 0;
    currentGrip_ = -1;
    const PointF q = DocumentToScreen(point);
    for (int i = 0; i < grips_->Count(); ++i) {
        const Grip& grip = grips_->At(i);
        const PointF g = DocumentToScreen(grip.point);
        const float dx = g.X - q.X;
        const float dy = g.Y - q.Y;
        const bool hit = grip.kind == Grip::kRound ? dx * dx + dy * dy <= 81
                                                   : -6 <= dx && dx <= 6 && -6 <= dy && dy <= 6;
        if (hit) {
            currentGrip_ = i;
            break;
        }
    }
    if (currentGrip_ < 0) return false;
    // The pointer is put on the grip, so the drag starts from where the grip is.
    const PointF g = DocumentToScreen(CurrentGrip()->point);
    POINT at{static_cast<LONG>(Truncated(g.X)), static_cast<LONG>(Truncated(g.Y))};
    if (HasWindow() && ::ClientToScreen(hwnd_, &at)) SetCursorPos(at.x, at.y);
    return true;
}

void ShapeControl::GripDragStep(int x, int y) {
    const Grip* current = CurrentGrip();
    if (current == nullptr) return;
    const Grip grip = *current;
    if (!FarFrom(DocumentToScreen(grip.point), x, y)) return;
    PointF c = ScreenToDocument(x, y);
    c = SnapPoint(c, grip.hasReference ? &grip.reference : nullptr, false);
    gripPreview_.reset(grip.owner != nullptr ? grip.owner->Clone() : nullptr);
    if (gripPreview_ == nullptr) return;
    const PointF offset = Offset(c, grip.point);
    gripPreview_->MoveGrip(grip.index, &offset, false);
    OnPaint();
}

bool ShapeControl::EndGripDrag(int x, int y, bool requireMove) {
    const Grip* current = CurrentGrip();
    if (current == nullptr) return false;
    const Grip grip = *current;
    const bool moved = FarFrom(DocumentToScreen(grip.point), x, y);
    if (requireMove && !moved) return false;
    if (gripPreview_ != nullptr) {
        gripPreview_.reset();
        if (moved && grip.owner != nullptr) {
            PointF c = ScreenToDocument(x, y);
            c = SnapPoint(c, grip.hasReference ? &grip.reference : nullptr, true);
            const PointF offset = Offset(c, grip.point);
            grip.owner->MoveGrip(grip.index, &offset, true);
        }
    }
    // The grips shown are the ones the selected shapes report for their new state.
    grips_->Clear();
    for (int i = 0; i < selection_->Count(); ++i)
        if (Shape* shape = selection_->GetAt(i)) shape->GetGrips(grips_.get());
    currentGrip_ = -1;
    OnPaint();
    return true;
}

// ---- moving whole shapes ----

void ShapeControl::BeginMoveShape(Shape* shape, PointF point) {
    StopWorker();
    snapKind_ = 0;
    pressed_ = nullptr;
    movePreview_.reset();
    if (shape == nullptr || !shape->CanMove()) return;
    pressPoint_ = point;
    pressed_ = shape;
    currentGrip_ = -1;
    gripPreview_.reset();
}

bool ShapeControl::MoveDragStep(int x, int y) {
    if (pressed_ == nullptr || !pressed_->CanMove()) return false;
    if (!FarFrom(DocumentToScreen(pressPoint_), x, y)) return false;
    const PointF c = ScreenToDocument(x, y);
    movePreview_.reset();
    movePreview_.reset(pressed_->Clone());
    grips_->Clear();
    if (movePreview_ == nullptr) return false;
    const PointF offset = Offset(c, pressPoint_);
    movePreview_->Move(&offset, false);
    OnPaint();
    return true;
}

void ShapeControl::MoveDragCommit(int x, int y) {
    if (pressed_ != nullptr && movePreview_ != nullptr && pressed_->CanMove()) {
        const PointF c = ScreenToDocument(x, y);
        const PointF offset = Offset(c, pressPoint_);
        pressed_->Move(&offset, true);
        movePreview_.reset();
        ClearSelection();
        OnPaint();
    }
    movePreview_.reset();
    pressed_ = nullptr;
}

// ---- snapping ----

PointF ShapeControl::SnapPoint(PointF point, const PointF* reference, bool objectSnap) {
    if (objectSnap && sink_ != nullptr && document_ != nullptr) {
        workerReference_ = reference;
        const PointF pixel = sink_->WorldToScreen(point);
        const PointF a = sink_->ScreenToWorld(pixel.X - kSnapPixels, pixel.Y - kSnapPixels);
        const PointF b = sink_->ScreenToWorld(pixel.X + kSnapPixels, pixel.Y + kSnapPixels);
        const float box[4] = {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
        PackMonitor picker(sink_->WindowDc(), sink_->Transform(), sink_->YUp(), box, PackMonitor::kSnap);
        picker.SetCursor(point, DocumentToScreen(point));
        const Grip* grip = CurrentGrip();
        const Shape* gripOwner = grip != nullptr ? grip->owner : nullptr;
        for (int i = document_->Count() - 1; i >= 0; --i) {
            Shape* shape = document_->GetAt(i);
            if (shape == nullptr || shape->IsHidden() || shape == gripOwner) continue;
            picker.Run(shape);
            if (picker.SnapKind() >= 1 && picker.SnapKind() <= 4) return picker.SnapPoint();
        }
    }
    if (reference != nullptr) {
        const float t = kAlignPixels / GetScale();
        if (std::fabs(point.X - reference->X) <= t) point.X = reference->X;
        if (std::fabs(point.Y - reference->Y) <= t) point.Y = reference->Y;
    }
    if (objectSnap) {
        // The last cursor point is kept for a background snapper; a worker in the slot is
        // left running (it is only ever stopped through StopWorker).
        workerCursor_ = point;
        snapKind_ = 0;
        snapText_.clear();
    }
    return point;
}

} // namespace ui
