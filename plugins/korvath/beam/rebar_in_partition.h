// Whether one of a beam's rebar entities lies in the partition of the floor that a list or
// a print is made for.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class HandledObject;
class PartitionObj;
} // namespace sys

namespace korvath {

// Bars are tested along their paths (a run crossing into the partition counts), stirrup
// hoops at each of their stations, hanger bars along the bottom part of each placement;
// the first piece that the partition holds decides. Other entities never lie in one.
// Bars drawn in the editor's frame are laid into plan along the beam's reference direction
// from its first span's start (the frame).
struct BeamPlanFrame {
    sys::Point2d origin;
    sys::Point2d direction{1.0, 0.0};
};
bool RebarLiesIn(const sys::HandledObject& rebar, const sys::PartitionObj& partition, const BeamPlanFrame& frame);

} // namespace korvath
