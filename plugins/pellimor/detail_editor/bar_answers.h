// The typed answers of the detail editor's bar and stirrup commands: a text typed at a
// prompt instead of a point changes the editor's bar type, bar count, bar spacing or
// stirrup notation.
#pragma once

#include <string>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {

// A number typed alone is the decimal at the start of the text, read by its whole part: a text
// that starts with no number is no answer (false). A count or spacing that its notation would
// not keep as typed (below 1; a count above 65535, a spacing above the 12-bit 4095) is an answer
// that changes nothing, its refusal (the field, the text, the range) in `said`, which is empty
// otherwise. A diameter of another whole part than 5 to 40 changes nothing, without a word.

// The bar-type answer of the single-bar commands: a grade with a diameter (C20) sets the
// bar type; else a first letter A-I or a-i sets the grade 1-9 and keeps the diameter;
// else a number sets the diameter: its whole part k, or k and a half when the number exceeds
// k by more than 0.001, the grade kept. True when the text is such an answer.
bool ApplyBarTypeAnswer(sys::GradeDiameter& barType, const wchar_t* text, std::wstring* said = nullptr);

// A count notation (4C16, also "(4C16)") gives count and bar type; else the grade rules
// above; else a number gives the count, its whole part. True when the text is such an answer.
bool ParseCountAnswer(int& count, sys::GradeDiameter& barType, const wchar_t* text, std::wstring* said = nullptr);

// A spacing notation (C16@200, or C16-200) gives spacing and bar type; else the grade
// rules; else a number gives the spacing in whole millimetres. True when the text is such an
// answer.
bool ParseSpacingAnswer(int& spacing, sys::GradeDiameter& barType, const wchar_t* text, std::wstring* said = nullptr);

// A stirrup notation (C10/8@100/200) replaces the whole notation; else a number of whole part 5
// to 40 sets the first diameter as the bar-type answer does and clears the second, one above 40
// sets the spacing and the normal spacing to the same. True when the text is such an answer.
bool ParseStirrupAnswer(sys::RebarAltDenseSpacingSpec& notation, const wchar_t* text, std::wstring* said = nullptr);

} // namespace pellimor
