// What the horizontal bars of a straight segment need from the wall's section in the
// segment's vertical plane: where a level line crosses it, and whether its bottom is flat.
#pragma once

#include <array>
#include <vector>

#include "plugins/durvane/horzbars/wall_sections.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

class CQiangGouJian;

// The sections of an arc segment along the arc (the caller widens it a little at both ends),
// one per face group: the bottom hits backwards, then the top hits, near-equal neighbours once.
void ArcSectionOutlines(const WallBarFaceGroups& bottom, const WallBarFaceGroups& top, const sys::Arc2d& arc,
                        std::vector<WallSectionOutline>& out);

// The points where the level line from start to end (both at the level's elevation) crosses
// the section outlines, in order along it, appended to out. Near-equal first or last pairs
// count once; an end that lies inside the section is added where the crossings stop short of
// it, and a line wholly inside one outline gives its two ends. Of four crossings whose middle
// gap lies inside the section only the middle two stay.
void LevelLineCrossings(const sys::Point3d& start, const sys::Point3d& end,
                        const std::vector<WallSectionOutline>& outlines, std::vector<sys::Point3d>& out);

// The section outlines in the vertical plane of a plan line: x the distance along it from its
// start, y the elevation. Made once for all the levels of a row.
struct SectionPlane {
    sys::Point2d origin;
    sys::Point2d unit;
    double length = 0.0;
    std::vector<std::vector<sys::Point2d>> outlines;
};
SectionPlane MakeSectionPlane(const sys::Point2d& start, const sys::Point2d& end,
                              const std::vector<WallSectionOutline>& outlines);
// LevelLineCrossings for the level line at z along the plane's line.
void LevelLineCrossings(const SectionPlane& plane, double z, std::vector<sys::Point3d>& out);

// The crossings of a segment with the closed polyline's edges, in the polyline's (x, y), z
// ignored; a crossing at a vertex counts once, and not where the points 10 mm before and
// after it along the segment lie on the same side.
void SegmentOutlineHits(const sys::Point2d& a, const sys::Point2d& b,
                        const std::vector<sys::Point2d>& outline, std::vector<sys::Point2d>& out);

// The crossings of the infinite line through origin along direction with the closed
// polyline's straight edges, in the polyline's (x, y), with z interpolated along each edge;
// vertices as in SegmentOutlineHits.
void LineOutlineHits(const sys::Point2d& origin, const sys::Point2d& direction,
                     const std::vector<sys::Point3d>& outline, std::vector<sys::Point3d>& out);

// The foundation zones under a stepped bottom of a straight segment. The bottom of each section
// splits into pieces at its vertical steps; pieces that meet across two neighbouring boundary
// points (the row's crossings with the segment's plan outlines) at one elevation join. Each
// piece gets a zone in the section's plane from the depth of the lowest foundation under its
// middle (500 under none) up to 100 above it, and the levels of the bars in it, alternately
// into levels[0] and levels[1] (one list per zone each). True, with nothing made, when the
// bottom lies within 10 of one elevation.
bool StepFoundationZones(const CQiangGouJian& wall, int row, const std::vector<WallSectionOutline>& outlines,
                         const std::vector<int>& bottomCounts, const std::vector<sys::Point2d>& boundary,
                         std::vector<WallSectionOutline>& zones,
                         std::array<std::vector<std::vector<int>>, 2>& levels);

} // namespace durvane
