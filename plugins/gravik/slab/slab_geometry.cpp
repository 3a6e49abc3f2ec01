/*
 * Computes on plain points and keeps no state between calls. UnitNormal underlies the line
 * distances and both bulge conversions, so its side has to stay the same for a bulge to survive
 * the round trip. DistanceToLine decides which vertices SimplifyOnce drops; SimplifyPolygon may
 * repeat that pass, and SharpenChamferNear relies on it to clear the vertices left beside a
 * restored corner.
 */
#include "plugins/gravik/slab/slab_geometry.h"

#include <cmath>

#include "tolvek/sys/geometry/line2d.h"

namespace gravik {

namespace {

double Cross(const sys::Point2d& a, const sys::Point2d& b) {
    return a.x * b.y - a.y * b.x;
}

sys::Point2d UnitNormal(const sys::Point2d& a, const sys::Point2d& b) {
    return b.Subtract(a).Normalized().Perpendicular();
}

// A vertex is measured against the last kept one, not its original neighbour, so a run of dropped
// vertices is spanned by one chord. out must be a different vector from ring, since it is cleared
// first.
void SimplifyOnce(const std::vector<sys::Point2d>& ring, std::vector<sys::Point2d>& out) {
    const std::size_t n = ring.size();
    out.clear();
    if (n == 0) return;
    out.push_back(ring[0]);
    for (std::size_t j = 1; j < n; ++j) {
        const sys::Point2d& next = ring[(j + 1) % n];
        if (DistanceToLine(ring[j], out.back(), next) > 2.0) out.push_back(ring[j]);
    }
    // ring[0] was kept untested, so it is checked once its final neighbours are known; the size
    // test leaves at least 3 vertices.
    if (out.size() > 3 && DistanceToLine(out[0], out.back(), out[1]) < 3.0) out.erase(out.begin());
}

} // namespace

sys::Point2d SlabCentroid(const sys::Point2d* points, int count) {
    if (points == nullptr || count <= 0) return {};
    const sys::Point2d p0 = points[0];
    double area = 0.0;
    sys::Point2d weighted;
    // Triangle areas are signed, so the fan also holds for concave rings and either winding. For
    // (0,0), (4,0), (4,2), (0,2) the two areas are 4 and 4, weighted ends at (48,24), and dividing
    // by 3 * 8 gives (2,1).
    for (int i = 1; i + 1 < count; ++i) {
        const sys::Point2d a = points[i].Subtract(p0);
        const sys::Point2d b = points[i + 1].Subtract(p0);
        const double t = Cross(a, b) / 2.0;
        area += t;
        weighted = weighted.Add(a.Add(b).Multiply(t));
    }
    if (area == 0.0) return p0;
    return p0.Add(weighted.Divide(3.0 * area));
}

sys::Point2d SlabCentroid(const std::vector<sys::PolyVertex>& outline) {
    std::vector<sys::Point2d> points;
    points.reserve(outline.size());
    for (const sys::PolyVertex& v : outline) points.push_back(v.point);
    return SlabCentroid(points.data(), static_cast<int>(points.size()));
}

double DistanceToLine(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    return std::fabs(UnitNormal(a, b).Dot(p.Subtract(a)));
}

// p is overwritten even when the result is false, so a caller that still needs the point passes a
// copy.
bool ProjectOntoSegment(sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b, int margin) {
    const sys::Point2d u = b.Subtract(a).Normalized();
    const double t = u.Dot(p.Subtract(a));
    p = a.Add(u.Multiply(t));
    return -margin <= t && t <= u.Dot(b.Subtract(a)) + margin;
}

double DistanceToSegmentLine(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b, int margin) {
    sys::Point2d foot = p;
    if (!ProjectOntoSegment(foot, a, b, margin)) return 1000000.0;
    return foot.Subtract(p).Length();
}

float BulgeFromArcMidPoint(const sys::Point2d& start, const sys::Point2d& end, const sys::Point2d& mid) {
    const double halfChord = end.Subtract(start).Length() / 2.0;
    if (halfChord == 0.0) return 0.0f;
    // Only the offset across the chord counts: 100 off a chord of 1000 gives 100 / 500, a bulge of
    // size 0.2.
    const double h = UnitNormal(start, end).Dot(mid.Subtract(start));
    return static_cast<float>(-h / halfChord);
}

sys::Point2d ArcMidPointFromBulge(const sys::Point2d& start, const sys::Point2d& end, float bulge) {
    const sys::Point2d chord = end.Subtract(start);
    const double half = chord.Length() / 2.0;
    return start.Add(chord.Normalized().Multiply(half)).Subtract(UnitNormal(start, end).Multiply(bulge * half));
}

bool SimplifyPolygon(std::vector<sys::Point2d>& ring, std::vector<sys::Point2d>& out) {
    SimplifyOnce(ring, out);
    // Dropping vertices gives the remaining ones new neighbours, hence the second pass.
    if (out.size() < ring.size() && out.size() >= 5) {
        ring = out;
        SimplifyOnce(ring, out);
    }
    return out.size() >= 3;
}

bool IsNearHorizontal(const sys::Point2d& d) {
    return std::fabs(d.y) < std::fabs(d.x) + 1e-4;
}

bool CanonicalDirection(sys::Point2d& d) {
    // Both branches test x + y < 0: (0.6, -0.8) turns into (-0.6, 0.8).
    const bool negative = d.x > 0 ? d.x < -d.y : d.y < -d.x;
    if (!negative) return true;
    d = d.Negated();
    return false;
}

bool SameOrOppositeDirection(const sys::Point2d& u, const sys::Point2d& v, float tolerance) {
    return (std::fabs(u.x - v.x) < tolerance && std::fabs(u.y - v.y) < tolerance) ||
           (std::fabs(u.x + v.x) < tolerance && std::fabs(u.y + v.y) < tolerance);
}

bool SegmentsParallel(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, const sys::Point2d& d) {
    return SameOrOppositeDirection(b.Subtract(a).Normalized(), d.Subtract(c).Normalized(), 0.01f);
}

bool SegmentCircleIntersections(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& centre,
                                double radius, sys::Point2d& first, sys::Point2d& second, int depth) {
    const sys::Point2d ab = b.Subtract(a);
    const double length = ab.Length();
    const sys::Point2d u = ab.Normalized();
    const sys::Point2d n = u.Perpendicular();
    const sys::Point2d ac = centre.Subtract(a);
    const double e = u.Dot(ac);
    const double f = std::fabs(n.Dot(ac));
    if (!(radius - f >= depth)) return false;
    // With radius 50, f = 30 and e = 60, g is 40 and the crossings lie at 20 and 100; on a segment
    // 80 long only first is written and the result is false.
    const double g = std::sqrt(radius * radius - f * f);
    const auto onSegment = [length](double t) { return t > -1e-5 && t - length < 1e-5; };
    bool wroteFirst = false, wroteSecond = false;
    if (onSegment(e - g)) {
        first = a.Add(u.Multiply(e - g));
        wroteFirst = true;
    }
    if (onSegment(e + g)) {
        second = a.Add(u.Multiply(e + g));
        wroteSecond = true;
    }
    return wroteFirst && wroteSecond;
}

int WrapIndex(int i, int n) {
    if (i < 0) return i + n;
    return i < n ? i : i - n;
}

bool ProjectNearStart(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    sys::Point2d foot = p;
    // The result is ignored, so a foot behind a counts too if it is near enough.
    ProjectOntoSegment(foot, a, b, 1);
    return foot.Subtract(a).Length() < 10.0;
}

void SharpenChamferNear(std::vector<sys::Point2d>& ring, int limit, const sys::Point2d& reference) {
    const int n = static_cast<int>(ring.size());
    if (n < 5) return;
    bool replaced = false;
    // k = n visits vertex 0 a second time, after its neighbours may have moved.
    for (int k = 0; k <= n; ++k) {
        const int cur = WrapIndex(k, n), prev = WrapIndex(k - 1, n), next = WrapIndex(k + 1, n);
        const sys::Point2d& c = ring[static_cast<std::size_t>(cur)];
        const sys::Point2d& p = ring[static_cast<std::size_t>(prev)];
        const sys::Point2d& q = ring[static_cast<std::size_t>(next)];
        if (c.Subtract(p).Length() >= limit + 1 || q.Subtract(c).Length() >= limit + 1) continue;
        const double dc = c.Subtract(reference).Length();
        if (!(dc < p.Subtract(reference).Length() && dc < q.Subtract(reference).Length())) continue;
        const sys::Point2d& before = ring[static_cast<std::size_t>(WrapIndex(k - 2, n))];
        const sys::Point2d& after = ring[static_cast<std::size_t>(WrapIndex(k + 2, n))];
        if (SegmentsParallel(before, p, q, after)) continue;
        sys::Point2d crossing;
        if (sys::Line2d::Through(before, p).Intersect(sys::Line2d::Through(q, after), crossing) != 0) {
            // Neighbours (100,0) and (0,100) with outer edges along the axes send the vertex to
            // (0,0); both neighbours then lie on straight runs, which the simplification below
            // removes.
            ring[static_cast<std::size_t>(cur)] = crossing;
            replaced = true;
        }
    }
    if (!replaced) return;
    // SimplifyPolygon may overwrite its input, so it works on a copy, and ring takes the result
    // only when vertices were dropped.
    std::vector<sys::Point2d> copy = ring, out;
    if (SimplifyPolygon(copy, out) && out.size() < ring.size()) ring = out;
}

} // namespace gravik
