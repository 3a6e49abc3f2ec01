// sys::MoldOverlapRank: which of two members whose concrete bodies overlap keeps the overlap
// in the formwork calculation, as the quantity rules measure a storey: columns (and
// column-walls) before walls, walls before beams, beams before secondary walls (infill built
// under the beams once they are cast, which the beam module does not cut a beam at either),
// and all of them before the slab that lies on them.
#pragma once

namespace sys {

class Entity;

inline constexpr int kMoldNoRank = -1;

// The member's rank by its class name, lower first; kMoldNoRank for members that keep their
// bodies whole whatever they overlap (footings, rafts, stairs and the rest).
int MoldOverlapRank(const Entity& entity);

} // namespace sys
