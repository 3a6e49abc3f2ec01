/*
 * Turns a support index and the side of the bar into a chain index and an end case. The case
 * starts at 2 and changes only where a free end or the beam's outermost support is found.
 */
#include "plugins/korvath/editor/anchorage_end_case.h"

namespace korvath {

std::optional<AnchorageEnd> AnchorageEndAt(const std::vector<AnchorageChain>& chains, std::size_t k,
                                           std::size_t supportCount, bool atStart) {
    if (chains.empty() || chains.front().empty()) return std::nullopt;
    // Without a support at the first span's start the first support is that span's finish,
    // so every support stands one span further on.
    const bool firstFree = !chains.front().front().startHeld;
    // With the first span held at its start, support 0 gives chain 0 for a start end and -1, hence
    // no result, for a finish end. With it free, the same support gives chains 1 and 0.
    long long index = atStart ? static_cast<long long>(k) + (firstFree ? 1 : 0)
                              : static_cast<long long>(k) - (firstFree ? 0 : 1);
    if (index < 0 || index >= static_cast<long long>(chains.size())) return std::nullopt;
    const AnchorageChain& chain = chains[static_cast<std::size_t>(index)];
    if (chain.empty()) return std::nullopt;
    AnchorageEnd out{static_cast<std::size_t>(index), 2};
    if (atStart) {
        const AnchorageSpanEnds& v = chain.front();
        // A free finish is tested first, so it gives 3 even at support 0.
        if (!v.finishHeld) out.endCase = 3;
        else if (k == 0 && chain.back().startHeld) out.endCase = 1;
        else if (k == 0 && !v.startHeld) out.endCase = 3;
    } else {
        const AnchorageSpanEnds& v = chain.back();
        const AnchorageChain& last = chains.back();
        // An owned span with a free start does not get 3 here; at the last support it can still
        // get 1.
        if (!v.startHeld && !v.owned) out.endCase = 3;
        else if (k + 1 == supportCount && !last.empty() && last.back().finishHeld) out.endCase = 1;
    }
    return out;
}

} // namespace korvath
