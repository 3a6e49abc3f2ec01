// Scrolling a window's client area: its pixels move, the part left uncovered becomes
// invalid, and its child windows may move along.
#pragma once

#include "platform/types.h"

// ScrollWindowEx flags.
#define SW_SCROLLCHILDREN 0x0001
#define SW_INVALIDATE 0x0002
#define SW_ERASE 0x0004
#define SW_SMOOTHSCROLL 0x0010

extern "C" {
// Moves the pixels of prcScroll (client coordinates; null: the whole client area) by
// (dx, dy); only pixels inside prcClip (null: the client area) change. The part that was
// scrolled away from and got nothing in its place is the update area: it is answered in
// hrgnUpdate and prcUpdate (its bounds) when given, and added to the window's update region
// with SW_INVALIDATE or SW_ERASE (SW_ERASE: erased before painting). Invalid parts of the
// window inside the scrolled area move with the pixels. SW_SCROLLCHILDREN moves every child
// window that meets prcScroll (all children without it) by (dx, dy). A caret in the window
// is hidden meanwhile and moves along when it lies in the scrolled area. SW_SMOOTHSCROLL
// scrolls at once. Answers NULLREGION, SIMPLEREGION or COMPLEXREGION for the update area,
// RGN_ERROR (0) on failure.
PLATFORM_API int WINAPI ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip,
                                       HRGN hrgnUpdate, LPRECT prcUpdate, UINT flags);
// ScrollWindowEx with SW_INVALIDATE | SW_ERASE, and SW_SCROLLCHILDREN when lpRect is null.
PLATFORM_API BOOL WINAPI ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect,
                                      const RECT* lpClipRect);
}
