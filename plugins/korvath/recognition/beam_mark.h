// BeamMark: additional stirrups (kind 0) or hanger bars (kind 1) found on a recognised beam
// piece, by the centre and extent along the piece.
#pragma once

#include <cstdint>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

struct BeamMark {
    int pos = 0;
    int len = 0;
    std::uint8_t kind = 0;
    // Empty for stirrup marks read from the drawing.
    RebarSpecN spec;
};

} // namespace korvath
