// What a shaped node's generators ask of the members around it: how far a longitudinal bar
// runs into the column, wall or beam that carries the node, and the closed stirrups and ties
// that make up a given number of legs across a rectangular stirrup zone.
//
// The supports live in other modules and are known only by their class names and the common
// property keys (1 top and bottom, 4 plan outlines, 1001 seismic and 1002 concrete grade);
// when their module is not loaded nothing is found.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

class CZaoXingGouJian;
class DianJin_Base;

// A column, a wall or a beam, by class name.
bool IsNodeSupportClassName(const char* name);

// The support under the probe point at the absolute level, on the floor, or null. The first
// key-4 polygon holding the point (on its border or inside) is returned in outline.
sys::HandledObject* FindNodeSupportOnFloor(std::uint64_t floorId, const sys::Point2d& probe, int level,
                                           std::vector<sys::PolyVertex>* outline);

// The bar end (plan point, height above the floor's bottom) runs along direction (a unit
// vector into the support). When a support on the node's floor, or else on the floor above,
// holds the point 5 beyond the end, *length becomes the anchorage into it: the length the bar
// needs (barDot's formula, else 150), cut to what is left before the support's far face
// (less 25 of cover). Without a support or a crossing of its far face *length stays.
void AnchorageIntoSupport(const sys::Point3d& barEnd, const sys::Point2d& direction, const CZaoXingGouJian* node,
                          int* length, const DianJin_Base* barDot);

// Appends the stirrup paths (bulges 0) for `legs` legs across the box, inner legs snapped to
// a grid of gridLegs: a straight tie when the inner legs are odd, closed inner stirrups of
// pairs of legs, then the closed outer stirrup, all 40 inside the box. Nothing for fewer than
// two legs.
void LayoutStirrupLegs(const sys::Bound2d& box, int legs, int gridLegs,
                       std::vector<std::vector<sys::PolyVertex>>* out);

} // namespace pellimor
