// Stirrup path measures for code that also sees the stirrup set's own shape kinds (the same
// numbers under other names, so stirrup_paths.h cannot be included beside them): the kind of
// a path (1 a rectangular hoop, 2 a straight tie, 3 any other path), whether a path runs
// round the outline's corners, and tie and side lengths with one cover on every side. The
// section outline is given as its vertices; its stirrup line lies 40 mm inside.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

int StirrupPathKindCode(const std::vector<sys::PolyVertex>& path);
// More than one vertex of the path closer than 59.4 mm to a vertex of the outline (a closing
// vertex within 10 mm of the first counted once); false for a path of two vertices.
bool StirrupTouchesOutlineCorners(const std::vector<sys::PolyVertex>& path,
                                  const std::vector<sys::PolyVertex>& outline);
// TieLength with the stirrup cover and the tie cover on every side.
int SectionTieLength(const std::vector<sys::PolyVertex>& outline, const sys::PolyVertex& a, const sys::PolyVertex& b,
                     int cover, int tieCover);
// StirrupLegLength with the cover on every side.
int SectionStirrupSide(bool outer, const std::vector<sys::PolyVertex>& outline, const sys::PolyVertex& a,
                       const sys::PolyVertex& b, int cover, bool hoop);

} // namespace pellimor
