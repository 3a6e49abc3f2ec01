/*
 * Spreads bar lines over the sloped faces between a top outline and its lower ends. The two are
 * paired by index, and each pair is shifted in plan by the cover. A first pass marks which faces
 * can carry bars, and a second divides each valid face evenly, leaving its far corner to the next
 * face. Callers get an empty list when the slope or the input allows no bars.
 */
#include "plugins/pellimor/caps/cap_radial_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace pellimor {

double CapSlopeAngle(const CapSlope& slope) {
    if (slope.slopeHeight == 0) return std::nan("");
    // With height 300 and width -300 this branch gives 45 degrees, the one below -45. A width of 0
    // divides to infinity, which atan turns into a right angle.
    if (!slope.underPanel)
        return std::atan(static_cast<double>(slope.slopeHeight) / std::abs(slope.slopeWidth));
    return std::atan(static_cast<double>(slope.slopeHeight) / slope.slopeWidth);
}

std::vector<sys::Point3d> UncutLowerEnds(const std::vector<sys::PolyVertex>& columnOutline,
                                         std::int32_t bottomLevel) {
    std::vector<sys::Point3d> ends;
    ends.reserve(columnOutline.size());
    for (const sys::PolyVertex& v : columnOutline) ends.emplace_back(v.point.x, v.point.y, bottomLevel);
    return ends;
}

std::vector<CapRadialLine> LayOutRadialLines(const std::vector<sys::PolyVertex>& topOutline,
                                             const std::vector<sys::Point3d>& lowerEnds,
                                             const CapSlope& slope, int value, int roundingDigit) {
    std::vector<CapRadialLine> lines;
    const double theta = CapSlopeAngle(slope);
    if (std::isnan(theta) || value <= 0) return lines;
    if (slope.underPanel && std::fabs(theta - std::numbers::pi / 2) < 0.01) return lines;
    const std::size_t n = std::min(topOutline.size(), lowerEnds.size());
    if (n < 2) return lines;

    // The share of a face's plan run by which its lines move in. With height and width 300 and
    // cover 50, cos θ is 0.707 and k is 70.7 / 300 = 0.236, so the lines shift 70.7 in plan, which
    // is 50 at right angles to the face.
    const double k = (slope.edgeCover / std::cos(theta)) / slope.slopeHeight;
    const double top = slope.topLevel, bottom = slope.bottomLevel;
    const sys::Point3d removed(-1, -1, -1);
    std::vector<bool> valid(n);
    std::vector<sys::Point2d> p(n), e(n);
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d o = topOutline[i].point;
        const sys::Point3d& t = lowerEnds[i];
        const sys::Point3d& t1 = lowerEnds[(i + 1) % n];
        const sys::Point3d apex(o.x, o.y, top);
        const sys::Point3d normal = apex.Subtract(t).Cross(t.Subtract(t1)).Normalized();
        // A face needs a lower edge longer than about 3 mm, a normal that is not horizontal (the
        // face is not upright) and two lower ends that no cut removed.
        valid[i] = t.Subtract(t1).LengthSquared() >= 10 && std::fabs(normal.z) >= 0.001 &&
                   t.Subtract(removed).LengthSquared() >= 10 &&
                   t1.Subtract(removed).LengthSquared() >= 10;
        const sys::Point2d shift = sys::Point2d(t.x, t.y).Subtract(o).Multiply(k);
        p[i] = o.Add(shift);
        e[i] = sys::Point2d(t.x, t.y).Add(shift);
    }

    // A corner gets its bar only when both faces meeting there are valid. The face before leaves
    // the corner out, so after an invalid face the next one drops its first bar too; face 0 looks
    // back to the last face.
    bool skipFirst = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!valid[i]) {
            skipFirst = true;
            continue;
        }
        if (i == 0 && !valid[n - 1]) skipFirst = true;
        const std::size_t i1 = (i + 1) % n;
        const sys::Point2d along = p[i1].Subtract(p[i]), under = e[i1].Subtract(e[i]);
        int m = value;
        // With spacing 150, digit 3 and an edge of 1000, m starts at 6, the rest of 100 exceeds
        // the share of 45 and m becomes 7: six equal steps of about 167.
        if (value > 49) {
            const double length = along.Length();
            m = static_cast<int>(std::trunc(length / value));
            const double share = std::trunc(std::trunc(static_cast<double>(value) * roundingDigit) * 0.1);
            if (length - static_cast<double>(m) * value > share) ++m;
        }
        // Avoids dividing by zero for a single position; the loop below then adds no line.
        const double frac = m == 1 ? 1.0 : 1.0 / (m - 1);
        for (int j = 0; j + 1 < m; ++j) {
            if (j == 0 && skipFirst) continue;
            const sys::Point2d a = p[i].Add(along.Multiply(frac * j));
            const sys::Point2d c = e[i].Add(under.Multiply(frac * j));
            lines.push_back({{a.x, a.y, top}, {c.x, c.y, bottom}});
        }
        skipFirst = false;
    }
    return lines;
}

} // namespace pellimor
