// ui::SplitContainer: layout, dragging and the inverted drag bar.
#include "tolvek/ui/split/split_container.h"

#include <algorithm>

namespace ui {

namespace {

// The checkerboard of the drag bar: one pixel on, one off, shifted on every row.
constexpr WORD kCheckerRows[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};

// Both resize cursors, loaded once per process.
HCURSOR SizeCursor(std::uint8_t orientation) {
    // Cursors loaded with a null instance are shared system ones, so nothing has to destroy them.
    static const HCURSOR sideBySide = LoadCursorW(nullptr, IDC_SIZEWE);
    static const HCURSOR stacked = LoadCursorW(nullptr, IDC_SIZENS);
    return orientation == 1 ? sideBySide : stacked;
}

} // namespace

SplitContainer::SplitContainer() = default;

SplitContainer::~SplitContainer() = default;

void SplitContainer::SetSplitPercent(int percent) {
    splitPercent_ = std::clamp(percent, 0, 100);
    if (HasWindow()) LayOut();
}

int SplitContainer::Extent() const {
    int width = 0, height = 0;
    GetSize(&width, &height);
    return orientation_ == 1 ? width : height;
}

int SplitContainer::SplitPosition() const {
    // Truncates to whole pixels: 33 % of 300 gives 99.
    return static_cast<int>(static_cast<float>(splitPercent_) / 100.0f * static_cast<float>(Extent()));
}

RECT SplitContainer::BarRectangle(int position) const {
    int width = 0, height = 0;
    GetSize(&width, &height);
    if (orientation_ == 1) return RECT{position, 0, position + kBarSize, height};
    return RECT{0, position, width, position + kBarSize};
}

void SplitContainer::LayOut() {
    int width = 0, height = 0;
    GetSize(&width, &height);
    OnSize(width, height);
}

void SplitContainer::OnSize(int width, int height) {
    // The bar's place comes from GetSize, not from the arguments, so GetSize must already report
    // the new size when this runs. With a width of 400 at 25 %, the first panel gets 0 to 99, the
    // bar 100 to 103, and the second panel starts at 104 with width 296.
    const int p = SplitPosition();
    const std::vector<Control*>& panels = Children();
    if (!panels.empty()) {
        if (orientation_ == 1)
            panels[0]->SetBounds(0, 0, p, height);
        else
            panels[0]->SetBounds(0, 0, width, p);
    }
    if (panels.size() >= 2) {
        if (orientation_ == 1)
            panels[1]->SetBounds(p + kBarSize, 0, width - p - kBarSize, height);
        else
            panels[1]->SetBounds(0, p + kBarSize, width, height - p - kBarSize);
    }
}

int SplitContainer::Candidate(int x, int y) const {
    const int moved = orientation_ == 1 ? x - dragStartX_ : y - dragStartY_;
    // splitPercent_ stays unchanged during a drag, so the distance is measured from a fixed bar:
    // pressed at 202 with the bar at 200, a mouse at 242 asks for 240.
    const int candidate = SplitPosition() + moved;
    if (candidate < kEdgeMargin) return kEdgeMargin;
    return std::min(candidate, Extent() - kEdgeMargin);
}

void SplitContainer::OnMouseDown(int button, int x, int y) {
    Control::OnMouseDown(button, x, y);
    if (button != 1 || !Draggable()) return;
    const RECT bar = BarRectangle(SplitPosition());
    if (x < bar.left || x > bar.right || y < bar.top || y > bar.bottom) return;
    // Capture keeps mouse messages coming while the pointer is over the panels, and the move and
    // release handlers take it as the sign that a drag is under way.
    SetCapture(hwnd_);
    dragStartX_ = x;
    dragStartY_ = y;
    MoveDragBar(SplitPosition());
}

void SplitContainer::OnMouseMove(int keyState, int x, int y) {
    Control::OnMouseMove(keyState, x, y);
    // An exact comparison: a move with Shift, Ctrl or another button also held leaves the drag bar
    // where it is.
    if (keyState != MK_LBUTTON || !Draggable() || GetCapture() != hwnd_) return;
    MoveDragBar(Candidate(x, y));
}

void SplitContainer::OnMouseUp(int button, int x, int y) {
    Control::OnMouseUp(button, x, y);
    // Only the release of a drag that began on the bar moves it: a release elsewhere (after
    // a press outside the bar) would otherwise be measured from a stale start.
    if (button != 1 || !Draggable() || GetCapture() != hwnd_) return;
    ReleaseCapture();
    // Erases the drag bar before LayOut moves the panels; inverting again restores the pixels only
    // while they are unchanged.
    MoveDragBar(0);
    const int moved = orientation_ == 1 ? x - dragStartX_ : y - dragStartY_;
    if (moved >= -2 && moved <= 2) return;
    const int extent = Extent();
    if (extent <= 0) return;
    const int candidate = Candidate(x, y);
    // Truncation to a whole percent can shift the bar from where it was dropped: 203 of 400 is
    // 50.75 %, stored as 50, so it returns to 200.
    splitPercent_ = std::clamp(
        static_cast<int>(static_cast<float>(candidate) / static_cast<float>(extent) * 100.0f), 0, 100);
    dragStartX_ = 0;
    dragStartY_ = 0;
    LayOut();
}

void SplitContainer::MoveDragBar(int position) {
    // Erasing relies on BarRectangle giving the same rectangle as when the bar was drawn, so size
    // and orientation must not change in between. Position 0 means erase only.
    if (dragBar_ != -1) {
        InvertBar(dragBar_);
        dragBar_ = -1;
    }
    if (position != 0) {
        InvertBar(position);
        dragBar_ = position;
    }
}

void SplitContainer::InvertBar(int position) {
    // Without DCX_CLIPCHILDREN the drawing is not clipped at the panels, so the bar shows over
    // them.
    HDC dc = GetDCEx(hwnd_, nullptr, DCX_LOCKWINDOWUPDATE | DCX_CACHE);
    if (dc == nullptr) return;
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kCheckerRows);
    HBRUSH brush = pattern != nullptr ? CreatePatternBrush(pattern) : nullptr;
    if (brush != nullptr) {
        HGDIOBJ old = SelectObject(dc, brush);
        const RECT r = BarRectangle(position);
        // PATINVERT XORs the pattern into the window, so a second call with the same position
        // undoes the first.
        PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, PATINVERT);
        // A brush still selected into a device context cannot be deleted, so the old one goes back
        // first.
        SelectObject(dc, old);
        DeleteObject(brush);
    }
    if (pattern != nullptr) DeleteObject(pattern);
    ReleaseDC(hwnd_, dc);
}

LRESULT SplitContainer::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam names the window under the pointer, so the panels keep their own cursors. Returning 1
    // stops further processing from setting another cursor.
    if (message == WM_SETCURSOR && reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT) {
        SetCursor(SizeCursor(orientation_));
        return 1;
    }
    // Applies a percentage set before the window existed, which SetSplitPercent only stored.
    if (message == WM_CREATE) LayOut();
    return Control::WndProc(message, wParam, lParam);
}

} // namespace ui
