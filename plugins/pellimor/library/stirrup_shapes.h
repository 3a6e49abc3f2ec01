// The stirrups of a recognised detail as the drawing has them: closed polylines are taken as
// they are; an open four-vertex polyline is closed, a polyline of two half circles becomes a
// circle on the cover line, and two long strokes drawn on opposite sides of a row of bars
// become the rectangle through their ends. Built shapes stay in raw drawing coordinates,
// like the imported ones.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class CadEntity;
}

namespace pellimor {

class BianKuang_Base;
class DaYang;

// On which side of a stroke its bars lie, judged by the bar nearest to each end.
enum StirrupSide {
    kBarsBelow = -2,  // both at smaller y
    kBarsAbove = -1,  // both at larger y
    kBarsNone = 0,
    kBarsRight = 1,   // both at larger x
    kBarsLeft = 2,    // both at smaller x
};

// Every point of a polyline or line, through the drawing offset and times the scale, lies
// inside the outline (millimetres) or on it; any other kind counts as inside.
bool EntityInsideOutline(const BianKuang_Base& outline, const sys::CadEntity& entity, double scale);
// The side code of a stroke with the raw end points a and b.
int StirrupSideCode(const sys::Point2d& a, const sys::Point2d& b, const DaYang& detail);
// For each outline of the detail, the candidates inside it: closed or other shapes go to
// loose (not owned), shapes built from the drawn forms to built (owned by the caller).
void CollectStirrupShapes(const std::vector<const sys::CadEntity*>& candidates, const DaYang& detail, double scale,
                          std::vector<const sys::CadEntity*>& loose,
                          std::vector<std::unique_ptr<sys::CadEntity>>& built);

} // namespace pellimor
