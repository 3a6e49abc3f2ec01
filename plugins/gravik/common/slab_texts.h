// Text helpers of the slab commands and tables: ASCII upper-casing and the bar-spacing specs
// ("C10@200") read out of typed notations, alone, in pairs or followed by lengths.
#pragma once

#include <string>

#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace gravik {

// a-z become A-Z; every other character stays.
std::wstring ToUpperAscii(const std::wstring& text);

// The first bar-spacing spec of the text and the next one after it, each as its formatter
// writes it with grade letters; true when the second was found.
bool ParseTwoSpacingSpecs(const wchar_t* text, std::wstring& first, std::wstring& second);

// The first bar-spacing spec of the text into spec, and the numbers after it: the second and
// third number slots go to first and second (the digits right after the spec fill the first
// slot). A spec that ends the text leaves both lengths as they were. The position after the
// spec, or null without one.
const wchar_t* ParseSpacingSpecWithLengths(const wchar_t* text, sys::RebarAltSpacingSpec& spec, int& first,
                                           int& second);

} // namespace gravik
