// ui::PopupMenu: the owner of a pop-up menu handle and of the objects of its sub-menus.
// Callers build a context menu item by item and show it for an owner window; a chosen item
// reaches the owner as WM_COMMAND (the id in the low word, lParam 0) after the menu has
// closed, and nothing is posted when it is dismissed. When the menu cannot be made, every
// operation does nothing and answers false or null.
#pragma once

#include <memory>
#include <vector>

#include "platform/windows.h"

namespace ui {

class PopupMenu {
public:
    PopupMenu();
    // Destroy.
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // Appends a text item whose command id is the low 16 bits of id.
    bool AddItem(const wchar_t* text, int id);
    bool InsertItem(const wchar_t* text, int id) { return AddItem(text, id); }
    bool AddSeparator();
    bool InsertSeparator() { return AddSeparator(); }
    // Appends a sub-menu item; the answer belongs to this menu (null on failure).
    PopupMenu* AddSubMenu(const wchar_t* text);
    PopupMenu* InsertSubMenu(const wchar_t* text) { return AddSubMenu(text); }

    // ShowAt at the cursor position (screen coordinates).
    void ShowAtCursor(HWND owner);
    // With a menu and an owner: tracks the menu at (x, y) (screen) for the owner, the right
    // button choosing too; returns when the menu has closed.
    void ShowAt(HWND owner, int x, int y);
    // Deletes the sub-menu objects, then destroys the menu and forgets its handle.
    void Destroy();

private:
    explicit PopupMenu(HMENU menu);

    HMENU menu_ = nullptr;
    std::vector<std::unique_ptr<PopupMenu>> subMenus_;
};

} // namespace ui
