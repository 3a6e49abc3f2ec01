// The column's body as other members and its own drawing see it: its top where roof members
// cut it, its cut by the vertical plane through a plan line, where a 3D line crosses its
// boundary, and the faces that bound it. Levels are against the bottom of the column's floor;
// plan coordinates in mm. The polygon booleans are the host's path factory: without one, or
// when one fails, that boolean gives nothing.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {

class CZhuGouJian;

using Polygon3d = std::vector<sys::Point3d>;

// Appends the polygons of the column's top, counter-clockwise, its lean applied: the pieces
// under each roof member over it, 1 mm below the roof, and the part under no roof at the top
// level, laid onto the plane of the first roof piece when there is one. True when roof members
// were found (those of the floor above, raised by the storey height, when the column's top
// follows the roof above and its own floor has none).
bool ColumnTopUnderRoof(const CZhuGouJian& column, std::vector<Polygon3d>& tops);
// Appends one polygon per piece of the column cut by the vertical plane through the line:
// from the far crossing at the bottom to the near one and back along the top, top pieces that
// meet chained together. Nothing for a line that misses the column.
void ColumnSectionCut(const CZhuGouJian& column, const sys::Line2d& line, std::vector<Polygon3d>& cuts);
// The first polygon of the cut by the plan line of the 3D line; polygon unchanged when the
// cut is empty.
void FirstSectionCut(const CZhuGouJian& column, const sys::Line3d& line, Polygon3d& polygon);
// Appends the points where the 3D line crosses the column's boundary: of a leaning column its
// side, bottom and top faces, sorted along the line in plan; of an upright one its cut by the
// line's vertical plane, points closer than sqrt(10) to the one kept before left out.
void ColumnPlaneSection(const CZhuGouJian& column, const sys::Line3d& line, std::vector<sys::Point3d>& points);
// Inserts the top polygons at the front of faces, then appends the bottom face at the
// column's bottom offset and one side face per outline edge up to the top's levels there.
void ColumnFacesUnderRoof(const CZhuGouJian& column, std::vector<Polygon3d>& faces);

} // namespace pellimor
