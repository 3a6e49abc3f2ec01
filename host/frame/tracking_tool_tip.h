// A tooltip that tracks a given screen point: shown at once at (x, y) for the owner window,
// hidden after the lifetime (milliseconds) when that is positive.
#pragma once

#include "platform/windows.h"

// The tooltip window, or null when the owner is null or not a window. The text must stay
// valid while the tip exists. A hidden tip's window stays until its owner is destroyed.
HWND ShowTrackingTip(HWND owner, const wchar_t* text, int x, int y, int lifetimeMs, DWORD extraStyle);
// The timer routine that hides the tip (the timer's identifier is the tooltip window).
void CALLBACK HideTrackingTip(HWND owner, UINT message, UINT_PTR tipWindow, DWORD time);
