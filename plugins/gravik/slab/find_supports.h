// The members of the current floor that support or bound a slab, as plan outlines, and the width
// of the first one a probe line runs into.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/gravik/slab/support_outline.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

// Kind mask bits: slabs, beams, walls, columns.
constexpr unsigned kSupportSlabs = 1u << 0;
constexpr unsigned kSupportBeams = 1u << 1;
constexpr unsigned kSupportWalls = 1u << 2;
constexpr unsigned kSupportColumns = 1u << 3;
constexpr unsigned kSupportMembers = kSupportBeams | kSupportWalls | kSupportColumns;

// Appends, in the floor's order, every outline of a member of a kind in the mask whose box meets
// the box (touching counts). Slabs and beams count on the document's current layer only, walls
// and columns on every layer. Nothing without an open document.
void FindSupports(std::vector<SupportOutline>& out, const sys::Bound2d& box, unsigned mask);

// The width across the first member (slabs only, or beams, walls and columns) whose box meets
// the box of a and b, measured along a to b lengthened by 1000 beyond b: between the first and
// the last crossing, or from a to a single crossing, in whole millimetres. −1 when no member is
// found, −2 when the line does not cross the one found.
std::int32_t MeasureSupportAcross(const sys::Point2d& a, const sys::Point2d& b, bool slabsOnly);

} // namespace gravik
