// What the wall elevation does with a text typed on a bar and how it shows a bar's ends: the
// typed number (its leading decimal number cut, TypedBarDecimal), the hooks of the vertical bars and
// dowels (0 on a top hook closes the top, 封; a negative value turns the hook round and keeps
// its length) and the signed hooks of the strengthening bars.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/bars/wall_bar_numbers.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

// A hook edit on a vertical bar or dowel (text codes 6/16 bottom, 7/17 top).
void EditVerticalHook(CQiang_LiJin& bar, bool top, std::int32_t value);
// A hook edit on a strengthening bar (codes 6 bottom, 7 top): stored with its sign.
void EditStrengtheningHook(CQiang_ZQJin& bar, bool top, std::int32_t value);
// The lap length typed on a bar's joint (code 9).
void EditLapLength(CQiang_LiJin& bar, std::uint16_t lap);

// How a vertical bar's top is drawn at (x, top): nothing, a hook of its length to one side
// with the length as text, or the closed top: a cap 100 wide with "封" above it.
struct ElevationEnd {
    enum Kind { kNone, kHook, kClosed } kind = kNone;
    sys::Point2d from, to; // the line
    std::wstring text;
    sys::Point2d textAt;
};
ElevationEnd VerticalTopEnd(std::int32_t topLeg, bool alongDirection, double x, double top);

} // namespace durvane
