// ui::TabControl: create parameters and the selection notices.
#include "tolvek/ui/widgets/tab_control.h"

namespace ui {

TabControl::TabControl() = default;

TabControl::~TabControl() = default;

void TabControl::GetCreateParams(CreateParams& params) {
    params.className = L"SysTabControl32";
    params.text = nullptr;
    params.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | static_cast<DWORD>(extraStyle_);
    params.exStyle = 0;
}

bool TabControl::OnNotify(WPARAM, NMHDR* header, LRESULT* result) {
    if (header == nullptr || hwnd_ == nullptr || header->hwndFrom != hwnd_) return false;
    if (header->code == TCN_SELCHANGING) {
        if (Selecting.IsEmpty()) return false;
        bool cancel = false;
        Selecting.Fire(this, &cancel);
        if (!cancel) return false;
        *result = 1;
        return true;
    }
    if (header->code == TCN_SELCHANGE) SelectedIndexChanged.Fire(this, nullptr);
    return false;
}

} // namespace ui
