/*
 * Chooses the two outlines that bound the slope at the given level, turns the level into a
 * fraction of the way from the upper to the lower one and interpolates the paired vertices by it.
 */
#include "plugins/pellimor/caps/cap_slope_hoop_ring.h"

#include <algorithm>
#include <cmath>

namespace pellimor {

std::vector<sys::PolyVertex> SlopeHoopRing(const CapSlopeHoopFrame& f, std::int32_t level,
                                           const std::vector<sys::PolyVertex>& outer,
                                           const std::vector<sys::PolyVertex>& middle,
                                           const std::vector<sys::PolyVertex>& column) {
    // A level exactly at the foot of the panel height belongs to the lower slope.
    const bool upper = f.panelHeight != 0 && level > f.capTop - f.panelHeight;
    const std::vector<sys::PolyVertex>* from = &outer;
    const std::vector<sys::PolyVertex>* to = &column;
    double height = f.slopeHeight, run = f.slopeWidth, top = f.capTop;
    if (upper) {
        to = &middle;
        height = f.panelHeight;
        run = f.panelWidth;
    } else if (f.panelHeight != 0) {
        from = &middle;
        top = f.capTop - f.panelHeight;
    }
    std::vector<sys::PolyVertex> ring;
    if (height == 0 || run == 0) return ring;
    const double theta = std::atan(height / run);
    // With top 3000, height and run 300, cover 50 and level 2850, the level drops by 70.7 and t is
    // 220.7 / 300 = 0.74 instead of 0.5, which moves the ring inwards.
    const double t = (top - (level - f.edgeCover / std::cos(theta))) / height;
    const std::size_t n = std::min(from->size(), to->size());
    for (std::size_t k = 0; k < n; ++k) {
        const sys::Point2d a = (*from)[k].point, b = (*to)[k].point;
        ring.emplace_back(a.Add(b.Subtract(a).Multiply(t)));
    }
    return ring;
}

} // namespace pellimor
