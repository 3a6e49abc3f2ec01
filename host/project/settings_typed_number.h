// A number typed into a row or a cell of the project settings page, read by the one rule for
// typed numbers (ui::ReadTypedNumber). The settings dialog is modal and hides the prompt line,
// so what the rule says is said in a box titled with the field: a refusal as a warning, after
// which the field keeps its value, and a rounding as a note.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

// The number, rounded to the field's decimals; nothing for a text the rule refuses.
std::optional<double> TakeSettingsNumber(const ui::NumberField& field, std::wstring_view typed);

// A concrete grade as the page shows it, "C" and its number ("C30"; "c30" and the bare "30"
// too), the number read by the rule. A step above 1 takes only its multiples.
std::optional<int> TakeSettingsGrade(const ui::NumberField& field, std::wstring_view typed, int step = 1);

// A refusal of the page's own, for a text the rule alone cannot judge (a value outside the
// field's choices): the warning box titled with the field.
void RefuseSettingsText(const wchar_t* field, const std::wstring& message);
