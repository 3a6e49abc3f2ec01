// The rebar list's edits of a cap bar of one grade and diameter (the stirrups and the radial
// bars): column 4 the bar, column 5 the name.
#pragma once

#include <string>

#include "tolvek/sys/entity/grade_diameter.h"

namespace pellimor {

// Column 4 replaces the bar by a valid grade and diameter read from the text, column 5 sets
// the name to the text without its surrounding blanks; false for other columns and for a
// text without a valid bar, which change nothing.
bool ApplyCapBarListEdit(int code, const wchar_t* text, sys::GradeDiameter& bar, std::wstring& name);

} // namespace pellimor
