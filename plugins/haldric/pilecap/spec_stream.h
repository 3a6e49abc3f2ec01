// A bar spec as the pile-cap records store it: 3 bytes, the diameter byte and then the 16-bit
// word grade × 4096 + spacing.
#pragma once

#include <string>

#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace haldric {

void WriteSpec(sys::WriteStream& s, const sys::RebarSpacingSpec& spec);
sys::RebarSpacingSpec ReadSpec(sys::ReadStream& s);
// The spec read from the default text of a record ("C18@150").
sys::RebarSpacingSpec SpecFromText(const wchar_t* text);
// The spec in grade letters ("C18@150"); empty for no spec.
std::wstring SpecText(const sys::RebarSpacingSpec& spec);

} // namespace haldric
