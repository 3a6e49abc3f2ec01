// Slabs found instead of drawn: in the bay around a picked point (点布), or in every bay of a
// picked range (批量布置). The bays are the closed regions that the floor's beams, walls,
// column-walls and columns bound, as the editor's region service finds them.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

// The classes whose members bound slab regions, ended by null.
extern const char* const kSlabRegionFilter[];

// The command of 点布: a slab in the bay around each picked point, checked against the slabs
// already there, until the prompt is cancelled or the region service fails.
void PlaceSlabAtPoint();
// The command of 批量布置: a range of two corners, handed to the layout panel's window, which
// fills it on the UI thread. A range 1000 or less across either way places nothing.
void PickSlabRange();
// Every bay of the range that holds no slab of the current layer yet gets one, numbered in
// order, all in one transaction; the number of slabs made.
int PlaceSlabsInRange(const sys::Point2d& a, const sys::Point2d& b);

// Where PickSlabRange sends the corners (WM_USER, wParam 1, lParam the two points); the panel
// sets it while its window exists. Without it the range is placed from the command thread.
void SetSlabRangeWindow(void* window);

} // namespace gravik
