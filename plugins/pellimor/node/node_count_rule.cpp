/*
 * Divides a length into equal whole spacings, either from a wanted spacing or from a given count.
 */
#include "plugins/pellimor/node/node_count_rule.h"

#include <cmath>

namespace pellimor {
namespace {

// Lengths beyond this are not plan lengths; their quotients would not fit an int.
constexpr double kLongestLength = 1.0e9;

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

} // namespace

NodeCopyCount NodeCountRule(double length, int spacing) {
    NodeCopyCount out;
    if (spacing <= 0 || !std::isfinite(length) || length < 0.0 || length > kLongestLength) return out;
    int n = Trunc(length / spacing + 0.5);
    // A length of 1000 at 300 rounds to 3, but 900 is less than 980, so 4 intervals of 250 and 5
    // copies result. At 910 the 3 stay, with a spacing of 303.
    if (static_cast<double>(n) * spacing < length - 20.0) ++n;
    if (n <= 0) return out;
    out.intervals = n;
    out.spacing = Trunc(length / n);
    out.copies = n + 1;
    return out;
}

NodeCountGroup StraightCountGroup(double pieceLength, double endGap, int count) {
    NodeCountGroup out;
    if (!std::isfinite(pieceLength) || !std::isfinite(endGap) || std::fabs(endGap) > kLongestLength ||
        std::fabs(pieceLength) > kLongestLength)
        return out;
    out.startOffset = Trunc(endGap);
    out.count = count < 0 ? 0 : count;
    // A piece of 1000 with gaps of 45 and 5 copies gives 910.5 / 4, cut to 227.
    if (count > 1) out.spacing = Trunc((pieceLength + 0.5 - 2.0 * endGap) / (count - 1));
    return out;
}

} // namespace pellimor
