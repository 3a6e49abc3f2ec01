// ParseSpecBeforeSpacing: the opening of every notation that writes a spacing after its bar
// ("C8@200", "C6@600*600").
#pragma once

#include <cstddef>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec.h"
#include "plugins/korvath/specs/spec_text.h"

namespace korvath {

// A grade letter, a strict diameter and a spacing separator: the characters read, the
// separator included, or 0 when one of them is missing. `out` can keep the grade on failure,
// as RebarSpec::ParseLetter leaves it.
inline std::size_t ParseSpecBeforeSpacing(std::wstring_view text, RebarSpec* out)
{
    const int n = RebarSpec::ParseLetter(text, out);
    if (n == 0) return 0;
    const std::size_t separator = static_cast<std::size_t>(n);
    return IsSpacingSeparator(CharAt(text, separator)) ? separator + 1 : 0;
}

} // namespace korvath
