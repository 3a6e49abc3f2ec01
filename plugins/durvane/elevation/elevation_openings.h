// The openings of a wall segment as the elevation of one bar row shows them: the row's offset
// across the wall, and the rectangle of each opening with its two diagonal strokes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

class CQiangGouJian;

// Offset of bar row `row` from the wall's centre line (positive to the left of the segment),
// the rows spread evenly from the inner cover to the outer one. A wall of a single row has no
// spacing between rows: its row lies midway between the two covers.
double RowOffset(std::int32_t thickness, std::int32_t outerCover, std::int32_t innerCover, int rowCount, int row);

struct ElevationLine {
    sys::Point2d from, to;
};
// The six lines of an opening from a1 to a2 along the segment (start vertex, unit direction u),
// bottom yb and height h, on the row at `offset`, measured from the elevation's origin.
std::vector<ElevationLine> OpeningLines(const sys::Point2d& vertex, const sys::Point2d& u, double offset,
                                        double a1, double a2, double yb, double h, const sys::Point2d& origin);

// The lines of every opening of the wall's segment `segment` (one with an end vertex) on bar
// row `row`, six an opening in the segment's order.
std::vector<ElevationLine> SegmentOpeningLines(const CQiangGouJian& wall, std::size_t segment, int row,
                                               const sys::Point2d& origin);

} // namespace durvane
