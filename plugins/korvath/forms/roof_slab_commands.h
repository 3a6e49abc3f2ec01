// The roof-slab commands of the roof-slab form: "分块布置" turns every picked roof into a
// top-bar member of its own, "拉通布置" lays one roof plate over each group of picked roofs
// that touch at a corner, "多点布置", "点布" and "批量布置" make bottom-bar members. They run on the command thread and reach the form only
// through its window messages.
#pragma once

#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// The form the commands ask for their records; set by the form before it runs one.
void SetRoofSlabFormWindow(HWND form);
// That form, null when none was set or its window is gone; and whether it is shown (the
// commands do nothing for a hidden form).
HWND RoofSlabFormWindow();
bool RoofSlabFormVisible();

// The groups of roofs (indices into `roofs`, each roof's corners) that one plate covers: a
// roof joins the first group holding a corner within 1 mm (x, y and z) of one of its corners;
// a pass that places none starts a new group with the last unplaced roof. Groups never merge.
std::vector<std::vector<int>> GroupTouchingRoofs(const std::vector<std::vector<sys::Point3d>>& roofs);

void ConvertRoofsToTopBars();
void LayTopBarsThrough();
// "多点布置" of the bottom-bar page: outlines by a diagonal (refused under 10 mm either way)
// or point by point, each split under the roofs into a bottom-bar member, until a start
// point is not picked.
void LayBottomBarsByOutline();
// "点布": the slab panel the members leave free under each picked point becomes a bottom-bar
// member, until a point is not picked.
void LayBottomBarsAtPoint();
// "批量布置": every free panel in the box of two points (a right click instead of the second:
// the whole floor) becomes a bottom-bar member.
void LayBottomBarsInRange();

} // namespace korvath
