#include "tolvek/sys/plugin/nearly_same_paths.h"

#include <cmath>

namespace sys {

namespace {

constexpr double kNearlySamePointTolerance = 0.1;
constexpr double kNearlySameBulgeTolerance = 0.01;

// Written so that a NaN anywhere makes the vertices differ.
bool NearlySameVertex(const PolyVertex& p, const PolyVertex& q) {
    return std::fabs(p.point.x - q.point.x) <= kNearlySamePointTolerance &&
           std::fabs(p.point.y - q.point.y) <= kNearlySamePointTolerance &&
           std::fabs(p.bulge - q.bulge) <= kNearlySameBulgeTolerance;
}

} // namespace

bool NearlySamePaths(const std::vector<std::vector<PolyVertex>>& a,
                     const std::vector<std::vector<PolyVertex>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t k = 0; k < a[i].size(); ++k)
            if (!NearlySameVertex(a[i][k], b[i][k])) return false;
    }
    return true;
}

} // namespace sys
