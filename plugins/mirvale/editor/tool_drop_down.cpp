/*
 * Joins a toolbar button to a popup menu: the constructor fills the menu, a click shows it, and
 * CommandId reads the chosen id from the command's argument.
 */
#include "plugins/mirvale/editor/tool_drop_down.h"

#include <cstdint>

namespace mirvale {

ToolDropDown::ToolDropDown(ui::ToolBar& bar, const wchar_t* text, int imageIndex, int layout,
                           std::initializer_list<Item> items)
    : bar_(bar), items_(items) {
    button_ = bar_.AddButton(text, ui::MakeEventHandler(this, &ToolDropDown::OnClick), imageIndex, layout, 0);
    for (const Item& item : items_)
        menu_.AddItem(item.text.c_str(), item.id);
}

void ToolDropDown::Show() {
    const HWND window = bar_.Hwnd();
    if (window == nullptr || button_ == nullptr) return;
    // The button's bounds are relative to the toolbar; the menu needs screen coordinates.
    POINT corner{button_->Bounds().left, button_->Bounds().bottom};
    ClientToScreen(window, &corner);
    menu_.ShowAt(window, corner.x, corner.y);
}

// Keeps the low 16 bits, so 0x10005 gives 5; ids must stay within 0 to 65535.
int ToolDropDown::CommandId(void* args) {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(args) & 0xFFFFu);
}

void ToolDropDown::OnClick(ui::Control*, void*) {
    Show();
}

} // namespace mirvale
