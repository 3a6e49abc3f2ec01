// What the section editor of a flight draws and stores, apart from its window: the bottom
// bars of the cross-section as dots, and a drawn figure's points in their stored order.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace mirvale {

// The centres of the dots of both rows, 15 above the bottom and 15 below the top of a section
// width x thickness: k + 1 dots from 50 to width - 50 for k = (width - 100) / spacing + 1.
// None for a spacing that is not positive or a section without room.
std::vector<sys::Point2d> SectionBarDots(int width, int thickness, int spacing);

// A closed ring of three or more points runs counter-clockwise (its order reversed when its
// signed area is not positive); two points are swapped when the cursor finished on the left
// of their segment (leftOfSegment).
std::vector<sys::Point2d> StoredFigure(std::vector<sys::Point2d> points, bool leftOfSegment);

} // namespace mirvale
