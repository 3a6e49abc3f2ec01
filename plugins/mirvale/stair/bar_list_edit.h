// What the stair bars share when the rebar list edits them: the number in a cell, the item a
// cell code names, and a bar end put at a length.
#pragma once

#include <cstddef>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/ui/text/typed_number.h"

namespace mirvale {

// The numbers typed into a stair bar's cells: a segment's length (none below 1), a leg's (its
// sign gives its side) and a count, which the bar holds in 16 bits.
extern const ui::NumberField kListLengthField;
extern const ui::NumberField kListLegField;
extern const ui::NumberField kListCountField;

// The text as the field's whole number, by the one rule for typed numbers; false for a text
// refused, the refusal (or a rounding) said on the prompt line.
bool ParseListInt(const ui::NumberField& field, const wchar_t* text, int* value);
// The code's low byte, plus its third byte less one when that byte is set.
std::size_t ListEditItem(int code);
// The point at distance length from `from` in the direction of `toward`; `toward` itself when
// the two coincide.
sys::Point3d PointAtDistance(const sys::Point3d& from, const sys::Point3d& toward, double length);

} // namespace mirvale
