// ReadTypedNumberAloud: a number typed into a cell of the rebar list, a text of an editor's
// drawing or a prompt, read by the one rule for typed numbers (ui::ReadTypedNumber), with
// what the rule says shown on the host's prompt line.
#pragma once

#include <optional>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace sys {

// The number, rounded to the field's decimals (the rounding said); nothing for a text the
// rule refuses, the refusal (the field, the text, the range) said, so that the caller keeps
// what it held.
std::optional<double> ReadTypedNumberAloud(const ui::NumberField& field, std::wstring_view typed);

} // namespace sys
