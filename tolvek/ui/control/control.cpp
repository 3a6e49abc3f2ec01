// ui::Control: construction, windows and children, geometry and appearance.
#include "tolvek/ui/control/control.h"

#include <algorithm>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/ui/control/clipboard_text.h"

namespace ui {

Control::Control() = default;

Control::~Control() {
    // A parent or child that outlives this object must not keep a pointer to it.
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
    for (Control* child : children_)
        if (child->parent_ == this) child->parent_ = nullptr;
    if (HasWindow()) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
    if (font_ != nullptr) DeleteObject(font_);
    font_ = nullptr;
    children_.clear();
}

bool Control::HasWindow() const {
    return hwnd_ != nullptr && IsWindow(hwnd_);
}

void Control::RemoveChild(Control* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    if (child->parent_ == this) child->parent_ = nullptr;
}

// ---- windows ----

void Control::AddChild(Control* child) {
    if (child == nullptr || child->parent_ == this) return;
    const bool childHasWindow = child->HasWindow();
    if (!HasWindow() && childHasWindow) return;
    if (child->parent_ != nullptr) child->parent_->RemoveChild(child);
    child->parent_ = this;
    if (childHasWindow) {
        SetParent(child->hwnd_, hwnd_);
    } else if (HasWindow()) {
        CreateParams params{};
        child->GetCreateParams(params);
        child->CreateControlWindow(hwnd_, params, nullptr);
    }
    children_.push_back(child);
}

void Control::CreateWindowIn(HWND parent) {
    if (parent == nullptr || !IsWindow(parent) || HasWindow()) return;
    CreateParams params{};
    GetCreateParams(params);
    params.RegisterClass(sys::ModuleInstance());
    CreateControlWindow(parent, params, nullptr);
}

void Control::CreateDocked(HWND parent) {
    if (parent == nullptr || HasWindow()) return;
    CreateParams params{};
    GetCreateParams(params);
    params.style = (params.style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_BORDER |
                                     WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) |
                   WS_CHILD | WS_CLIPSIBLINGS;
    CreateControlWindow(parent, params, nullptr);
}

void Control::CreateControlWindow(HWND parent, const CreateParams& params, HINSTANCE instance) {
    if (instance == nullptr && parent != nullptr)
        instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    if (instance == nullptr) instance = sys::ModuleInstance();
    params.RegisterClass(instance);
    if (HasWindow()) return;
    hwnd_ = CreateWindowExW(params.exStyle, params.className, params.text, params.style, x_, y_, width_,
                            height_, parent, nullptr, instance, nullptr);
    if (hwnd_ != nullptr) AttachWindow(instance);
}

LRESULT Control::AttachWindow(HINSTANCE instance) {
    ApplyFont();
    SetWindowSubclass(hwnd_, &Control::SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
    // By index: a child's creation may add further children to this control.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Control* child = children_[i];
        child->parent_ = this;
        CreateParams params{};
        child->GetCreateParams(params);
        child->CreateControlWindow(hwnd_, params, instance);
    }
    int width = 0;
    int height = 0;
    GetSize(&width, &height);
    DispatchMessage(WM_SIZE, 0, static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(width, height))));
    return WndProc(WM_CREATE, 0, 0);
}

Control* Control::FromHwnd(HWND hwnd) {
    if (hwnd == nullptr) return nullptr;
    DWORD_PTR refData = 0;
    if (!GetWindowSubclass(hwnd, &Control::SubclassProc, 0, &refData)) return nullptr;
    return reinterpret_cast<Control*>(refData);
}

// ---- geometry and appearance ----

void Control::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    if (HasWindow())
        SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::GetSize(int* width, int* height) const {
    int w = width_;
    int h = height_;
    RECT r{};
    if (HasWindow() && GetWindowRect(hwnd_, &r)) {
        w = r.right - r.left;
        h = r.bottom - r.top;
    }
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
}

int Control::Width() const {
    int width = 0;
    GetSize(&width, nullptr);
    return width;
}

void Control::GetClientSize(int* width, int* height) const {
    int w = width_;
    int h = height_;
    RECT r{};
    if (HasWindow() && GetClientRect(hwnd_, &r)) {
        w = r.right - r.left;
        h = r.bottom - r.top;
    }
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
}

void Control::SetBounds(int x, int y, int width, int height) {
    if (x == x_ && y == y_ && width == width_ && height == height_) return;
    if (HasWindow()) {
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (x == x_ && y == y_) flags |= SWP_NOMOVE;
        if (width == width_ && height == height_) flags |= SWP_NOSIZE;
        SetWindowPos(hwnd_, nullptr, x, y, width, height, flags);
    }
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
}

void Control::ClientToScreen(int* x, int* y) const {
    POINT p{x != nullptr ? *x : 0, y != nullptr ? *y : 0};
    ::ClientToScreen(hwnd_, &p);
    if (x != nullptr) *x = p.x;
    if (y != nullptr) *y = p.y;
}

void Control::Invalidate() {
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::Show() {
    if (HasWindow()) ShowWindow(hwnd_, SW_SHOW);
}

void Control::Hide() {
    if (HasWindow()) ShowWindow(hwnd_, SW_HIDE);
}

bool Control::IsVisible() const {
    return IsWindowVisible(hwnd_) != FALSE;
}

void Control::Focus() {
    SetFocus(hwnd_);
}

void Control::SetBackColor(COLORREF color) {
    backColor_ = color & 0xFFFFFFu;
}

COLORREF Control::GetBackColor() const {
    return backColor_ != 0 ? backColor_ : GetSysColor(COLOR_WINDOW);
}

// ---- clipboard ----

void Control::CopyTextToClipboard(const wchar_t* text, int count) {
    ui::CopyTextToClipboard(hwnd_, text, count);
}

} // namespace ui
