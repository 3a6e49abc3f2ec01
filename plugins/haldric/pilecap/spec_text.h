// A bar spec as the pile-cap and ramp records give it in text: read from a record's default
// and shown in grade letters.
#pragma once

#include <string>

#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace haldric {

// The spec read from the default text of a record ("C18@150").
sys::RebarSpacingSpec SpecFromText(const wchar_t* text);
// The spec in grade letters ("C18@150"); empty for no spec.
std::wstring SpecText(const sys::RebarSpacingSpec& spec);

} // namespace haldric
