// ui::ComboBox's edit text, which only the plug-ins' build carries.
#include <algorithm>
#include <cwchar>
#include <string>

#include "tolvek/ui/widgets/combo_box.h"

namespace ui {

void ComboBox::SetText(const wchar_t* text) {
    if (listOnly_) return;
    const std::wstring value = text != nullptr ? text : L"";
    if (HasWindow()) SetWindowTextW(hwnd_, value.c_str());
    text_ = value;
    // A typed text and a selected item exclude each other; an empty text leaves the selection
    // alone.
    if (!value.empty()) selectedIndex_ = -1;
}

int ComboBox::GetText(wchar_t* buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) return 0;
    if (HasWindow()) return GetWindowTextW(hwnd_, buffer, capacity);
    // Without a window the stored text is cut to leave room for the terminator: "12345" with
    // capacity 4 gives "123" and returns 3.
    const std::size_t n = std::min<std::size_t>(text_.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(text_.data(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

} // namespace ui
