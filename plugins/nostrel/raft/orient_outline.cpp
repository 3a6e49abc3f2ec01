#include "plugins/nostrel/raft/orient_outline.h"

#include <algorithm>

namespace nostrel {

namespace {
constexpr double kMinEdge = 49.0;
} // namespace

void OrientOutline(std::vector<RaftOutlineVertex>& outline) {
    for (std::size_t i = 0; i < outline.size() && outline.size() > 1;) {
        const std::size_t previous = i == 0 ? outline.size() - 1 : i - 1;
        if ((outline[i].point - outline[previous].point).Length() < kMinEdge)
            outline.erase(outline.begin() + static_cast<long>(i));
        else
            ++i;
    }
    const std::size_t n = outline.size();
    if (n < 3) return;
    // The leftmost vertex (the lowest of those) is always convex, so the turn there gives
    // the outline's orientation. (A scan that lets a later, lower vertex take over can land
    // on a reflex vertex and leave a clockwise outline as it was.)
    std::size_t chosen = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const sys::Point2d& p = outline[i].point;
        const sys::Point2d& best = outline[chosen].point;
        if (p.x < best.x || (p.x == best.x && p.y < best.y)) chosen = i;
    }
    const sys::Point2d& c = outline[chosen].point;
    const sys::Point2d u = outline[(chosen + 1) % n].point - c;
    const sys::Point2d v = outline[(chosen + n - 1) % n].point - c;
    if (u.Cross(v) < 0) std::reverse(outline.begin(), outline.end());
}

} // namespace nostrel
