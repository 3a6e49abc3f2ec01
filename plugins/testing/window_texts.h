// The texts the running host shows in its windows, read back: a window's text, the windows
// under a top window that show a given text, and the children of a panel by class.
#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"

namespace plugintest {

// The window's text (its first 63 characters).
std::wstring TextOf(HWND window);
// The first window under the top one whose text is the given one and that is visible (or
// of any visibility), or null.
HWND FindVisibleText(HWND top, const wchar_t* text, bool anyVisibility = false);
// The children of the panel with that window class (compared without case), ordered top to
// bottom, then left to right.
std::vector<HWND> ChildrenOfClass(HWND panel, const wchar_t* windowClass);
// The panel's button with that caption, or null.
HWND ButtonWithText(HWND panel, const wchar_t* text);
// A control of that id anywhere under the window, or null.
HWND FindControl(HWND window, int id);

} // namespace plugintest
