/*
 * Decides which of two plan boxes is numbered first: with a's y range 0 to 10 and b's 4 to 20, b's
 * middle 12 falls outside, so the lower min.y leads.
 */
#include "plugins/pellimor/geometry/plan_order.h"

namespace pellimor {

bool PlanOrderBefore(const sys::Bound2d& a, const sys::Bound2d& b, bool rows) {
    if (rows) {
        const double middle = (b.min.y + b.max.y) / 2;
        if (a.min.y < middle && middle < a.max.y) return a.min.x < b.min.x;
        return a.min.y < b.min.y;
    }
    const double middle = (b.min.x + b.max.x) / 2;
    if (a.min.x < middle && middle < a.max.x) return a.min.y < b.min.y;
    return a.min.x < b.min.x;
}

} // namespace pellimor
