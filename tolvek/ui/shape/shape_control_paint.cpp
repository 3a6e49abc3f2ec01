// ui::ShapeControl (shape_control.h): painting, zooming and the view's conversions.
//
// A frame, bottom to top: background of the list; the shapes from index 0 up (left out: the
// one whose value is edited, the owner of a dragged grip and the pressed shape while their
// previews show, hidden ones; selected ones highlighted); foreground of the list; the grips
// (unless one is dragged); the move and grip previews; the value editor; the motion's
// overlay; the snap marker; the tip beside the cursor.
#include <algorithm>
#include <cmath>

#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/pack_monitor.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/shape/shape_grip.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/shape_motion.h"
#include "tolvek/ui/shape/value_editor.h"

namespace ui {

namespace {

// The tip sits this far right of and below the cursor.
constexpr int kTipDx = 25;
constexpr int kTipDy = 30;

} // namespace

void ShapeControl::PaintWithoutSink() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc != nullptr) {
        RECT client{};
        GetClientRect(hwnd_, &client);
        HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
    }
    EndPaint(hwnd_, &ps);
}

void ShapeControl::OnPaint() {
    if (!HasWindow() || releasing_) return;
    if (sink_ == nullptr) {
        PaintWithoutSink();
        return;
    }
    int cx = 0;
    int cy = 0;
    GetClientSize(&cx, &cy);
    GdiMonitor* sink = sink_.get();
    sink->Begin(cx, cy);
    sink->SetAntiAlias(true);
    if (document_ != nullptr) {
        document_->DrawBackground(sink);
        const Shape* gripOwner = gripPreview_ != nullptr ? CurrentGrip()->owner : nullptr;
        const Shape* edited = activeEditor_ != nullptr ? activeEditor_->Owner() : nullptr;
        for (int i = 0; i < document_->Count(); ++i) {
            Shape* shape = document_->GetAt(i);
            if (shape == nullptr || shape == edited || shape->IsHidden()) continue;
            if (gripOwner != nullptr && shape == gripOwner) continue;
            if (movePreview_ != nullptr && shape == pressed_) continue;
            if (shape->IsSelected()) {
                sink->SetHighlight(true);
                shape->Draw(sink);
                sink->SetHighlight(false);
            } else {
                shape->Draw(sink);
            }
        }
        document_->DrawForeground(sink);
    }
    if (currentGrip_ < 0)
        for (int i = 0; i < grips_->Count(); ++i)
            sink->DrawGrip(&grips_->At(i).point, grips_->At(i).kind);
    if (movePreview_ != nullptr) movePreview_->Draw(sink);
    if (gripPreview_ != nullptr) gripPreview_->Draw(sink);
    if (activeEditor_ != nullptr) activeEditor_->Draw(sink);
    if (motion_ != nullptr) motion_->Draw(sink);
    if (snapKind_ != 0) sink->DrawSnapMarker(&snapPoint_, snapKind_);
    if (!snapText_.empty() || !prompt_.empty()) {
        if (tipFont_ == 0) tipFont_ = sink->GetFont(L"NSimSun", 12);
        const std::wstring& tip = !snapText_.empty() ? snapText_ : prompt_;
        int x = 0;
        int y = 0;
        if (ClientCursor(&x, &y))
            sink->DrawTip(tip.c_str(), static_cast<int>(tip.size()), tipFont_, static_cast<float>(x + kTipDx),
                          static_cast<float>(y + kTipDy));
    }
    sink->End();
}

// ---- zooming ----

void ShapeControl::ZoomExtents() {
    if (sink_ == nullptr || document_ == nullptr) return;
    fits_ = false;
    PackMonitor extents(sink_->WindowDc(), sink_->Transform(), sink_->YUp(), nullptr, PackMonitor::kExtents);
    for (int i = document_->Count() - 1; i >= 0; --i)
        extents.Run(document_->GetAt(i));
    document_->DrawBackground(&extents);
    document_->DrawForeground(&extents);
    float box[4];
    extents.Bounds(box);
    ZoomToRect(box[0], box[1], box[2] - box[0], box[3] - box[1]);
}

void ShapeControl::ZoomToRect(float x, float y, float width, float height) {
    fits_ = false;
    if (x > x + width || y > y + height || !(width > 1) || !(height > 1)) return;
    if (sink_ == nullptr) return;
    int clientWidth = 0;
    int clientHeight = 0;
    GetClientSize(&clientWidth, &clientHeight);
    const float cx = static_cast<float>(clientWidth);
    const float cy = static_cast<float>(clientHeight);
    const bool scroll = (flags_ & kScrollMode) != 0;
    const float margin = scroll ? 10.0f : 50.0f;
    const float sx = (cx - margin) / width;
    const float sy = (cy - margin) / height;
    float s = std::min(sx, sy);
    float oy = 0;
    bool fits = false;
    if (scroll && !allShow_) {
        s = sx;
        if (height * s > cy) {
            oy = cy - height * s - 5;
        } else {
            oy = (cy - height * s) / 2;
            fits = true;
        }
    } else {
        oy = (cy - height * s) / 2;
        fits = scroll;
    }
    // A window too small for the margin (or a rectangle too large for floats) would give a
    // view without scale: the view stays as it was.
    if (!(s > 0) || !std::isfinite(s)) return;
    fits_ = fits;
    const float ox = (cx - width * s) / 2;
    if ((flags_ & kYUp) != 0) {
        oy = cy - oy;
        y = -y;
    }
    const float transform[6] = {s, 0, 0, s, ox - x * s, oy - y * s};
    sink_->SetTransform(transform);
    OnPaint();
}

// ---- conversions ----

PointF ShapeControl::DocumentToScreen(PointF point) const {
    if ((flags_ & kYUp) != 0) point.Y = -point.Y;
    return WorldToScreen(point);
}

PointF ShapeControl::WorldToScreen(PointF point) const {
    return sink_ != nullptr ? sink_->WorldToScreen(point) : point;
}

PointF ShapeControl::ScreenToDocument(int x, int y) const {
    PointF p = sink_ != nullptr ? sink_->ScreenToWorld(static_cast<float>(x), static_cast<float>(y))
                                : PointF(static_cast<float>(x), static_cast<float>(y));
    if ((flags_ & kYUp) != 0) p.Y = -p.Y;
    return p;
}

float ShapeControl::GetScale() const {
    return sink_ != nullptr ? sink_->Transform()[0] : 1.0f;
}

} // namespace ui
