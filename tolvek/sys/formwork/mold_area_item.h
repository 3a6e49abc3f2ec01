// sys::MoldAreaItem: one term of a formwork area formula.
#pragma once

namespace sys {

// (a, b) with a > 0: a rectangle's two sides in mm (a <= b when made; the formula writer
// reorders them) or a cylinder side (circumference, height). (0, t): any other face,
// t its area in thousandths of a square metre. (-1, t): the summed run of facets of a row.
struct MoldAreaItem {
    int first = 0;
    int second = 0;

    bool operator==(const MoldAreaItem&) const = default;
};

} // namespace sys
