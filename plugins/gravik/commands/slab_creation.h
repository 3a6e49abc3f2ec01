// The steps every slab laid out goes through: the outline made counter-clockwise, the
// thickness (the panel's, or a recognised label inside the outline's box), the number and
// the elevation difference of the layout settings, one transaction that adds it to the
// current floor, and the number counter moved on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

class Gravik;

// The first recognised thickness label inside the box (border included), when recognition
// is on; otherwise the thickness stays.
void ApplyThicknessLabel(const sys::Bound2d& box, std::int32_t& thickness);

// Gives the slab of that outline the layout settings' number and elevation difference and
// their thickness, or that of a label inside the outline's box; the number it was given.
std::wstring ApplyLayoutSettings(Gravik& slab, const std::vector<sys::Point2d>& points);

// Reverses the outline in place when its signed area is below 100 mm² (clockwise, or too
// small), then adds the slab; the handle of the stored slab, 0 when nothing was stored (no
// document, no floor, fewer than three vertices, or, with checkOverlap, an overlap with a
// slab already there, which a message tells).
std::uint64_t CreateSlab(std::vector<sys::PolyVertex>& outline, bool checkOverlap);

} // namespace gravik
