// ReadMoldSize: a height or width of a supplementary formwork item typed in the form's boxes,
// into its property rows or at the prompts of its drawing, read by the one rule for typed
// numbers (ui::ReadTypedNumber).
#pragma once

#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace sys {

// "。" is read as "."; a number of 100 or more is millimetres (to the whole one), any other
// metres (to the millimetre), so that the range named is the one of the unit typed. The
// millimetres must lie within least..most. Rounded on the typed digits: most decimals have
// no exact double, and 2.01 m cut after the multiplication would be 2009 mm. `millimetres`
// is set only when the text is taken; the message is the refusal or the rounding note.
ui::TypedNumber ReadMoldSize(const wchar_t* name, std::wstring text, int least, int most, int* millimetres);

} // namespace sys
