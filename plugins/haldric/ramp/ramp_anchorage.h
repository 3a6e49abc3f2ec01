// How the ramp's bar ends enter the columns (CZhuGouJian) and walls (CQiangGouJian) around
// it: the supports near the outline, and each end moved into the support its probe point
// lies in, straight by lae when the support is deep enough, else to 25 mm before its far
// face with a leg of 15 d; an end without a support keeps its place and gets the 15 d leg.
#pragma once

#include <vector>

#include "plugins/haldric/ramp/ramp_geometry.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class HandledObject;
} // namespace sys

namespace haldric {

// The current floor's columns and walls whose plan box meets the outline's box grown by
// 10 mm (touching counts), in floor order.
std::vector<sys::HandledObject*> CollectRampSupports(const std::vector<sys::PolyVertex>& outline);

// The current floor's ramp slabs, in floor order.
std::vector<sys::HandledObject*> CollectFloorRampSlabs();

// Ends are in mm above the floor's bottom; each direction is a unit vector out of the bar
// at that end. Appends one new end and one leg length per end.
void AnchorEndsAlongDirection(const std::vector<RampVertex>& ends, const sys::Point3d& direction,
                              const std::vector<sys::HandledObject*>& supports, sys::GradeDiameter bar,
                              std::vector<RampVertex>& newEnds, std::vector<int>& legs);
// The same with a direction per end; a support crossed only once takes the end itself as
// its near face.
void AnchorEndsAlongOwnDirections(const std::vector<RampVertex>& ends, const std::vector<sys::Point3d>& directions,
                                  const std::vector<sys::HandledObject*>& supports, sys::GradeDiameter bar,
                                  std::vector<RampVertex>& newEnds, std::vector<int>& legs);

// Both ends of every path, starts first: an end that no support moves is pulled back by
// the cover along the bar; one that a support moves replaces the end vertex (or goes
// before or after it when the end edge is an arc). One leg per non-empty path and end.
void AnchorBarEnds(const std::vector<sys::HandledObject*>& supports, std::vector<std::vector<RampVertex>>& paths,
                   sys::GradeDiameter bar, int cover, std::vector<int>& startLegs, std::vector<int>& endLegs);

} // namespace haldric
