// Where a cap's radial bars lie on its sloped faces before their ends are anchored: each
// face from its top outline edge down to the lower ends, the bar lines moved in so that they
// run 50 mm (the edge cover) inside the face at right angles, a count or a spacing of bar
// positions per face, the bar at a face's far corner being the next face's first.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

struct CapRadialLine {
    sys::Point3d top;    // on the top level
    sys::Point3d bottom; // on the bottom level
};

struct CapSlope {
    std::int32_t topLevel = 0;
    std::int32_t bottomLevel = 0;
    std::int32_t slopeHeight = 0;
    std::int32_t slopeWidth = 0;
    // The slope under a drop panel (or a variable slope's lower one): its angle keeps the
    // width's sign, and a vertical slope carries no bars.
    bool underPanel = false;
    std::int32_t edgeCover = 50;
};

// The slope's angle in radians; NaN when the slope has no height (no bars can follow it).
double CapSlopeAngle(const CapSlope& slope);

// The lower ends of an uncut cap's faces: the column's vertices on the bottom level.
std::vector<sys::Point3d> UncutLowerEnds(const std::vector<sys::PolyVertex>& columnOutline,
                                         std::int32_t bottomLevel);

// The bar lines of one slope. value above 49 is a spacing along the top edges (with the
// rounding digit's share for a last bar), else a count per face. A lower end at (-1, -1, -1)
// (a cut that removed the edge) makes its two faces invalid. Outlines of unequal length are
// paired up to the shorter; a slope without height, a vertical slope under a panel or a
// value of 0 gives no bars.
std::vector<CapRadialLine> LayOutRadialLines(const std::vector<sys::PolyVertex>& topOutline,
                                             const std::vector<sys::Point3d>& lowerEnds,
                                             const CapSlope& slope, int value, int roundingDigit);

} // namespace pellimor
