// The cut pass of one formwork calculation: every beam it measures recomputes its cut lines
// against the floor as it stands, whatever order the beams were drawn, moved, erased or
// undone in, before any beam hands over its faces.
#pragma once

#include <cstdint>

namespace zelmont {

class ZrdMBFouces;

// Recomputes the beam's cut lines for the calculation of that stamp; a beam that meets
// nothing is whole. The first beam of a calculation files the members of its floor in a plan
// index that the rest of the calculation searches, so the pass grows with the beams, not with
// their pairs.
void RecutForMeasure(ZrdMBFouces& beam, std::uint32_t stamp);
// The calculation of that stamp has drawn its members: the index and the neighbour list go.
void EndMeasure(std::uint32_t stamp);

} // namespace zelmont
