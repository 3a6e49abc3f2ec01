// TakeTypedNumber: a number typed into a member's row of the property pane, read by the one
// rule for typed numbers (ui::ReadTypedNumber), with what it says on the host's prompt line.
#pragma once

#include "tolvek/ui/text/typed_number.h"

namespace sys {

class Variant;

// False when the text is refused: the refusal (the field, the text, the range) is shown and
// the member keeps its value, the pane then showing it again. Else true with the number in
// `taken`, the row's text rewritten to the number as the field shows it, and a rounding said.
bool TakeTypedNumber(const ui::NumberField& field, Variant* value, double* taken);

} // namespace sys
