// Outline loops are searched over strokes that meet only at their ends, so every imported
// line or polyline is first cut where another stroke ends on it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tolvek/sys/cad/cad_entity.h"

namespace pellimor {

// A new line or polyline: entities[index] with a vertex added at every point where another
// line or straight polyline edge of the list (or, for an open polyline, one of its own
// edges that is no neighbour) ends on it. A copy of itself when there is none; null for
// other kinds. Raw drawing coordinates.
std::unique_ptr<sys::CadEntity> SplitAtJunctions(const std::vector<const sys::CadEntity*>& entities,
                                                 std::size_t index);

} // namespace pellimor
