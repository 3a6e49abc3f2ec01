// The typed answers of the detail editor's bar and stirrup commands: a text typed at a
// prompt instead of a point changes the editor's bar type, bar count, bar spacing or
// stirrup notation.
#pragma once

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {

// The bar-type answer of the single-bar commands: a grade with a diameter (C20) sets the
// bar type; else a first letter A-I or a-i sets the grade 1-9 and keeps the diameter;
// else a number whose whole part k satisfies 4 < k <= 40 sets the diameter k, or k and a
// half when the number exceeds k by more than 0.001, the grade kept. True when the bar
// type changed its meaning (any form matched).
bool ApplyBarTypeAnswer(sys::GradeDiameter& barType, const wchar_t* text);

// A count notation (4C16, also "(4C16)") gives count and bar type; else the grade rules
// above; else a number gives the count, its whole part. True when something was read.
bool ParseCountAnswer(int& count, sys::GradeDiameter& barType, const wchar_t* text);

// A spacing notation (C16@200, or C16-200) gives spacing and bar type; else the grade
// rules; else a number gives the spacing, its whole part. True when something was read.
bool ParseSpacingAnswer(int& spacing, sys::GradeDiameter& barType, const wchar_t* text);

// A stirrup notation (C10/8@100/200) replaces the whole notation; else a number with whole
// part k: 4 < k <= 40 sets the first diameter (k, or k and a half above k + 0.001) and
// clears the second, k > 40 sets the spacing k and the normal spacing to the same. True
// when the notation changed.
bool ParseStirrupAnswer(sys::RebarAltDenseSpacingSpec& notation, const wchar_t* text);

} // namespace pellimor
