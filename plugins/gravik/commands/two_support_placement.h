// 拾取布置 without openings: one-way bars between the supports (beams or walls) selected at both
// ends of a span, spread over a picked range along them.
#pragma once

#include <string>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Database;
} // namespace sys

namespace gravik {

// The command: selects the supports, picks the range and places one group from the inner face
// of the outermost support to that of the other; it starts again until a pick is cancelled.
void TwoSupportPlacement();

// One run-layout group, bars from p to q spread over the feet of a and b, in its own
// transaction; nothing is removed first.
void PlaceBarsBetween(sys::Database& database, const std::wstring& notation, const sys::Point2d& p,
                      const sys::Point2d& q, const sys::Point2d& a, const sys::Point2d& b);

// Repeated range picks along the supports found first, each projected onto the line through p
// across the bars, each giving one more group of the same length.
void ContinuousPlacement(sys::Database& database, const std::wstring& notation, const sys::Point2d& p,
                         const sys::Point2d& q);

// The point replaced by its foot on the line through a and b.
void FootOnLine(sys::Point2d& point, const sys::Point2d& a, const sys::Point2d& b);

} // namespace gravik
