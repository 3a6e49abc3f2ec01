// Private header of the menus: the item record, copies of a menu's items for drawing and
// tracking, the menu-resource reader, the pop-up layout and drawing, and what tests may
// ask of a running menu loop.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/windows.h"

namespace platform::controls::menus {

// One item as the menu keeps it.
struct MenuItem {
    UINT type = MFT_STRING; // MFT_* bits
    UINT state = 0;         // MFS_* bits
    UINT id = 0;
    HMENU subMenu = nullptr; // owned by the menu holding the item
    std::wstring text;
    HBITMAP typeBitmap = nullptr; // MFT_BITMAP: shown instead of a text
    HBITMAP bitmap = nullptr;     // hbmpItem
    HBITMAP checkedBitmap = nullptr;
    HBITMAP uncheckedBitmap = nullptr;
    ULONG_PTR data = 0;

    bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
    bool IsEnabled() const { return !IsSeparator() && !(state & (MF_GRAYED | MF_DISABLED)); }
    bool IsGrayed() const { return (state & MF_GRAYED) != 0; }
    bool IsOwnerDrawn() const { return (type & MFT_OWNERDRAW) != 0; }
};

// A copy of the menu's items; false for a handle that is not a menu.
bool Snapshot(HMENU menu, std::vector<MenuItem>* items);

// One step on the way to an item: a menu and the index of the item taken in it.
struct MenuStep {
    HMENU menu = nullptr;
    int index = -1;
};
// The way from `menu` to its first command item (not a sub-menu, not a separator) with the
// id, depth first as MF_BYCOMMAND looks: the last step holds the item itself. False when no
// such item is found.
bool CommandPath(HMENU menu, UINT id, std::vector<MenuStep>* path);

// Builds a menu from a menu template (menu_template.cpp); null when the bytes are not one.
HMENU ParseMenuTemplate(const unsigned char* data, std::size_t size);

// ---- owner-drawn items (menu_draw.cpp) ----
// WM_MEASUREITEM (ODT_MENU) to the owner: the item's width and height as it answered.
SIZE MeasureOwnerDrawn(HWND owner, const MenuItem& item);
// WM_DRAWITEM (ODT_MENU, hwndItem the menu holding the item) to the owner.
void DrawOwnerDrawn(HWND owner, HMENU menu, HDC dc, const MenuItem& item, const RECT& r, UINT action,
                    bool selected);

// ---- the pop-up window's layout and drawing (menu_draw.cpp) ----
struct PopupLayout {
    HWND owner = nullptr; // measures and draws the owner-drawn items
    HMENU menu = nullptr;
    std::vector<MenuItem> items;
    std::vector<RECT> rects; // each item's rectangle in the window's client coordinates
    int width = 0;
    int height = 0;
    int checkLeft = 0; // the check-mark and picture column
    int checkWidth = 0;
    int textLeft = 0;
    int accelLeft = 0; // the column of the text after a tab
};
PopupLayout LayoutPopup(std::vector<MenuItem> items, HWND owner, HMENU menu);
// The whole window (ODA_DRAWENTIRE for owner-drawn items).
void PaintPopup(HDC dc, const PopupLayout& layout, int selected);
// One item; `action` is what an owner-drawn item is told (ODA_DRAWENTIRE or ODA_SELECT).
void PaintPopupItem(HDC dc, const PopupLayout& layout, int index, bool selected, UINT action);
// The item under a client point: its index, -1 over a separator or the frame, -2 outside.
int ItemAt(const PopupLayout& layout, POINT client);
// The character marked with '&' in an item's text (upper-cased), 0 when none.
wchar_t Mnemonic(const std::wstring& text);

// ---- the menu bar's layout and drawing (menu_draw.cpp, menu_bar.cpp) ----
struct BarLayout {
    HWND owner = nullptr;
    HMENU menu = nullptr;
    std::vector<MenuItem> items;
    std::vector<RECT> rects; // window coordinates; empty for items cut off and separators
    RECT bar{};              // window coordinates
};
// The bar's rectangle in the coordinates of the whole window; false when it shows none.
bool BarRectInWindow(HWND hwnd, RECT* rect);
// False when the window shows no bar. Owner-drawn items are measured by the window.
bool LayoutBar(HWND hwnd, BarLayout* layout);
// The item under a point (window coordinates), -1 for none.
int BarItemAt(const BarLayout& layout, POINT window);
void PaintBar(HDC dc, const BarLayout& layout, int selected, bool open);
void PaintBarItem(HDC dc, const BarLayout& layout, int index, bool selected, bool open, UINT action);

// ---- the keyboard's way into the bar (menu_bar.cpp) ----
// The key just pressed was taken (by an accelerator): a following release of Alt is not
// Alt pressed alone.
void ForgetMenuKeys();

// ---- the running menu loop (menu_tracking.cpp) ----
// Runs the loop on the window's menu bar: from a press at a screen point (byMouse), else
// from the keyboard with the bar's first item selected (key 0) or the item `key` marks
// opened. Nothing when the window shows no bar or this thread already runs a menu loop.
void TrackMenuBar(HWND owner, bool byMouse, POINT screen, wchar_t key);
// The bar item the running loop on this window selected (-1: none) and whether its menu is
// open; false when no loop runs on the window's bar.
bool TrackedBarSelection(HWND owner, int* selected, bool* open);

// ---- the running menu loop, for tests ----
// The window of the open (sub-)menu at that depth (0: the menu tracked), of the calling
// thread's menu loop; null when none. Exported for the tests.
PLATFORM_API HWND TrackedMenuWindow(int level);
// The selected item of that level, -1 when none.
PLATFORM_API int TrackedSelection(int level);
// An item's rectangle on the screen; false when that level or item is not shown.
PLATFORM_API bool TrackedItemRect(int level, int item, RECT* screen);
// A menu bar item's rectangle on the screen; false when the window shows no bar or the item
// is not on it.
PLATFORM_API bool MenuBarItemRect(HWND hwnd, int item, RECT* screen);

} // namespace platform::controls::menus
