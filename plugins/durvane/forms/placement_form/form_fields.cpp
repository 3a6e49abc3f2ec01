#include "plugins/durvane/forms/placement_form/form_fields.h"

#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/control/ui_scale.h"

namespace durvane {

void FieldComboBox::SetEditText(const std::wstring& text) {
    text_ = text;
    if (Hwnd() != nullptr) SetWindowTextW(Hwnd(), text.c_str());
}

std::wstring ShownText(const ui::Control& control, int capacity) {
    if (control.Hwnd() == nullptr || capacity < 1) return L"";
    std::vector<wchar_t> buffer(static_cast<std::size_t>(capacity), L'\0');
    const int n = GetWindowTextW(control.Hwnd(), buffer.data(), capacity);
    return std::wstring(buffer.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::wstring ShownOrKeptText(const ui::Control& control, const std::wstring& kept, int capacity) {
    return control.Hwnd() != nullptr ? ShownText(control, capacity) : kept;
}

int Scaled(double pixels) {
    return static_cast<int>(pixels * ui::UiScale());
}

} // namespace durvane
