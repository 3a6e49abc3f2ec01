// ui::Control's placement and child operations that only the plug-ins' build carries.
#include "tolvek/ui/control/control.h"

namespace ui {

void Control::SetLocation(int x, int y) {
    x_ = x;
    y_ = y;
    // Without a window the position is only stored. The zero size is ignored because of
    // SWP_NOSIZE.
    if (HasWindow()) SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void Control::GetLocation(int* x, int* y) const {
    int left = x_;
    int top = y_;
    RECT r{};
    // With a window the answer is in screen coordinates, from the window's actual place; otherwise
    // it is the stored position. Either pointer may be null.
    if (HasWindow() && GetWindowRect(hwnd_, &r)) {
        left = r.left;
        top = r.top;
    }
    if (x != nullptr) *x = left;
    if (y != nullptr) *y = top;
}

int Control::GetLeft() const {
    int x = 0;
    GetLocation(&x, nullptr);
    return x;
}

int Control::GetTop() const {
    int y = 0;
    GetLocation(nullptr, &y);
    return y;
}

int Control::GetHeight() const {
    int height = 0;
    GetSize(nullptr, &height);
    return height;
}

// Goes through SetBounds with the stored x_ and y_, not GetLocation, whose screen coordinates
// would move a child window.
void Control::SetWidth(int width) { SetBounds(x_, y_, width, GetHeight()); }

void Control::SetHeight(int height) { SetBounds(x_, y_, Width(), height); }

int Control::ChildCount() const { return static_cast<int>(children_.size()); }

Control* Control::ChildAt(int i) const {
    if (i < 0 || i >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(i)];
}

} // namespace ui
