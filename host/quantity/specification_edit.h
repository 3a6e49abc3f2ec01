// What a typed bar specification does to the one shown in the rebar list: a whole
// specification ("C12"), a grade letter alone ("c", diameter kept) or a diameter alone ("18",
// grade kept).
#pragma once

#include "tolvek/sys/entity/grade_diameter.h"

// True, with the new specification in out, when the text changes the current one; false for
// a text that does not parse, names the same value, or gives a diameter outside 1 to 99.
bool ParseSpecificationEdit(const wchar_t* text, sys::GradeDiameter current, sys::GradeDiameter* out);
