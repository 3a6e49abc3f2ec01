// ui::ComboBox's list operations that only the plug-ins' build carries.
#include "tolvek/ui/widgets/combo_box.h"

namespace ui {

void ComboBox::Clear() {
    if (HasWindow()) SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
    items_.clear();
}

void ComboBox::SetSelectedIndex(int index) {
    selectedIndex_ = index;
    if (HasWindow()) selectedIndex_ = static_cast<std::int32_t>(SendMessageW(hwnd_, CB_SETCURSEL, index, 0));
    if (selectedIndex_ >= 0) text_.clear();
}

void ComboBox::ShowDropDown(bool show) {
    if (HasWindow()) SendMessageW(hwnd_, CB_SHOWDROPDOWN, show ? TRUE : FALSE, 0);
}

} // namespace ui
