#include "plugins/pellimor/geometry/stirrup_turn_shape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pellimor {
namespace {

// Turn values closer than this are the same corner.
constexpr double kTurnTolerance = 10;

// The closing turn at the first vertex takes its edges in the opposite order from the inner
// ones, so its sign is the negative of theirs.
std::vector<double> TurnValues(const std::vector<sys::PolyVertex>& v) {
    std::vector<double> turns;
    const std::size_t n = v.size();
    for (std::size_t i = 0; i + 2 < n; ++i)
        turns.push_back(v[i + 1].point.Subtract(v[i + 2].point).Cross(v[i].point.Subtract(v[i + 1].point)));
    if (n >= 2 && IsClosedStirrupPath(v))
        turns.push_back(v[0].point.Subtract(v[1].point).Cross(v[n - 2].point.Subtract(v[0].point)));
    return turns;
}

// One of the m rotations of l matches k directly or, when no entry matches directly, as its
// mirror image.
bool SomeRotationMatches(const std::vector<double>& k, const std::vector<double>& l, std::size_t m) {
    for (std::size_t r = 0; r < m; ++r) {
        std::size_t direct = 0;
        for (std::size_t i = 0; i < m; ++i)
            if (std::fabs(k[i] - l[(i + r) % l.size()]) < kTurnTolerance) ++direct;
        if (direct == m) return true;
        if (direct != 0) continue;
        std::size_t mirrored = 0;
        for (std::size_t i = 0; i < m; ++i)
            if (std::fabs(k[i] + l[(i + r) % l.size()]) < kTurnTolerance) ++mirrored;
        if (mirrored == m) return true;
    }
    return false;
}

} // namespace

bool IsClosedStirrupPath(const std::vector<sys::PolyVertex>& v) {
    return !v.empty() && std::fabs(v.front().point.x - v.back().point.x) < 0.01 &&
           std::fabs(v.front().point.y - v.back().point.y) < 0.01;
}

bool SameTurnShape(const std::vector<sys::PolyVertex>& mine, const std::vector<sys::PolyVertex>& theirs) {
    if (IsClosedStirrupPath(mine) != IsClosedStirrupPath(theirs) || mine.size() < 3) return false;
    const std::size_t m = mine.size() - 2;
    std::vector<double> l = TurnValues(mine);
    const std::vector<double> k = TurnValues(theirs);
    if (l.size() < m || k.size() < m) return false;
    if (SomeRotationMatches(k, l, m)) return true;
    std::reverse(l.begin(), l.end());
    return SomeRotationMatches(k, l, m);
}

} // namespace pellimor
