#include "plugins/pellimor/common/outline_orientation.h"

#include <algorithm>

namespace pellimor {

bool IsCounterClockwise(const std::vector<sys::PolyVertex>& outline) {
    if (outline.size() <= 2) return true;
    double sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const sys::Point2d& a = outline[i].point;
        const sys::Point2d& b = outline[(i + 1) % outline.size()].point;
        sum += a.x * b.y - a.y * b.x;
    }
    return sum > 0;
}

void ReversePolyVertices(std::vector<sys::PolyVertex>& outline) {
    const std::size_t n = outline.size();
    if (n == 0) return;
    std::vector<float> bulges(n);
    for (std::size_t i = 0; i < n; ++i)
        bulges[i] = outline[i].bulge;
    std::reverse(outline.begin(), outline.end());
    // The edge that left old vertex k (now at n-1-k) runs backwards from old vertex k+1,
    // which now sits just before it.
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t startsEdge = (2 * n - 2 - k) % n;
        outline[startsEdge].bulge = -bulges[k];
    }
}

} // namespace pellimor
