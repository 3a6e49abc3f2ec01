// pellimor::ColumnComparisonMarkers: the plan markers the column comparison sets on a column
// from its section's bar count against the columns below and the diameters of its bars against
// the bars linked below them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace pellimor {

inline constexpr std::uint16_t kMarkerFewerBars = 0x1;
inline constexpr std::uint16_t kMarkerMoreBars = 0x2;
inline constexpr std::uint16_t kMarkerThinnerBar = 0x4;
inline constexpr std::uint16_t kMarkerThickerBar = 0x8;

// barPoints: the column's section bar points; lowerBarPoints: those of the columns below
// together; linkedDiameters: per bar position with a bar linked below, the whole millimetres
// of (this bar, the bar below).
std::uint16_t ColumnComparisonMarkers(int barPoints, int lowerBarPoints,
                                      const std::vector<std::pair<int, int>>& linkedDiameters);

} // namespace pellimor
