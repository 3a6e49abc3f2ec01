// The trimming of a direction's roof bars at what stands under the slab: the parts running
// along a beam are cut out and the pieces anchored 15 d into it, bars wholly inside columns
// and walls are removed, and every end still open is set back from its layer edge with a leg
// straight down. The bar lines are changed in place; a bar that loses its vertices is skipped
// by the grouping.
#pragma once

#include <vector>

#include "plugins/korvath/roof/roof_bar_line.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// One straight piece of a beam under the slab.
struct RoofBeamSegment {
    sys::Point2d start;
    sys::Point2d end;
    sys::Point2d direction;
    double length = 0.0;
    double halfWidth = 0.0;
    sys::Bound2d box;

    RoofBeamSegment(const sys::Point2d& a, const sys::Point2d& b, double width);
    // The box of start and end, inflated by the half width.
    void UpdateBox();
};

// The segments of one beam, with their common bound.
struct RoofBeamStrip {
    std::vector<RoofBeamSegment> segments;
    sys::Bound2d bound;
    void Add(const RoofBeamSegment& segment);
    // The union of the segments' boxes.
    void UpdateBound();
};

// A layer plane of the vertices' plane index: its normal and polygon.
struct RoofLayerPlane {
    sys::Point3d normal;
    std::vector<sys::Point3d> polygon;
};

// What the trimming takes from the floor and the settings.
struct RoofTrimInput {
    std::vector<RoofBeamStrip> beams;
    std::vector<std::vector<sys::Point2d>> obstacles;
    // "端部弯钩" of the list's first bar, and "端部缩进".
    int endHook = 0;
    int endInset = 0;
};

bool IsPointOverSegment(const RoofBeamSegment& d, const sys::Point2d& p);
bool IsBarInsideObstacles(const RoofBarLine& b,
                          const std::vector<const std::vector<sys::Point2d>*>& polygons);
// Nothing at all without beam strips.
void TrimBarsAtSupports(RoofBarList& list, const std::vector<RoofLayerPlane>& planes,
                        const RoofTrimInput& input);

} // namespace korvath
