// ui::CheckBox: the remembered check state and the check-box style.
#include "tolvek/ui/widgets/check_box.h"

namespace ui {

LRESULT CheckBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) SendMessageW(hwnd_, BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
    return Button::WndProc(message, wParam, lParam);
}

void CheckBox::GetCreateParams(CreateParams& params) {
    Button::GetCreateParams(params);
    params.style |= BS_AUTOCHECKBOX;
}

bool CheckBox::IsChecked() {
    if (HasWindow()) return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return checked_;
}

void CheckBox::SetChecked(bool checked) {
    Button::SetChecked(checked);
    checked_ = checked;
}

} // namespace ui
