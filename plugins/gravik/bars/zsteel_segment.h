// ZSteelSegment: one piece of a slab bar and the joint after it. A bar's list runs from its
// start; the next piece begins `lapLength` before the end of the one before, and the last
// piece's joint and lap draw nothing but are copied when the list grows. The bar runs of
// the rebar list keep the same record (their BarPiece).
#pragma once

#include <cstdint>

namespace gravik {

struct ZSteelSegment {
    // 0 lap "搭", 1 sleeve "套筒", 2 "正反套", 3 "对焊", 4 "单面焊", 5 "双面焊", 6 "机接".
    std::int32_t joint = 0;
    std::int32_t lapLength = 0;
    std::int32_t length = 0;
    // The same piece at the other edge of a skewed region; 0 for none.
    std::int32_t length2 = 0;
    bool marked = false;

    bool operator==(const ZSteelSegment&) const = default;
};

using BarPiece = ZSteelSegment;

} // namespace gravik
