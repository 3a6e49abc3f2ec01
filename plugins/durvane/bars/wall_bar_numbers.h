// The numbers typed on a wall bar, into a cell of the rebar list or onto its text in the wall's
// elevation, read by the one rule for typed numbers: a text that is no number, or one beyond
// what the value holds, is refused on the prompt line and the bar keeps what it had.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace durvane {

// A length, or a leg whose sign turns it: what a 32-bit record holds, either way.
extern const ui::NumberField kBarLengthField;
// A vertical bar's hook, its sign turning the hook; 65535 is kept for the closed top (封).
extern const ui::NumberField kVerticalHookField;
// A strengthening bar's hook, stored with its sign.
extern const ui::NumberField kStrengtheningHookField;
// A lap, which the vertical bar's record holds in 16 bits (the horizontal bar's joints alike).
extern const ui::NumberField kLapLengthField;
// A side of a stirrup: a stirrup of no side, or of a negative one, is none.
extern const ui::NumberField kStirrupSideField;
// The bars of a row, as many as the list's count shows.
extern const ui::NumberField kBarCountField;

// The typed text as the field's whole number, a rounding said on the prompt line; nothing for
// a refused text, the refusal said.
std::optional<std::int32_t> TypedBarNumber(const ui::NumberField& field, std::wstring_view text);

} // namespace durvane
