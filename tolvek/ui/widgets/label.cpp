// ui::Label: create parameters and text.
#include "tolvek/ui/widgets/label.h"

namespace ui {

Label::Label() = default;

Label::~Label() = default;

void Label::GetCreateParams(CreateParams& params) {
    params.className = L"STATIC";
    params.text = text_.c_str();
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | SS_CENTERIMAGE;
    switch (alignment_ & 3) {
    case 1:
        style |= SS_CENTER;
        break;
    case 2:
        style |= SS_RIGHT;
        break;
    default:
        break;
    }
    params.style = style;
    params.exStyle = 0;
}

void Label::SetText(const wchar_t* text) {
    if (text == nullptr) text = L"";
    if (HasWindow()) SetWindowTextW(hwnd_, text);
    text_ = text;
}

} // namespace ui
