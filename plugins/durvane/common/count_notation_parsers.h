// Texts that put a bar count in front of a notation ("12C10@200", "4C16"): the notation is
// read from the first grade letter A to D on, the count from the text before it.
#pragma once

#include <string>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace durvane {

// From the first of the letters A to D (either case) on, the text is read as a spacing
// notation (or as grade and diameter), stored in the out value only when valid. When the
// letter starts the text, or there is none (the whole text is then tried), text and count
// stay; otherwise the text is cut to what stands before the letter and the count becomes its
// decimal value (0 when it is no number).
void ParseCountAndSpacingSpec(std::wstring& text, int& count, sys::RebarSpacingSpec& spec);
void ParseCountAndGradeDiameter(std::wstring& text, int& count, sys::GradeDiameter& spec);

} // namespace durvane
