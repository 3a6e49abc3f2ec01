/*
 * Steps along the run from the start offset and compares only x, which is why the run must advance
 * in x.
 */
#include "plugins/mirvale/common/distribute_positions.h"

#include <cmath>

namespace mirvale {

void DistributePositions(const sys::Point2d& from, const sys::Point2d& to, double startOffset, double endOffset,
                         double spacing, std::vector<sys::Point2d>& out) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0) || !(spacing > 0.0) || !std::isfinite(spacing)) return;
    const sys::Point2d d{dx / length, dy / length};
    if (!(d.x >= 0.001)) return;
    sys::Point2d cur{from.x + d.x * startOffset, from.y + d.y * startOffset};
    const sys::Point2d end{to.x - d.x * endOffset, to.y - d.y * endOffset};
    if (!std::isfinite(cur.x) || !std::isfinite(end.x)) return;
    while (cur.x < end.x) {
        out.push_back(cur);
        cur = {cur.x + d.x * spacing, cur.y + d.y * spacing};
    }
    // Here cur is the first step at or past the end. With spacing 300, a run of 1100 overshoots by
    // 100 and gets its end; one of 1000 overshoots by 200 and does not.
    if ((cur.x - end.x) / (d.x * spacing) < 0.5) out.push_back(end);
}

} // namespace mirvale
