#include "plugins/haldric/ramp/ramp_layout.h"

#include <cmath>

namespace haldric {

BarSpacing SpacingCount(double width, double spacing) {
    if (!(spacing > 0.0) || !std::isfinite(width) || !std::isfinite(spacing)) return BarSpacing{1, 0};
    int n = static_cast<int>(width / spacing + 0.5);
    if (width - 20.0 > width * n) ++n;
    // A width of 20 mm or less rounds to no space: one bar, nothing to divide.
    if (n <= 0) return BarSpacing{1, 0};
    return BarSpacing{n + 1, static_cast<int>(width / n)};
}

sys::Point2d EdgeLeftNormalAtStart(const sys::PolyVertex& vertex, const sys::Point2d& next) {
    const sys::Point2d chord = next - vertex.point;
    const double d = chord.Length();
    if (d <= 0.0) return sys::Point2d(0.0, 0.0);
    const sys::Point2d along(chord.x / d, chord.y / d);
    const double b = vertex.bulge;
    if (std::fabs(b) > 0.01) {
        // The centre lies off the chord's middle on its left by d (1 - b²) / (4 b).
        const sys::Point2d mid(vertex.point.x + chord.x * 0.5, vertex.point.y + chord.y * 0.5);
        const double off = d * (1.0 - b * b) / (4.0 * b);
        const sys::Point2d left = along.Perpendicular();
        const sys::Point2d centre(mid.x + left.x * off, mid.y + left.y * off);
        sys::Point2d toCentre = centre - vertex.point;
        const double r = toCentre.Length();
        if (r <= 0.0) return left;
        toCentre = sys::Point2d(toCentre.x / r, toCentre.y / r);
        return b < 0.001 ? sys::Point2d(-toCentre.x, -toCentre.y) : toCentre;
    }
    return along.Perpendicular();
}

} // namespace haldric
