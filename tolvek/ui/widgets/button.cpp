// ui::Button: create parameters, text and the click notification.
#include "tolvek/ui/widgets/button.h"

#include <cstdint>

namespace ui {

Button::Button() = default;

Button::~Button() = default;

void Button::GetCreateParams(CreateParams& params) {
    params.className = L"BUTTON";
    params.text = text_.c_str();
    params.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    params.exStyle = 0;
}

void Button::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return;
    Click.Fire(this, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
    bool checked = IsChecked();
    CheckedChanged.Fire(this, &checked);
}

bool Button::IsChecked() {
    if (!HasWindow()) return false;
    return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Button::SetChecked(bool checked) {
    if (HasWindow()) SendMessageW(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Button::SetText(const wchar_t* text) {
    if (text == nullptr) text = L"";
    if (HasWindow())
        SetWindowTextW(hwnd_, text);
    else
        text_ = text;
}

} // namespace ui
