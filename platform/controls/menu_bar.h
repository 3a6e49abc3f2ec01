// What the window manager's default procedure hands to the menus for a window's menu bar:
// its room in the non-client area (WM_NCCALCSIZE, WM_NCHITTEST), its drawing (WM_NCPAINT),
// and the keyboard and mouse ways into it (WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR,
// WM_NCLBUTTONDOWN on HTMENU, WM_SYSCOMMAND with SC_KEYMENU or SC_MOUSEMENU).
//
// A window shows a menu bar when it is not a child and GetMenu answers a live menu. The bar
// is one row SM_CYMENU high between the caption and the client edge, as wide as the space
// inside the frame; items that do not fit are cut off (the bar never wraps).
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The bar's height: SM_CYMENU, or 0 when the window shows no bar.
int MenuBarHeight(HWND hwnd);
// The bar's rectangle on the screen; false when the window shows no bar.
bool MenuBarRect(HWND hwnd, RECT* screen);
// Draws the bar (with the item the menu loop has selected) on a DC of the whole window.
void PaintMenuBar(HWND hwnd, HDC windowDC);
// The default of WM_KEYDOWN, WM_SYSKEYDOWN, WM_SYSKEYUP and WM_SYSCHAR: Alt pressed and
// released alone, or F10, sends the root window WM_SYSCOMMAND SC_KEYMENU with lParam 0; a
// character typed with Alt sends it SC_KEYMENU with the character.
void MenuKeyDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The default of WM_SYSCOMMAND SC_KEYMENU (lParam: 0 to select the bar's first item, else a
// character that opens the item it marks with '&') and SC_MOUSEMENU (lParam: the screen point
// of a press on the bar): runs the menu bar's loop.
void MenuBarSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam);

} // namespace platform::controls
