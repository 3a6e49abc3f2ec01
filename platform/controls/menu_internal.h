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
};

// A copy of the menu's items; false for a handle that is not a menu.
bool Snapshot(HMENU menu, std::vector<MenuItem>* items);

// Builds a menu from a menu template (menu_template.cpp); null when the bytes are not one.
HMENU ParseMenuTemplate(const unsigned char* data, std::size_t size);

// ---- the pop-up window's layout and drawing (menu_draw.cpp) ----
struct PopupLayout {
    std::vector<MenuItem> items;
    std::vector<RECT> rects; // each item's rectangle in the window's client coordinates
    int width = 0;
    int height = 0;
    int checkLeft = 0; // the check-mark and picture column
    int checkWidth = 0;
    int textLeft = 0;
    int accelLeft = 0; // the column of the text after a tab
};
PopupLayout LayoutPopup(std::vector<MenuItem> items);
void PaintPopup(HDC dc, const PopupLayout& layout, int selected);
// The item under a client point: its index, -1 over a separator or the frame, -2 outside.
int ItemAt(const PopupLayout& layout, POINT client);
// The character marked with '&' in an item's text (upper-cased), 0 when none.
wchar_t Mnemonic(const std::wstring& text);

// ---- the running menu loop (menu_tracking.cpp), for tests ----
// The window of the open (sub-)menu at that depth (0: the menu tracked), of the calling
// thread's menu loop; null when none. Exported for the tests.
PLATFORM_API HWND TrackedMenuWindow(int level);
// The selected item of that level, -1 when none.
PLATFORM_API int TrackedSelection(int level);
// An item's rectangle on the screen; false when that level or item is not shown.
PLATFORM_API bool TrackedItemRect(int level, int item, RECT* screen);

} // namespace platform::controls::menus
