// Where the vertical bars (立筋) of one wall segment stand in plan: the row lines across the
// thickness (one per bar layer, cut by the segment's outlines), the positions along each row
// by its spacing with a cover at a free end and a filled corner zone where the segment turns
// into the next segment of the same wall, and one VerticalBarRecord per position.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plugins/durvane/vertbars/bar_records.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiangGouJian;

// Pairs of points: each pair one piece of the row line inside the segment's outline; an arc
// row holds one pair whose first point carries the bulge.
using BarRowLine = std::vector<sys::PolyVertex>;
using BarRowLines = std::array<BarRowLine, 9>;

// The bar-zone corners of a segment: the first point of the last row, the first and last of
// row 0, the last of the last row.
using BarZoneCorners = std::array<sys::Point2d, 4>;

// End kinds as the generation gives them: 2 a corner with the neighbouring segment of the same
// wall, -1 a free end; others take the first-bar distance.
inline constexpr int kEndCorner = 2;
inline constexpr int kEndFree = -1;

// Fills the row lines of rows 0 .. min(RowCount, maxRows) - 1 of segment j. A wall of fewer
// than two rows has no row spacing and gets no row lines.
void VerticalBarRows(const CQiangGouJian& wall, int j, BarRowLines& rows, int maxRows);

// Appends the plan positions of the row's bars piece by piece; answers the spacing. A spacing
// of 0 or less lays no bars. The half-offset flag serves the connection bars of a sectioned
// wall.
std::int32_t LayOutBarsAlongRow(const BarRowLine& row, std::vector<sys::Point2d>& out, std::int32_t spacing,
                                const BarZoneCorners& corners, const CQiangGouJian& wall, int rowIndex, int j,
                                int startKind, int endKind, bool halfOffset);

// Lays row r out with its vertical notation and appends one record per position: all in order
// for one diameter, else the even positions (first diameter) before the odd ones (second).
std::int32_t MakeRowBarRecords(const CQiangGouJian& wall, const BarRowLine& row, int r, int j, int startKind,
                               int endKind, const BarZoneCorners& corners, VerticalBarRecords& out);

} // namespace durvane
