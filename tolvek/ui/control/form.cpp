// ui::Form: settings, closing, window creation and placement.
//
// Window style from the border style. Styles 1 to 6 start from WS_CAPTION | WS_SYSMENU, plus
// WS_MINIMIZEBOX / WS_MAXIMIZEBOX for caption-box bits 0 / 1:
//   0  WS_POPUP | WS_BORDER | WS_SYSMENU instead (no caption, no boxes)   ex 0
//   1  the caption style                                                  ex 0
//   2  + WS_BORDER                                                        ex WS_EX_CLIENTEDGE
//   3  + WS_BORDER                                                        ex WS_EX_DLGMODALFRAME
//   4  + WS_BORDER | WS_THICKFRAME (sizable)                              ex 0
//   5  + WS_BORDER                                                        ex WS_EX_TOOLWINDOW
//   6  + WS_BORDER | WS_THICKFRAME                                        ex WS_EX_DLGMODALFRAME
#include "tolvek/ui/control/form.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

Form::Form() {
    x_ = 0;
    y_ = 0;
    width_ = 300;
    height_ = 300;
}

Form::~Form() {
    // The window goes while this is still a form, so that its dialog procedure can release
    // the item wrappers before they are freed.
    if (HasWindow()) DestroyWindow(hwnd_);
    ownedItems_.clear();
}

LRESULT Form::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        dialogResult_ = LOWORD(wParam);
        OnClosing(wParam);
        OnClosed();
        Closed.Fire(this, &dialogResult_);
        if (HWND owner = GetWindow(hwnd_, GW_OWNER)) SetActiveWindow(owner);
    }
    return Control::WndProc(message, wParam, lParam);
}

void Form::GetCreateParams(CreateParams& params) {
    params.className = L"sys_Form";
    params.text = caption_.c_str();
    DWORD style = WS_CAPTION | WS_SYSMENU;
    if (captionBoxes_ & 1) style |= WS_MINIMIZEBOX;
    if (captionBoxes_ & 2) style |= WS_MAXIMIZEBOX;
    DWORD exStyle = 0;
    switch (borderStyle_) {
    case 0:
        style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        break;
    case 2:
        style |= WS_BORDER;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    case 3:
        style |= WS_BORDER;
        exStyle = WS_EX_DLGMODALFRAME;
        break;
    case 4:
        style |= WS_BORDER | WS_THICKFRAME;
        break;
    case 5:
        style |= WS_BORDER;
        exStyle = WS_EX_TOOLWINDOW;
        break;
    case 6:
        style |= WS_BORDER | WS_THICKFRAME;
        exStyle = WS_EX_DLGMODALFRAME;
        break;
    default:
        break;
    }
    params.style = style;
    params.exStyle = exStyle;
}

void Form::OnLoad() {
    Load.Fire(this, nullptr);
}

void Form::OnClosing(WPARAM) {}

void Form::OnClosed() {}

void Form::SetStartPosition(int code) {
    // Widened first, so that the smallest int has an absolute value too.
    const long long absolute = std::llabs(static_cast<long long>(code));
    if (absolute > 3) throw "err";
    startPosition_ = static_cast<std::int32_t>(absolute);
}

void Form::SetBorderStyle(int code) {
    if (code >= 0 && code <= 6) borderStyle_ = code;
}

void Form::SetMinimizeBox(bool on) {
    captionBoxes_ = on ? (captionBoxes_ | 1) : (captionBoxes_ & ~1);
}

void Form::SetMaximizeBox(bool on) {
    captionBoxes_ = on ? (captionBoxes_ | 2) : (captionBoxes_ & ~2);
}

void Form::SetText(const wchar_t* caption) {
    if (HasWindow()) SetWindowTextW(hwnd_, caption);
    caption_ = caption != nullptr ? caption : L"";
}

int Form::GetText(wchar_t* buffer, int capacity) {
    if (HasWindow() && GetWindowTextLengthW(hwnd_) > 0) return GetWindowTextW(hwnd_, buffer, capacity);
    if (buffer == nullptr || capacity <= 0) return 0;
    const std::size_t count = std::min(caption_.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(caption_.data(), count, buffer);
    buffer[count] = L'\0';
    return static_cast<int>(count);
}

void Form::SetIcon(HINSTANCE module, int iconId) {
    if (module == nullptr) module = GetModuleHandleW(nullptr);
    const auto roundUp = [](int side) { return (side + 15) / 16 * 16; };
    // Shared icons live as long as their module, so the window may keep showing them after
    // this form is gone.
    const auto load = [&](int metricX, int metricY) {
        return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                             roundUp(GetSystemMetrics(metricX)),
                                             roundUp(GetSystemMetrics(metricY)), LR_SHARED));
    };
    if (HICON big = load(SM_CXICON, SM_CYICON))
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (HICON small = load(SM_CXSMICON, SM_CYSMICON))
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void Form::Close() {
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void Form::CloseWithResult(int result) {
    PostMessageW(hwnd_, WM_CLOSE, static_cast<WPARAM>(static_cast<std::uint32_t>(result)), 0);
}

bool Form::RegisterAndCreate(HWND owner, const CreateParams& params) {
    // A null module is resolved by the window creation (the owner's module, else the
    // library's), which registers the class there.
    if (moduleInstance_ != nullptr) params.RegisterClass(moduleInstance_);
    CreateControlWindow(owner, params, moduleInstance_);
    if (!HasWindow()) return false;
    OnLoad();
    PlaceWindow();
    return true;
}

void Form::PlaceWindow() {
    if (!HasWindow()) return;
    RECT window{};
    GetWindowRect(hwnd_, &window);
    // A child's position counts in its parent's client area, as its bounds do.
    if ((GetWindowLongW(hwnd_, GWL_STYLE) & WS_CHILD) != 0)
        MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&window), 2);
    bool xSet = x_ != 0;
    bool ySet = y_ != 0;
    const bool widthSet = width_ != 0;
    const bool heightSet = height_ != 0;
    if (!xSet) x_ = window.left;
    if (!ySet) y_ = window.top;
    if (!widthSet) width_ = window.right - window.left;
    if (!heightSet) height_ = window.bottom - window.top;

    if (startPosition_ == 1) {
        x_ = std::max(0, (GetSystemMetrics(SM_CXFULLSCREEN) - width_) / 2);
        y_ = std::max(0, (GetSystemMetrics(SM_CYFULLSCREEN) - height_) / 2);
        xSet = ySet = true;
    } else if (startPosition_ == 2) {
        if (HWND owner = GetWindow(hwnd_, GW_OWNER)) {
            RECT client{};
            GetClientRect(owner, &client);
            POINT p{std::max(0, (client.right - client.left - width_) / 2),
                    std::max(0, (client.bottom - client.top - height_) / 2)};
            ::ClientToScreen(owner, &p);
            x_ = p.x;
            y_ = p.y;
            xSet = ySet = true;
        }
    }

    if (!xSet && !ySet && !widthSet && !heightSet) return;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!xSet && !ySet) flags |= SWP_NOMOVE;
    if (!widthSet && !heightSet) flags |= SWP_NOSIZE;
    SetWindowPos(hwnd_, nullptr, x_, y_, width_, height_, flags);
}

} // namespace ui
