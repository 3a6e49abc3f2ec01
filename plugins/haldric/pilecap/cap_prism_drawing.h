// How the hexagonal and the irregular cap draw: a prism over an outline, in plan filled the
// way the beam module fills its pile caps (hatched white while locked) with the number at the
// centroid, as a solid or as edges in 3D, and in the pen's colour for the printed plan.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class WorldDraw;
struct PatternFill;
} // namespace sys

namespace haldric {

struct CapPrism {
    std::vector<sys::Point2d> outline; // counter-clockwise, in the sink's current frame
    double zb = 0, zt = 0;
    sys::Color color;
    bool locked = false;
    const std::wstring* number = nullptr;
    // The sides' outward normals, one per side; empty: each side's direction turned by −90°.
    std::vector<sys::Point3d> normals;
};

// By the sink's render mode; hatch is built at the first locked plan drawing.
void DrawCapPrism(sys::WorldDraw* draw, const CapPrism& prism, sys::PatternFill& hatch);
// The outline and (with the show-name flag) the number, in the current pen.
void DrawCapPrismInPen(sys::WorldDraw* draw, const CapPrism& prism);
// Each bar of the sets that still exist and pass the filter on their end leg, as a polyline
// of width 4.
void DrawCapBarsInPen(sys::WorldDraw* draw, const std::vector<std::uint64_t>& ids, int legSign);

} // namespace haldric
