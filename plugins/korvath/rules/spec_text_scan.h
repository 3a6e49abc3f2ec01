// Readers of the bar texts that the beam tables and the beam settings file store: a grade
// letter with a diameter ("C12.5"), a count with a spec ("2C10"), side bars ("G4C12",
// "NC8@100") and stirrups ("C8@100/200(2)", "C8@100(4)/C10@200(2)").
//
// Each parser reads at the start of the text and returns the characters read, 0 when the
// text there is not the item; it writes its record only on success. Each scanner tries its
// parser at every position and answers whether one succeeded.
#pragma once

#include <string_view>

#include "plugins/korvath/beam/rebar_spec.h"
#include "plugins/korvath/beam/side_bar_spec.h"
#include "plugins/korvath/beam/stirrup_spec.h"

namespace korvath {

// A grade letter "A" to "I" (either case), then a diameter: a first digit 1 to 9, further
// digits while the value stays below 100, and ".5" right after them for the half bit.
std::size_t ParseGradeDiameter(std::wstring_view text, RebarSpec* spec);

// 1 to 4 digits (the first 1 to 9), then a grade and diameter ("4C25").
std::size_t ParseCountSpec(std::wstring_view text, int* count, RebarSpec* spec);

std::size_t ParseSideBarSpec(std::wstring_view text, SideBarSpec* spec);
bool FindSideBarSpec(std::wstring_view text, SideBarSpec* spec);

// Missing legs count as 2.
std::size_t ParseStirrupSpec(std::wstring_view text, StirrupSpec* spec);
bool FindStirrupSpec(std::wstring_view text, StirrupSpec* spec);

} // namespace korvath
