// The cut lines of the beams around a member that a move or a turn takes away or brings in:
// the member and every beam near where it was or now is are cut again at once, and the view
// draws anew each of them whose cut lines changed.
#pragma once

#include <cstdint>

namespace zelmont {

class ZrdMBFouces;

// Recomputes the beam's cut lines against the floor as it stands; a beam that meets nothing
// is whole again. True when its cut lines changed. The neighbour list is left as the cut
// found it.
bool RecutFromNeighbours(ZrdMBFouces& beam);
// Before the edit of that stamp moves or turns the beam: where it lies now.
void RememberPlaceBeforeEdit(const ZrdMBFouces& beam, std::uint32_t stamp);
// After the edit of that stamp (a move, a turn, or an undo or redo that put back the beam's
// data; its addition or erasure): the beam, unless erased, and the beams near its two places
// (the one remembered before the edit, if any, and where it lies now) cut again.
void RecutAfterEdit(ZrdMBFouces& beam, std::uint32_t stamp);

} // namespace zelmont
