// sys::OutlineBoolean: the 2D Boolean of closed outlines, over the polygon overlay.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Outlines are collected per operand and handed to sys::PolygonOverlay only when the
// operation runs, because the overlay needs its first operand complete before the second
// (the second's vertices snap onto the first's edges). Both operands must run the same way
// round; so do the results.
class OutlineBoolean {
public:
    using Outline = std::vector<Point2d>;

    // Operand 1 (any non-zero flag) is the first operand, 0 the second. An outline of fewer
    // than 3 points is ignored.
    void AddOutline(const Outline& outline, int operand);
    // Appends the outlines of first op second (0 union, 1 intersection, 2 difference first
    // minus second) to result and forgets the operands. Throws "err" when the overlay
    // cannot close a boundary.
    void Execute(int operation, std::vector<Outline>& result);

private:
    std::vector<Outline> first_;
    std::vector<Outline> second_;
};

} // namespace sys
