// The foundation under a column's dowel: the lowest bottom elevation of the foundation
// members (pits, pile caps, footings, base models, rafts) under a plan point, on the column's
// floor and the floor below.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class CZhuGouJian;

constexpr std::int32_t kNoFoundation = 2147483647;

// Absolute (mm); kNoFoundation when no foundation member stands under the point.
std::int32_t FindFoundationBottom(const sys::Point2d& plan, const CZhuGouJian& column);
// One floor's part: the smaller of the result and every foundation bottom found there.
std::int32_t ScanFloorForFoundation(std::uint64_t floor, const sys::Point2d& plan, const CZhuGouJian& column,
                                    std::int32_t result);

} // namespace pellimor
