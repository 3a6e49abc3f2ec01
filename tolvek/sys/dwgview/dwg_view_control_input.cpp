// DwgViewControl: the window procedure (mouse, wheel, paint, destroy) and the tool cursor.
#include <array>

#include "tolvek/sys/dwgview/dwg_view_control.h"
#include "tolvek/sys/dwgview/tool_cursor.h"
#include "tolvek/sys/gl/gl_context.h"

namespace {

// The cursors of the three kinds: 64 pixels, half-size 6.
constexpr int kCursorSide = 64;
constexpr int kCursorHalf = 6;

} // namespace

LRESULT DwgViewControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_PAINT:
        Paint();
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        OnButtonDown(message, wParam, lParam);
        break;
    case WM_MBUTTONDBLCLK:
        if (current_ != nullptr && IsWindowEnabled(window_)) Fit(true);
        break;
    case WM_MOUSEWHEEL:
        OnMouseWheel(wParam);
        break;
    default:
        break;
    }
    return 0;
}

void DwgViewControl::OnButtonDown(UINT message, WPARAM, LPARAM lParam) {
    if (current_ == nullptr || !IsWindowEnabled(window_)) return;
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    if (message == WM_MBUTTONDOWN) {
        panAnchor_ = POINT{x, y};
        return;
    }
    if (tool_ != nullptr) {
        tool_->OnButtonDown(message == WM_LBUTTONDOWN ? 1 : 2, x, y);
        return;
    }
    // A right click goes on cutting while the owner still wants it.
    if (message == WM_RBUTTONDOWN && owner_ != nullptr && mode_ == kModeCut) SetTool(&cutTool_);
}

void DwgViewControl::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    if (current_ == nullptr || !IsWindowEnabled(window_)) return;
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    if (wParam & MK_MBUTTON) {
        current_->view.Pan(x - panAnchor_.x, panAnchor_.y - y);
        panAnchor_ = POINT{x, y};
        Paint();
    } else if (!labelPixels_.empty() || rubberCursor_ != nullptr) {
        Paint();
    }
}

void DwgViewControl::OnMouseWheel(WPARAM wParam) {
    if (current_ == nullptr || !IsWindowEnabled(window_)) return;
    const POINT centre = CursorInWindow();
    const SIZE size = ClientSize();
    const float factor = GET_WHEEL_DELTA_WPARAM(wParam) < 0 ? -1.5f : 1.5f;
    current_->view.ZoomAt(centre.x, centre.y, size.cx, size.cy, factor);
    Paint();
}

void DwgViewControl::OnDestroy() {
    // The window goes: nothing of the sheets may stay reachable, neither the sheet on show
    // nor the tool's selection in it, and the context goes with the window's DC.
    if (tool_ != nullptr) tool_->Detach();
    tool_ = nullptr;
    rubberCursor_ = nullptr;
    current_ = nullptr;
    for (const std::unique_ptr<Sheet>& sheet : sheets_)
        DeleteDisplayList(*sheet);
    sheets_.clear();
    gl_.reset();
    window_ = nullptr;
}

bool DwgViewControl::SetCursor() {
    static std::array<HCURSOR, 3> cursors{}; // made on first use, kept for the program's life
    const int kind = tool_ != nullptr ? tool_->CursorKind() : 0;
    if (kind < 0 || kind > 2) return false;
    HCURSOR& cursor = cursors[static_cast<std::size_t>(kind)];
    if (cursor == nullptr) cursor = MakeToolCursor(kind, kCursorSide, kCursorHalf);
    if (cursor == nullptr) return false;
    ::SetCursor(cursor);
    return true;
}
