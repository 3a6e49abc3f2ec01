// ui::ListBox: a plain or owner-drawn list over the standard "ListBox" control. It keeps its
// items and selection until its window exists and loads them on the synthetic WM_CREATE;
// LBN_SELCHANGE fires SelectedIndexChanged with the new index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/ui/control/control.h"

namespace ui {

class ListBox : public Control {
public:
    EventHandler SelectedIndexChanged; // the new index in place of the pointer

    ListBox();
    ~ListBox() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void GetCreateParams(CreateParams& params) override;
    void OnCommand(int id, int code) override;

    // Empties the window (when it exists) and the stored items.
    void Clear();
    // Appends each non-empty line of the text (ended by CR, LF or the terminator, within the
    // first 1000 characters); answers the result of the last addition to the window, -1
    // when nothing was added to a window.
    int AddLines(const wchar_t* text);
    // LB_GETCURSEL, or -1 without a window.
    int GetSelectedIndex();
    // LB_SETCURSEL when the window exists (its answer), else remembered for the creation.
    int SetSelectedIndex(int index);
    // Selects the first stored item equal to the text (exact, case-sensitive) and answers
    // true; without a match selects nothing and answers false.
    bool SelectText(const wchar_t* text);
    // LB_GETTEXT when the window exists, else the stored item with its terminator; answers
    // the length (LB_ERR for an index out of range). The buffer must hold the item's text.
    int GetItemText(int index, wchar_t* buffer);
    void SetItemHeight(int index, int height);
    // LB_GETITEMHEIGHT, or 0 without a window.
    int GetItemHeight(int index);
    // LB_GETCOUNT, or the number of stored items without a window.
    int GetCount();
    // Items drawn by the owner at a fixed height; used at creation.
    void SetOwnerDraw(bool ownerDraw) { ownerDraw_ = ownerDraw; }

protected:
    std::vector<std::wstring> items_;
    bool ownerDraw_ = false;
    std::int32_t selectedIndex_ = -1; // initial selection
};

} // namespace ui
