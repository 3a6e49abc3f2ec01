// Small pieces the placement form's pages share: an editable or list-only combo box whose edit
// text can be set, the text a control's window shows, and the scaled layout lengths.
#pragma once

#include <string>

#include "tolvek/ui/widgets/combo_box.h"

namespace ui {
class Control;
class TextBox;
} // namespace ui

namespace durvane {

// The font of the placement form's fields.
inline constexpr const wchar_t* kFormFont = L"宋体";
inline constexpr int kFormFontPoints = 10;

class FieldComboBox final : public ui::ComboBox {
public:
    explicit FieldComboBox(bool listOnly) { listOnly_ = listOnly; }
    // The edit field's text, kept for the window until it exists.
    void SetEditText(const std::wstring& text);
    int ItemCount() const { return static_cast<int>(items_.size()); }
};

// What the control's window shows, at most `capacity` - 1 characters; empty without a window.
std::wstring ShownText(const ui::Control& control, int capacity = 50);
// The same while the control has its window, else the text kept for it.
std::wstring ShownOrKeptText(const ui::Control& control, const std::wstring& kept, int capacity);

// A field left after a change, as both wall groups take it: the text, read as at most 49
// characters, with its blanks trimmed. The name box shows the trimmed text again; a material or
// specification box only when the trimmed text has the lists' form, so that a free entry stays
// as it was typed. Both answer the trimmed text, which is kept either way.
std::wstring TrimNameField(ui::TextBox& box);
std::wstring TrimChoiceField(FieldComboBox& box);

// 96-DPI pixels times the interface scale, truncated.
int Scaled(double pixels);

} // namespace durvane
