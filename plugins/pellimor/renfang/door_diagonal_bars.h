// The diagonal bars at both ends of a door member: one bar per position along the section's
// facing edge at each end, run into the framing column or wall beyond that end and pulled
// back where the depth under (or over) the member is too small; alike bars merged into one
// entity.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/renfang/door_line_frame.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {

// What one computation knows about the member when it lays its diagonals.
struct DoorDiagonalFrame : DoorLineFrame {
    double height = 0;           // the section height
    double depth = 0;            // the depth X below a sill from its support (0 for a lintel)
    double topCover = 0;         // c[0]
    double bottomCover = 0;      // c[1]
    double diagonalLength = 0;
    sys::GradeDiameter bar;      // the diagonals' bar type
};

// The bars at the start end, then those at the far end, in the order of positions (section
// coordinates). A member of neither kind gets bars with both points at the section origin.
std::vector<std::unique_ptr<CMenKan_SpGJ>> BuildDiagonalBars(const DoorDiagonalFrame& frame,
                                                             const std::vector<sys::Point3d>& positions);

// For each bar and each later one alike to it (IsSameBar), the later one's bars join the
// earlier and the later entity goes; the pass goes on with the bar that moved up.
void MergeAlikeBars(std::vector<std::unique_ptr<CMenKan_SpGJ>>& bars);

} // namespace pellimor
