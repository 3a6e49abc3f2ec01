// The horizontal bars of a door member: one per longitudinal bar dot of its sized section,
// running the member's length and anchored at both ends into the framing columns or walls,
// or into the foundation under an end that meets none.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/renfang/door_line_frame.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

struct DoorBarDot {
    sys::Point2d position; // section coordinates
    sys::GradeDiameter bar;
};

struct DoorHorizontalFrame : DoorLineFrame {
    sys::Point2d middle; // the midpoint of the member's start and end
};

// In the order of the dots. A sill's bars are named "门槛水平筋" and carry their legs negated
// (the bar reads the sign as the side of the leg), a lintel's "门梁水平筋"; a bar whose end
// met a framing member its line does not cross twice is dropped.
std::vector<std::unique_ptr<CMenKan_SpGJ>> BuildHorizontalBars(const DoorHorizontalFrame& frame,
                                                               const std::vector<DoorBarDot>& dots);

} // namespace pellimor
