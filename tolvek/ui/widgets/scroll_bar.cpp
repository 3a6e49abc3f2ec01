// ui::ScrollBar, ui::HScrollBar, ui::VScrollBar: range, position and the scroll requests.
#include "tolvek/ui/widgets/scroll_bar.h"

namespace ui {

ScrollBar::ScrollBar() = default;

ScrollBar::~ScrollBar() = default;

LRESULT ScrollBar::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetRange(minimum_, maximum_, position_, page_);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        GetScrollInfo(hwnd_, SB_CTL, &info);
        info.fMask = LOWORD(wParam);
        OnScroll(&info);
        return 1;
    }
    default:
        break;
    }
    return Control::WndProc(message, wParam, lParam);
}

void ScrollBar::GetCreateParams(CreateParams& params) {
    params.className = L"SCROLLBAR";
    params.text = nullptr;
    params.style = WS_CHILD | WS_VISIBLE | SBS_HORZ;
    params.exStyle = 0;
}

void ScrollBar::OnScroll(SCROLLINFO* info) {
    Scroll.Fire(this, info);
}

void ScrollBar::SetRange(int minimum, int maximum, int position, int page) {
    minimum_ = minimum;
    maximum_ = maximum;
    position_ = position;
    page_ = page;
    if (!HasWindow()) return;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = minimum;
    info.nMax = maximum;
    info.nPage = static_cast<UINT>(page);
    info.nPos = position;
    SetScrollInfo(hwnd_, SB_CTL, &info, TRUE);
}

void ScrollBar::SetPos(int position) {
    if (HasWindow()) SetScrollPos(hwnd_, SB_CTL, position, TRUE);
    position_ = position;
}

void ScrollBar::GetInfo(SCROLLINFO* info) {
    if (info == nullptr || !HasWindow()) return;
    info->cbSize = sizeof(SCROLLINFO);
    GetScrollInfo(hwnd_, SB_CTL, info);
}

void HScrollBar::GetCreateParams(CreateParams& params) {
    ScrollBar::GetCreateParams(params);
}

void VScrollBar::GetCreateParams(CreateParams& params) {
    ScrollBar::GetCreateParams(params);
    params.style |= SBS_VERT;
}

} // namespace ui
