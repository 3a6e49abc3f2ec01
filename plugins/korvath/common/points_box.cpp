/*
 * Starts from an empty box and extends it by each point in turn.
 */
#include "plugins/korvath/common/points_box.h"

namespace korvath {

sys::Bound2d BoxOf(const std::vector<sys::Point2d>& points)
{
    sys::Bound2d box;
    for (const sys::Point2d& p : points)
        box.Extend(p);
    return box;
}

} // namespace korvath
