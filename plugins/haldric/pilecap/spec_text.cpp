/*
 * Converts specs from and to text through RebarSpacingSpec, copying the formatted buffer into a
 * string of its own.
 */
#include "plugins/haldric/pilecap/spec_text.h"

namespace haldric {

sys::RebarSpacingSpec SpecFromText(const wchar_t* text) {
    return sys::RebarSpacingSpec::FromText(text);
}

std::wstring SpecText(const sys::RebarSpacingSpec& spec) {
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

} // namespace haldric
