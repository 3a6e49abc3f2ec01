// The answers a wall gives other members about its concrete: where a line crosses the wall in
// its own vertical plane, the wall's section along a plan line, and its surface polygons.
#pragma once

#include <vector>

#include "plugins/durvane/common/wall_property_keys.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

class CQiangGouJian;

// The points where the 3D line crosses the wall's sections in the line's vertical plane, in
// the order of the sections and their edges, appended to out. Selector -1 takes every outline
// polygon of the wall, another value only that one. The line and the points are in world
// elevations, as the asking members hold them.
void LineCrossingsWithSection(const CQiangGouJian& wall, const sys::Line3d& line,
                              std::vector<sys::Point3d>& out, int selector);

// The wall's first section along the plan line of the 3D line, in world elevations; out
// unchanged when the line misses the wall.
void SectionAlongLine(const CQiangGouJian& wall, const sys::Line3d& line, std::vector<sys::Point3d>& out);

// Per outline polygon without arcs: its bottom faces, top faces and side faces, at the
// elevations of the faces (relative to the floor's bottom).
void WallSurfacePolygons(const CQiangGouJian& wall, std::vector<WallFaceGroup>& out);

} // namespace durvane
