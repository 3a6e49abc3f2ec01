// The wall's concrete in the vertical plane of a plan line: the line cuts the wall's bottom and
// top faces, and the crossing points join into section outlines that run along the bottom one
// way and back along the top the other way.
#pragma once

#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

using WallSectionOutline = std::vector<sys::Point3d>;
using WallBarFaceGroups = std::vector<std::vector<QiangBarPath>>;

// Appends each point where the line (taken 10 000 000 mm both ways) crosses an edge of the
// closed face polygon, straight edges and arcs by their bulges, with the elevation of the
// edge's marks interpolated there (by the x fraction where the edge's ends differ in x by more
// than 1, else by the y fraction; the start mark where the marks agree within 1). A crossing
// at a vertex counts once, and not at all where the points 10 mm before and after it along the
// line lie on the same side of the polygon.
void LineFaceHits(const sys::Line2d& line, const QiangBarPath& polygon, std::vector<sys::Point3d>& out);

// Appends the crossings of the arc with the closed face polygon's edges (straight and bulged),
// in edge order, with the elevation interpolated along each edge as in LineFaceHits.
void ArcFaceHits(const sys::Arc2d& arc, const QiangBarPath& polygon, std::vector<sys::Point3d>& out);

// The sections of one face group. Without a count (piece mode) one outline per bottom piece,
// pieces that meet joined, each running backwards along the bottom and forwards along the top.
// With a count (profile mode) a single outline, the bottom hits ascending along the line and
// the top hits descending, the points of a vertical step in the order that continues their
// neighbours' heights; *count receives its number of bottom points.
void CutFacesByLine(const std::vector<QiangBarPath>& bottom, const std::vector<QiangBarPath>& top,
                    const sys::Line2d& line, std::vector<WallSectionOutline>& out, int* count);

// CutFacesByLine for every group whose first bottom polygon has a vertex. With counts, groups
// that start with an arc are left out and each outline's bottom count is appended.
void CutFaceGroupsByLine(const WallBarFaceGroups& bottom, const WallBarFaceGroups& top,
                         const sys::Line2d& line, std::vector<WallSectionOutline>& out,
                         std::vector<int>* counts);

} // namespace durvane
