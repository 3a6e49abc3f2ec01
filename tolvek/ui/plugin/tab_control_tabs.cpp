// ui::TabControl's tab operations that only the plug-ins' build carries.
#include <string>

#include "tolvek/ui/widgets/tab_control.h"

namespace ui {

int TabControl::AddTab(const wchar_t* text) {
    if (!HasWindow()) return -1;
    // The item's text pointer is not const, so the text goes through a writable copy; null becomes
    // an empty label.
    std::wstring copy = text != nullptr ? text : L"";
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = copy.data();
    // No image for this tab.
    item.iImage = -1;
    // The present count is the position after the last tab: with two tabs the new one gets index
    // 2.
    const auto index = SendMessageW(hwnd_, TCM_GETITEMCOUNT, 0, 0);
    return static_cast<int>(SendMessageW(hwnd_, TCM_INSERTITEMW, static_cast<WPARAM>(index),
                                         reinterpret_cast<LPARAM>(&item)));
}

int TabControl::GetTabCount() {
    if (!HasWindow()) return 0;
    return static_cast<int>(SendMessageW(hwnd_, TCM_GETITEMCOUNT, 0, 0));
}

int TabControl::GetSelectedIndex() {
    if (!HasWindow()) return -1;
    return static_cast<int>(SendMessageW(hwnd_, TCM_GETCURSEL, 0, 0));
}

RECT TabControl::AdjustRect(int width, int height) {
    RECT rect{0, 0, width, height};
    // FALSE turns the window rectangle into the display area inside it; without a window the
    // rectangle stays whole.
    if (HasWindow()) SendMessageW(hwnd_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

} // namespace ui
