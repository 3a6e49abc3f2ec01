#include "plugins/durvane/forms/placement_form/form_fields.h"

#include <vector>

#include "platform/windows.h"
#include "plugins/durvane/wall/field_texts.h"
#include "plugins/durvane/wall/structural_wall_naming.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/widgets/text_box.h"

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

std::wstring TrimNameField(ui::TextBox& box) {
    wchar_t text[kNameBoxChars + 1] = {};
    box.GetText(text, static_cast<int>(kNameBoxChars + 1));
    const std::wstring trimmed = TrimSpaces(text);
    box.SetText(trimmed.c_str());
    return trimmed;
}

std::wstring TrimChoiceField(FieldComboBox& box) {
    const std::wstring trimmed = TrimSpaces(ShownText(box, static_cast<int>(kNameBoxChars + 1)));
    if (IsSpecText(trimmed)) box.SetEditText(trimmed);
    return trimmed;
}

int Scaled(double pixels) {
    return static_cast<int>(pixels * ui::UiScale());
}

} // namespace durvane
