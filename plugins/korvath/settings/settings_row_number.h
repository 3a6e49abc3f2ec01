// A number typed into a row or a picture of the module's settings pages, read by the one rule
// for typed numbers (ui::ReadTypedNumber). The pages live in a modal dialog, so what the rule
// says goes into a message box titled with the field, over the dialog.
#pragma once

#include <optional>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace korvath {

// The number, rounded to the field's decimals (the rounding said); nothing for a text the rule
// refuses, the refusal (the field, the text, the range) said, so that the caller keeps its value.
std::optional<long long> TakeSettingsNumber(const ui::NumberField& field, std::wstring_view typed);

// True when `number` lies in the field's range; else false, the refusal (the field, the number,
// the range) said in the box, for a number the setting cannot hold.
bool SettingsNumberFits(const ui::NumberField& field, long long number);

} // namespace korvath
