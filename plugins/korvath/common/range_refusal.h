// The refusal of a number a record cannot hold (a byte, a 16-bit field), said on the prompt
// line in the words of the rule for typed numbers: the field, the number, the range.
#pragma once

#include "tolvek/ui/text/typed_number.h"

namespace korvath {

// True when `number` lies in the field's range; else false, the refusal said. NaN lies in none.
bool FitsFieldAloud(const ui::NumberField& field, double number);

} // namespace korvath
