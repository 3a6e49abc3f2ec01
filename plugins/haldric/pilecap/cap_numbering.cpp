/*
 * Decides which of two plan boxes is numbered first, by rows or by columns.
 */
#include "plugins/haldric/pilecap/cap_numbering.h"

namespace haldric {

bool NumberedBefore(const sys::Bound2d& p, const sys::Bound2d& q, bool rows) {
    if (rows) {
        // Boxes that merely touch in y count as separate rows.
        if (q.max.y > p.min.y && q.min.y < p.max.y) return p.min.x < q.min.x;
        return p.min.y < q.min.y;
    }
    if (q.max.x > p.min.x && q.min.x < p.max.x) return p.min.y < q.min.y;
    return p.min.x < q.min.x;
}

} // namespace haldric
