// ui::ComboBox: a drop-down list, with or without an edit field, over the standard
// "ComboBox" control. It keeps its items, initial text and selection until its window
// exists and loads them on the synthetic WM_CREATE.
//
// Notices (reflected WM_COMMAND codes):
//   CBN_SELCHANGE   SelectedIndexChanged
//   CBN_SETFOCUS    edited flag cleared
//   CBN_KILLFOCUS   edited and EditFinished has a receiver: flag cleared, EditFinished
//   CBN_EDITUPDATE  edited flag set
//   CBN_DROPDOWN    DropDown with the combo box's window rectangle (screen)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/ui/control/control.h"

namespace ui {

class ComboBox : public Control {
public:
    EventHandler SelectedIndexChanged; // no argument
    EventHandler DropDown;             // RECT*: the window rectangle in screen coordinates
    EventHandler EditFinished;         // no argument

    ComboBox();
    ~ComboBox() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void GetCreateParams(CreateParams& params) override;
    void OnCommand(int id, int code) override;

    // Appends to the stored items and, when the window exists, to the window.
    void AddItem(const wchar_t* text);
    // CB_GETCURSEL, or -1 without a window.
    int GetSelectedIndex();

    // ---- plug-ins' build only (tolvek/ui/plugin/) ----
    // Empties the list and the stored items.
    void Clear();
    // The stored selection, or what CB_SETCURSEL answers when the window exists; a selection
    // of 0 or more empties the stored edit text.
    void SetSelectedIndex(int index);
    void ShowDropDown(bool show);
    // Nothing for a list-only combo box; else the window text when the window exists, the
    // stored text, and a text that is not empty drops the stored selection.
    void SetText(const wchar_t* text);
    // The window text when the window exists, else the stored text; cut to capacity - 1
    // characters and ended with a zero; the length copied.
    int GetText(wchar_t* buffer, int capacity);

protected:
    std::wstring text_; // initial edit text
    std::vector<std::wstring> items_;
    std::int32_t selectedIndex_ = -1; // initial selection
    bool listOnly_ = false;           // true: a drop-down list without edit field
    bool edited_ = false;
};

} // namespace ui
