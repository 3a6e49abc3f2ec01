// The fan of radial bars at one end of a pier's sloped face: bars from points close together
// at the bottom corner to points spread along the upper edge, and the module's starter-bar
// lengths.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace nostrel {

struct RadialFanBar {
    sys::Point3d start; // on the bottom edge, near its corner
    sys::Point3d end;   // on the upper edge
    int positionIndex = 0;
};

// The fan between the bottom corner a and the upper corner b, spreading along v (the
// bottom edge's direction at the start, against it at the end), for a bar spacing and the
// upper edge's length. No fan when the spacing is not positive (a record may carry 0), is
// longer than the upper edge, or exceeds the overhang plus 50.
std::vector<RadialFanBar> RadialFanBars(const sys::Point3d& a, const sys::Point3d& b, const sys::Point3d& v,
                                        int spacing, double upperLength);

// The beam module's "baseshuai1" and "baseshuai2" (1000 and 2000 when it publishes none);
// the larger times 1.5.
int StarterBarLengths(int* first, int* second);

} // namespace nostrel
