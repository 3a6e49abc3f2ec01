// A spacing notation with a count after it, as middle bars are typed: "C8@200*2" (or "x2").
#pragma once

#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace nostrel {

// A valid notation at the start of text goes to *spec, *count 1 or the number after "X", "x"
// or "*"; false, and nothing written, otherwise.
bool ParseSpacingSpecWithCount(const wchar_t* text, sys::RebarSpacingSpec* spec, int* count);
// The notation (grade as a letter), then "*" and the count when the notation is not empty;
// the length. The buffer has room for 24 characters.
int FormatSpacingSpecWithCount(wchar_t* buffer, const sys::RebarSpacingSpec& spec, int count);

} // namespace nostrel
