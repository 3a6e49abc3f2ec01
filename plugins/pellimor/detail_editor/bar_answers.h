// The typed answers of the detail editor's bar and stirrup commands: a text typed at a
// prompt instead of a point changes the editor's bar type, bar count, bar spacing or
// stirrup notation.
#pragma once

#include <string>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {

// Numbers typed alone are read by the one rule for typed numbers: a text that is no number is
// no answer (false); a number outside its field's range is an answer that changes nothing, its
// refusal (the field, the text, the range) in `said`, which also holds a rounding taken; `said`
// is empty otherwise. A diameter keeps half millimetres (5 to 40.5), a count is 1 to 65535, a
// spacing 1 to 4095 mm, as their notations keep them.

// The bar-type answer of the single-bar commands: a grade with a diameter (C20) sets the
// bar type; else a first letter A-I or a-i sets the grade 1-9 and keeps the diameter;
// else a number sets the diameter: its whole part k, or k and a half when the number exceeds
// k by more than 0.001, the grade kept. True when the text is such an answer.
bool ApplyBarTypeAnswer(sys::GradeDiameter& barType, const wchar_t* text, std::wstring* said = nullptr);

// A count notation (4C16, also "(4C16)") gives count and bar type; else the grade rules
// above; else a number gives the count, rounded to a whole one. True when the text is such an
// answer.
bool ParseCountAnswer(int& count, sys::GradeDiameter& barType, const wchar_t* text, std::wstring* said = nullptr);

// A spacing notation (C16@200, or C16-200) gives spacing and bar type; else the grade
// rules; else a number gives the spacing in whole millimetres. True when the text is such an
// answer.
bool ParseSpacingAnswer(int& spacing, sys::GradeDiameter& barType, const wchar_t* text, std::wstring* said = nullptr);

// A stirrup notation (C10/8@100/200) replaces the whole notation; else a number below 41 sets
// the first diameter as the bar-type answer does and clears the second, a number from 41 to
// 4095 sets the spacing and the normal spacing to the same. True when the text is such an
// answer.
bool ParseStirrupAnswer(sys::RebarAltDenseSpacingSpec& notation, const wchar_t* text, std::wstring* said = nullptr);

} // namespace pellimor
