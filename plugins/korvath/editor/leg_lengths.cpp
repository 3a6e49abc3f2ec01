#include "plugins/korvath/editor/leg_lengths.h"

#include <cstdlib>
#include <utility>

namespace korvath {

std::vector<int> LegLengthsAlong(int a, int b, int barCount, int side) {
    std::vector<int> out;
    if (barCount <= 0) return out;
    int step = 0;
    if (b > 0 && side != 0 && barCount > 1) {
        step = std::abs(b - a) / (barCount - 1);
        if (side == 2) {
            std::swap(a, b);
            step = -step;
        }
    }
    out.reserve(static_cast<std::size_t>(barCount));
    for (int i = 0; i < barCount; ++i) out.push_back(a + step * i);
    // The last bar takes b exactly, so a truncated step cannot leave it short.
    if (b > 0) out.back() = b;
    return out;
}

} // namespace korvath
