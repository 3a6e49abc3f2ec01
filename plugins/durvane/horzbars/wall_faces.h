// The faces that close a wall at its top and bottom: per plan outline polygon of the wall a
// group of closed plan polygons whose vertices carry an elevation (mm, relative to the bottom
// of the wall's floor). A wall whose path vertices differ in their top or bottom offsets gets
// faces that follow those offsets along each segment; a wall of uniform heights gets flat
// faces at its own offsets. Two forms of the same faces: points with z for the drawing, bar
// vertices with the elevation in the mark (and the outline's bulges) for the bar layout.
#pragma once

#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiangGouJian;

using WallFacePolygons = std::vector<std::vector<sys::Point3d>>;
using WallFaceSet = std::vector<WallFacePolygons>;
using WallBarFaceSet = std::vector<std::vector<QiangBarPath>>;

// Two consecutive path vertices differ in their top or their bottom offset.
bool HasVaryingHeights(const CQiangGouJian& wall);

// The entry operations: index -1 takes every outline polygon, another value only that one.
// The faces are appended to out. The stamp is the calculation's, handed on to the foundation
// search of the bottom faces.
void WallTopProfile(const CQiangGouJian& wall, WallFaceSet& out, int index);
void WallBottomProfile(const CQiangGouJian& wall, WallFaceSet& out, int stamp, int index);
void WallTopVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int index);
void WallBottomVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int stamp, int index);

// The builders the entry operations choose between.
void SlopedTopProfile(const CQiangGouJian& wall, WallFaceSet& out, int index);
void SlopedBottomProfile(const CQiangGouJian& wall, WallFaceSet& out, int index);
void SlopedTopProfileVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int index);
void SlopedBottomProfileVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int index);
// The top of a uniform wall: each outline polygon clipped under the roofs of the wall's floor
// that overlap the wall (when its top follows the roof line), the rest at the storey height
// plus the top offset; a curved polygon is one face there, keeping its bulges in the bar form.
// An index beyond the last polygon gives nothing.
void RoofTopProfile(const CQiangGouJian& wall, WallFaceSet& out, int index);
void RoofTopProfileVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int index);
// The bottom of a uniform wall: the parts of each outline polygon over the foundations of the
// floor below (highest first, each below the wall's top) at their elevations, the rest at the
// wall's bottom offset; a curved polygon is one face at the bottom offset. The foundation
// outlines are gathered again only when the stamp differs from the last one. An index beyond
// the last polygon takes them all.
void FoundationBottomProfile(const CQiangGouJian& wall, WallFaceSet& out, int stamp, int index);
void FoundationBottomProfileVertices(const CQiangGouJian& wall, WallBarFaceSet& out, int stamp, int index);

// Gathers the foundation outlines of the wall's floor and the floor below afresh, for a reader
// that cannot tell whether the last bottom faces gathered them for this wall; the next bottom
// faces gather them again whatever their stamp.
void RefreshFoundationOutlines(const CQiangGouJian& wall);

// The elevation of the first reference point, in list order, less than 10 mm from the point
// in plan, truncated to whole mm; the fallback when none is that close.
double ElevationFromReferences(const std::vector<sys::Point3d>& references, const sys::Point2d& point,
                               double fallback);

// The side faces of one outline polygon from its top and bottom face groups: one per edge,
// the bottom points along the edge forwards, then the top points backwards.
void WallSideFaces(const std::vector<sys::PolyVertex>& outline, const WallFacePolygons& top,
                   const WallFacePolygons& bottom, WallFacePolygons& out);

} // namespace durvane
