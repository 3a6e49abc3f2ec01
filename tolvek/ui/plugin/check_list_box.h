// ui::CheckListBox (plug-ins' build): an owner-drawn list box with a check box before every
// item text that a click toggles. It keeps no check state of its own: the owning form's two
// hooks read and write it (for example in the items' item data).
#pragma once

#include <cstdint>

#include "tolvek/ui/widgets/list_box.h"

namespace ui {

class CheckListBox : public ListBox {
public:
    using IsCheckedFunction = bool (*)(CheckListBox* list, int index, std::intptr_t data);
    using SetCheckedFunction = void (*)(CheckListBox* list, int index, std::intptr_t data, bool checked);
    // The argument of CheckChanged.
    struct CheckChangedArgs {
        int index = -1;
        bool checked = false;
    };
    // Item texts are read into this many characters (the last for the terminator).
    static constexpr int kTextCapacity = 104;

    CheckListBox() = default;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The list box's, plus multiple selection, owner-drawn variable and has-strings.
    void GetCreateParams(CreateParams& params) override;
    void OnMouseDown(int button, int x, int y) override;
    void OnDrawItem(DRAWITEMSTRUCT* item) override;

    // The read hook's answer; false without one.
    bool IsChecked(int index);
    // Through the write hook (nothing without one); does not repaint.
    void SetChecked(int index, bool checked);
    // The item under a client point, -1 when none (or no window).
    int ItemFromPoint(int x, int y);
    void SetItemData(int index, std::intptr_t value);
    std::intptr_t GetItemData(int index);

    IsCheckedFunction IsCheckedHook = nullptr;
    SetCheckedFunction SetCheckedHook = nullptr;
    EventHandler CheckChanged; // CheckChangedArgs*
};

} // namespace ui
