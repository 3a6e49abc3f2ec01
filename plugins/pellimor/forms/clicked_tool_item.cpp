/*
 * Turns a toolbar click into a place for a drop-down, adding the item's bounds to the corner of
 * the bar's window.
 */
#include "plugins/pellimor/forms/clicked_tool_item.h"

#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

RECT ClickedToolItemBounds(ui::Control* sender, void* args) {
    RECT item{};
    // `args` is untyped, so it is cast to an item only once the sender has proved to be a toolbar.
    if (args != nullptr && dynamic_cast<ui::ToolBar*>(sender) != nullptr)
        item = static_cast<ui::ToolBar::ToolBarItem*>(args)->Bounds();
    return item;
}

POINT BelowClickedToolItem(ui::Control* sender, void* args) {
    RECT bar{};
    if (sender != nullptr && sender->Hwnd() != nullptr) GetWindowRect(sender->Hwnd(), &bar);
    const RECT item = ClickedToolItemBounds(sender, args);
    return POINT{bar.left + item.left, bar.top + item.bottom};
}

} // namespace pellimor
