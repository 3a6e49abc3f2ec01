// The bars of a stair beam as its notation names them: the stirrups with their leg count on
// the first line, the top and bottom bars on the second ("2C18;2C16", a row split written
// "6C20 4/2"), side bars ("N4C12") and ties. A notation in free form is rewritten in normal
// form; one in the fixed four-line form is read as it stands.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace mirvale {

struct StairBeamBars {
    sys::RebarSpacingSpec stirrups;
    sys::RebarCountSpec top;
    sys::RebarCountSpec bottom;
    sys::RebarCountSpec topSecond;    // count 0: no second row
    sys::RebarCountSpec bottomSecond;
    sys::RebarCountSpec side;         // both faces together
    sys::RebarSpacingSpec ties;
    std::uint8_t legs = 2;
};

// False, and nothing set, for an empty notation.
bool ParseStairBeamNotation(std::wstring& notation, StairBeamBars& out);

} // namespace mirvale
