/*
 * Shows a tooltip at a fixed screen point and takes it away again when a timer fires. Showing and
 * hiding share no stored state: both rebuild the same tool description from the owner window, and
 * the tip's handle travels as the timer identifier.
 */
#include "host/frame/tracking_tool_tip.h"

#include "platform/controls/commctrl.h"

namespace {

// The tool that ShowTrackingTip adds: the owner window is both its window and its id.
TTTOOLINFOW ToolOf(HWND owner, const wchar_t* text) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(owner);
    GetClientRect(owner, &info.rect);
    // TTF_ABSOLUTE puts the tip exactly at the tracked position instead of beside it.
    info.hinst = GetModuleHandleW(nullptr);
    info.lpszText = const_cast<wchar_t*>(text);
    return info;
}

} // namespace

HWND ShowTrackingTip(HWND owner, const wchar_t* text, int x, int y, int lifetimeMs, DWORD extraStyle) {
    if (!owner || !IsWindow(owner)) return nullptr;
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | extraStyle, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (!tip) return nullptr;
    TTTOOLINFOW info = ToolOf(owner, text);
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    SendMessageW(tip, TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info));
    // The position travels as two 16-bit halves, so it must be set before activation and
    // coordinates must fit a WORD.
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    if (lifetimeMs > 0) SetTimer(owner, reinterpret_cast<UINT_PTR>(tip), static_cast<UINT>(lifetimeMs), &HideTrackingTip);
    return tip;
}

void CALLBACK HideTrackingTip(HWND owner, UINT, UINT_PTR tipWindow, DWORD) {
    HWND tip = reinterpret_cast<HWND>(tipWindow);
    // The control finds the tool by window and id, so no text is needed here.
    TTTOOLINFOW info = ToolOf(owner, nullptr);
    SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
    SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    // SetTimer repeats until killed; without this the routine would run again after each lifetime.
    KillTimer(owner, tipWindow);
}
