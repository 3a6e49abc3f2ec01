// Whether a new slab would overlap a slab of the current layer already on the current floor:
// the same outline (every vertex within 5), or an edge of the new slab, moved 5 inward and
// shortened by 5 at each end, that crosses the other's outline.
#pragma once

namespace gravik {

class Gravik;

bool SlabOverlapsOthers(const Gravik& slab);

} // namespace gravik
