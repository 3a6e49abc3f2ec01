// How a wall bar ends in the member under its foot: how far it reaches below the level it
// stands on (the anchorage length), and whether its foot bends, by how much and to which side.
// Main vertical bars follow the wall's dowel mode (插筋方式); the dowels of a wall section
// follow the member's kind alone. Lengths come from the host's anchorage rules (Lae) and the
// wall settings' formulas.
#pragma once

#include <cstdint>

#include "plugins/durvane/vertbars/bar_records.h"

namespace durvane {

// The bend leg value of a straight foot.
inline constexpr std::int32_t kStraightFoot = 0xFFFF;

// The depth (mm) the member offers for anchorage under the foot; 0 outside 0..1000000.
std::int32_t SupportDepth(std::int32_t top, std::int32_t bottom, const sys::HandledObject& member,
                          const sys::Point2d& foot);
// The plan extents of the member used to choose the side of a bend; empty for classes that
// answer none.
void SupportBox(const sys::HandledObject& member, const sys::Point2d& foot, sys::Bound2d& box);

// Writes anchorageLength and dowelBottomBend of a bar with a support by the dowel mode (0 全部
// 直锚, 1 隔二下一, 2 全部弯锚); nothing for a bar without one.
void AnchorBarInSupport(VerticalBarRecord& bar, int mode);
// The same for a 下插 dowel of a wall section.
void AnchorDowelInSupport(ConnectionBarRecord& dowel);

} // namespace durvane
