// 锚固's rule inputs at a support: which span chain a bar end anchors from, and its end case
// (1 at the beam's own end supports, 2 between spans, 3 beside a free end).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace korvath {

// One span of a chain: whether a support stands at each of its ends, and whether its
// calculator belongs to another one (an owner other than itself).
struct AnchorageSpanEnds {
    bool startHeld = true;
    bool finishHeld = true;
    bool owned = false;
};
// The spans whose calculators share one owner calculator, in x order.
using AnchorageChain = std::vector<AnchorageSpanEnds>;

struct AnchorageEnd {
    std::size_t chain = 0; // the span V is this chain's first span (start end) or last (finish end)
    int endCase = 2;
};

// The chain and end case of a bar end in support k of supportCount (in x order); none when
// the span index falls outside the chains.
std::optional<AnchorageEnd> AnchorageEndAt(const std::vector<AnchorageChain>& chains, std::size_t k,
                                           std::size_t supportCount, bool atStart);

} // namespace korvath
