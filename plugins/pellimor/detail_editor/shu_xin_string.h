// ShuXinString: a text row of the detail windows' property grids (the column, shaped-node and
// civil-air-defence detail libraries and editors). The row has a caption, a value text, a kind
// that decides how a typed text is checked, listed and shown, and a change handler that tells
// the form when the user committed a new value; the form reads the value and applies it.
#pragma once

#include <string>

#include "tolvek/ui/control/event_handler.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace pellimor {

class ShuXinString final : public ui::PropertyGrid::Property {
public:
    // -1 free text; 0 a bar grade and diameter, or a notation starting with them; 1 an
    // elevation in metres or "基础"/"顶"; 2 a value set through the form's own dialog (the
    // row's button); 3 the column type; 4 a length expression in d and Lae.
    enum Kind { kFreeText = -1, kGradeDiameter = 0, kElevation = 1, kDialogValue = 2, kColumnType = 3, kLengthExpression = 4 };

    ShuXinString() = default;
    ShuXinString(const wchar_t* captionText, std::wstring initialValue, ui::EventHandler handler, int valueKind,
                 bool list)
        : listFlag(list), kind(valueKind), caption(captionText), value(std::move(initialValue)),
          changed(std::move(handler)) {}

    // The grid's side: the caption; the value as shown and edited (an elevation row's number
    // with three decimals, a level word unchanged); a typed text checked by kind, stored without
    // its outer spaces and told through the change handler, or refused (false, value kept).
    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    bool SetValue(const wchar_t* text) override;
    // 2 a list only (kind 3), 3 a text box with a list (list flag), 5 a text box with a button
    // (kinds 2 and 4), else 1 a text box.
    int GetEditFlags() override;
    // Kind 3: the five column types; kind 1: the floor elevations in metres; only with the
    // list flag.
    void FillList(ui::ListBox* list) override;
    int GetDisplayText(wchar_t* buffer) override { return GetValue(buffer); }

    // The form's side: the value as stored, and set without a check and without the handler
    // (to show the current detail's data).
    const std::wstring& Value() const { return value; }
    void ShowValue(std::wstring text) { value = std::move(text); }

    // Whether the row takes a typed text, by kind (the check of SetValue).
    static bool Accepts(int kind, const std::wstring& text);

    bool listFlag = true;
    int kind = kGradeDiameter;
    // Not copied and not owned: the forms pass texts that live as long as the program.
    const wchar_t* caption = nullptr;
    std::wstring value;
    ui::EventHandler changed;
};

} // namespace pellimor
