// LayCornerFan: the main bars across a corner of the ramp's centre line, fanned from the
// inner side of the oblique section, where they advance by the offset only, to the outer
// side, where they also cover the section's own run along the piece.
#pragma once

#include <vector>

#include "plugins/haldric/ramp/ramp_geometry.h"
#include "tolvek/sys/geometry/point2d.h"

namespace haldric {

// o: the piece's direction away from the corner; c: the other segment's direction away from
// it; width: the ramp's width; point: the centre-line point of the corner's section, moved
// on along o past the fan when one is laid. Nothing is laid (false, the point kept) when
// the two directions are nearly in line, the section edge through the point is not found
// or the spacing is not positive.
bool LayCornerFan(const sys::Point2d& o, const sys::Point2d& c, double width, sys::Point2d& point,
                  const RampPiece& piece, double spacing, double offset, bool atStart,
                  std::vector<sys::Point2d>& positions, std::vector<sys::Point2d>& directions);

} // namespace haldric
