// ToolDropDown: a toolbar button that opens a menu of items under itself; the chosen item's
// id arrives as the toolbar's menu command (its MenuCommand event, the id as the argument).
//
// It stands in for the library toolbar's own drop-down button item, which the toolbar
// additions of the column module's library build bring (an arrow beside the image); until
// they are there, the button shows its image and text without the arrow.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/ui/widgets/popup_menu.h"

namespace mirvale {

class ToolDropDown {
public:
    struct Item {
        std::wstring text;
        int id = 0;
    };

    // The button is added to the bar at once; `text` is kept by the toolbar, not copied
    // (none when empty), so it must outlive it.
    ToolDropDown(ui::ToolBar& bar, const wchar_t* text, int imageIndex, int layout,
                 std::initializer_list<Item> items);
    ToolDropDown(const ToolDropDown&) = delete;
    ToolDropDown& operator=(const ToolDropDown&) = delete;

    ui::ToolBar::ToolBarButton* Button() const { return button_; }
    const std::vector<Item>& Items() const { return items_; }
    // The menu at the button's lower left corner, for the toolbar's window; returns when it
    // has closed.
    void Show();

    // The id a menu command carries (the event argument of MenuCommand).
    static int CommandId(void* args);

private:
    void OnClick(ui::Control* sender, void* args);

    ui::ToolBar& bar_;
    ui::ToolBar::ToolBarButton* button_ = nullptr;
    std::vector<Item> items_;
    ui::PopupMenu menu_;
};

} // namespace mirvale
