// The positional reads of the beam's packed notation records: the first and the third
// 16-bit word of a record, as the drawing and the calculator address them.
#pragma once

#include <cstdint>

#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {

// A section's width.
inline std::uint16_t PackedWord0(const notation::BeamSection& section) { return section.width; }
// A section's second height (0 = none).
inline std::uint16_t PackedWord2(const notation::BeamSection& section) { return section.secondHeight; }
// A stirrup spec's dense spacing, the word after its two bar specs.
inline std::uint16_t PackedWord2(const StirrupSpec& stirrups) { return stirrups.denseSpacing; }

} // namespace korvath
