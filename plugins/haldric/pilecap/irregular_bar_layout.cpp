/*
 * Lays the four bar meshes of an irregular cap by sweeping parallel lines over its inset outline
 * and keeping the stretches between crossings. The first outline edge fixes two perpendicular
 * directions, the inset's extents along them fix how far the sweep goes, and a symmetry test
 * chooses between centred and edge-based positions. Each position then becomes a line that is
 * clipped into no, one or several bars. All four meshes share the one inset, the axes and the
 * symmetry result; only the spacing differs between bottom and top.
 */
#include "plugins/haldric/pilecap/irregular_bar_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/polygon_centroid.h"

namespace haldric {

namespace {

constexpr double kAngleTolerance = 0.001;
constexpr double kBehind = 10000000;
constexpr double kAhead = 1000000;
constexpr double kDistinct = 100; // squared: 10 mm
// Far more positions than any cap holds: an extent read from a file is not laid for ever.
constexpr long long kMostPositions = 1000000;

double Dot(const sys::Point2d& a, const sys::Point2d& b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

// The axes stay at the plan's own when there is no usable first edge. An edge along (3, 4) has e =
// (0.6, 0.8), which runs more along y, so y = (0.6, 0.8) and x = (0.8, -0.6). The edge's sense is
// kept: one drawn towards -x gives an x axis pointing to -x.
void BarAxes(const std::vector<sys::Point2d>& outline, sys::Point2d& x, sys::Point2d& y) {
    x = {1, 0};
    y = {0, 1};
    if (outline.size() < 2) return;
    const sys::Point2d edge = outline[1] - outline[0];
    if (!(edge.Length() > 0)) return;
    const sys::Point2d e = edge.Normalized();
    if (std::abs(e.x) >= std::abs(e.y)) {
        x = e;
        y = {-e.y, e.x};
    } else {
        x = {e.y, -e.x};
        y = e;
    }
}

// Turns the axis onto angle 0, so that mirrored vertices have opposite angles. Once sorted, the
// smallest must cancel the largest, the next the next largest: -2, -0.5, 0.5, 2 passes.
bool IsSymmetricAbout(const std::vector<sys::Point2d>& vertices, const sys::Point2d& axis) {
    const double turn = -std::atan2(axis.y, axis.x);
    const double c = std::cos(turn), s = std::sin(turn);
    std::vector<double> angles;
    for (const sys::Point2d& v : vertices) angles.push_back(std::atan2(v.x * s + v.y * c, v.x * c - v.y * s));
    std::sort(angles.begin(), angles.end());
    // A vertex on the axis's negative side may come out as -pi or +pi depending on rounding, and
    // has no partner to cancel it, so it is taken out before pairing.
    if (!angles.empty() && std::abs(angles.front() + std::numbers::pi) < kAngleTolerance) angles.erase(angles.begin());
    if (!angles.empty() && std::abs(angles.back() - std::numbers::pi) < kAngleTolerance) angles.pop_back();
    const std::size_t m = angles.size();
    for (std::size_t k = 0; k < m / 2; ++k)
        if (std::abs(angles[k] + angles[m - 1 - k]) > kAngleTolerance) return false;
    return true;
}

// The vertices must be made relative to the centroid first, because the angle test looks at
// directions from the origin.
bool IsOutlineSymmetric(const std::vector<sys::Point2d>& outline, const sys::Point2d& y, const sys::Point2d& x) {
    sys::Point2d centroid;
    sys::PolygonCentroid(centroid, outline);
    std::vector<sys::Point2d> relative;
    for (const sys::Point2d& p : outline) relative.push_back(p - centroid);
    const bool aboutY = IsSymmetricAbout(relative, y);
    const bool aboutX = IsSymmetricAbout(relative, x);
    return aboutY || aboutX;
}

std::vector<sys::Point2d> LayBarPositions(const sys::Point2d& start, int extent, const sys::Point2d& axis, int spacing,
                                          bool symmetric) {
    std::vector<sys::Point2d> positions;
    if (spacing <= 0) return positions;
    const double s = spacing;
    double a = extent;
    sys::Point2d r = start;
    double l0 = 2;
    if (symmetric) {
        // For extent 1000 and spacing 200, n = 3 and r lies at 500 - 100 - 600 = -200. The
        // positions run -200, 0, 200, 400, 600 and on, so 400 and 600 straddle the middle at 500.
        // Positions outside the outline are harmless here because clipping finds no crossings for
        // them.
        const double n = std::trunc(a * 0.5 / s + 1);
        r = start + axis * (a * 0.5) - axis * (s * 0.5) - axis * (n * s);
        l0 = 0;
        // Lengthened because r starts before the outline, and the sweep must still pass its far
        // end.
        a += 4 * s;
    }
    // Checked before the loop, so an excessive extent yields no positions rather than a shortened
    // row.
    if ((a - l0) / s > kMostPositions) return positions;
    double l = l0;
    for (; l < a; l += s) positions.push_back(r + axis * l);
    if (a > l - 0.45 * s) positions.push_back(r + axis * (l - 0.45 * s));
    return positions;
}

std::vector<PlanBar> ClipBarLine(const std::vector<sys::Point2d>& outline, const sys::Point2d& position,
                                 const sys::Point2d& direction, bool everyCrossing) {
    std::vector<PlanBar> bars;
    const std::size_t n = outline.size();
    if (n < 2) return bars;
    const sys::Segment2d line{position - direction * kBehind, position + direction * kAhead};
    std::vector<sys::Point2d> crossings;
    for (std::size_t i = 0; i < n; ++i) {
        sys::Point2d p;
        if (line.Intersect({outline[i], outline[(i + 1) % n]}, p) == 0) continue;
        // A line through a vertex meets both edges there, and counting that point twice would
        // shift the pairing below. The comparison is with the crossing kept last in edge order, as
        // sorting comes later.
        const bool tested = !crossings.empty() && (everyCrossing || crossings.size() == 1);
        if (tested && (p - crossings.back()).LengthSquared() < kDistinct) continue;
        crossings.push_back(p);
    }
    if (crossings.size() < 2) return bars;
    // Crossings arrive in outline order, which need not follow the line. Sorting makes each pair
    // an entry and an exit: at 0, 300, 700 and 1000 along the line the bars are 0 to 300 and 700
    // to 1000, leaving the notch free.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [&](const sys::Point2d& a, const sys::Point2d& b) { return Dot(a - b, direction) < 0; });
    // With an odd number of crossings the last one has no partner and gives no bar.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) bars.push_back({crossings[i], crossings[i + 1]});
    return bars;
}

// Returns early with empty meshes when the inset has no vertices or is too large, so callers can
// loop over the bars without a check.
IrregularMeshes LayIrregularMeshes(const CT_YX_Data& record, int bottomCover) {
    IrregularMeshes m;
    BarAxes(record.outline, m.x, m.y);
    m.inset = record.InsetOutline(bottomCover);
    if (m.inset.empty()) return m;
    // The inset in the frame of its first vertex with x along X.
    double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
    std::size_t leastX = 0, leastY = 0;
    for (std::size_t i = 0; i < m.inset.size(); ++i) {
        const sys::Point2d v = m.inset[i] - m.inset[0];
        const double lx = Dot(v, m.x), ly = Dot(v, m.y);
        if (lx < minX) minX = lx, leastX = i;
        if (ly < minY) minY = ly, leastY = i;
        maxX = std::max(maxX, lx);
        maxY = std::max(maxY, ly);
    }
    const double widthD = maxX - minX, heightD = maxY - minY;
    // Keeps the casts to int below within range; written as a negation so that a NaN extent is
    // turned away too.
    if (!(widthD < 2e9) || !(heightD < 2e9)) return m;
    const int width = static_cast<int>(widthD);
    const int height = static_cast<int>(heightD);
    m.symmetric = IsOutlineSymmetric(m.inset, m.y, m.x);
    const sys::RebarSpacingSpec* specs[4] = {&record.bottomBarsX, &record.bottomBarsY, &record.topBarsX,
                                             &record.topBarsY};
    for (int k = 0; k < 4; ++k) {
        const bool alongX = k % 2 == 0;
        // X bars are stepped along Y and so start from the vertex lowest in Y; Y bars start from
        // the one lowest in X. The extent passed along is measured from that same vertex.
        const sys::Point2d& start = alongX ? m.inset[leastY] : m.inset[leastX];
        m.positions[k] = LayBarPositions(start, alongX ? height : width, alongX ? m.y : m.x, specs[k]->Spacing(),
                                         m.symmetric);
        for (const sys::Point2d& u : m.positions[k]) {
            const std::vector<PlanBar> bars = ClipBarLine(m.inset, u, alongX ? m.x : m.y, k == 0);
            m.bars[k].insert(m.bars[k].end(), bars.begin(), bars.end());
        }
    }
    return m;
}

} // namespace haldric
