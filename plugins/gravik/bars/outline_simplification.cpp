/*
 * Thins out a closed outline by dropping vertices that lie almost on a straight line and squaring
 * off small notches. SimplifyOutline copies the points, runs both steps and writes the result back
 * only when it has fewer vertices and still at least three. Neighbours are taken cyclically, so
 * the first vertex follows the last.
 */
#include "plugins/gravik/bars/outline_simplification.h"

#include <cmath>
#include <cstddef>

#include "plugins/gravik/bars/plan_geometry.h"

namespace gravik {

namespace {

constexpr double kCollinear = 2.0;

// Measures to the endless line through a and b, not to the segment between them. When a and b
// coincide there is no line and the distance to that point is used, which also avoids dividing by
// zero.
double DistanceToLine(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d d = b - a;
    const double length = d.Length();
    if (length == 0.0) return (p - a).Length();
    return std::fabs(d.Cross(p - a)) / length;
}

// One pass: a vertex is measured against the last vertex kept and the next one of the input,
// so a run of slightly bent vertices cannot all go on the strength of their own neighbours.
void RemovePass(const std::vector<sys::Point2d>& in, std::vector<sys::Point2d>& out) {
    out.clear();
    const std::size_t n = in.size();
    if (n < 3) {
        out = in;
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Until a vertex has been kept, the last input vertex stands in as the previous one.
        const sys::Point2d& previous = out.empty() ? in[n - 1] : out.back();
        const sys::Point2d& next = in[(i + 1) % n];
        if (DistanceToLine(in[i], previous, next) >= kCollinear) out.push_back(in[i]);
    }
}

std::size_t At(std::ptrdiff_t i, std::size_t n) {
    const auto m = static_cast<std::ptrdiff_t>(n);
    // The second modulo brings negative indices back into range: -2 with 6 vertices gives 4.
    return static_cast<std::size_t>(((i % m) + m) % m);
}

} // namespace

bool RemoveCollinearVertices(const std::vector<sys::Point2d>& in, std::vector<sys::Point2d>& out) {
    RemovePass(in, out);
    if (out.size() < in.size() && out.size() >= 5) {
        // The copy is needed because RemovePass clears its output before it reads its input.
        const std::vector<sys::Point2d> first = out;
        RemovePass(first, out);
    }
    return out.size() >= 3;
}

void CutSmallCorners(std::vector<sys::Point2d>& outline, int size, const sys::Point2d& near) {
    const std::size_t n = outline.size();
    // A notch needs its two short edges and two further edges to square it off against.
    if (n < 5) return;
    std::vector<sys::Point2d> work = outline;
    const double limit = size + 1.0;
    bool changed = false;
    for (std::size_t k = 0; k < n; ++k) {
        const auto i = static_cast<std::ptrdiff_t>(k);
        const sys::Point2d& before2 = work[At(i - 2, n)];
        const sys::Point2d& before = work[At(i - 1, n)];
        const sys::Point2d& vertex = work[k];
        const sys::Point2d& after = work[At(i + 1, n)];
        const sys::Point2d& after2 = work[At(i + 2, n)];
        // Both edges at the vertex must be shorter than size + 1: for size 50, 50.9 passes and 51
        // does not.
        if (!((vertex - before).Length() < limit && (after - vertex).Length() < limit)) continue;
        const double d = (vertex - near).Length();
        // The vertex must lie nearer to the given point than both neighbours, so only notches
        // reaching towards that point are squared off.
        if (!(d < (before - near).Length() && d < (after - near).Length())) continue;
        if (IsParallel((before - before2).Normalized(), (after2 - after).Normalized(), 0.01)) continue;
        sys::Point2d corner;
        if (!LinesMeet(before2, before, after, after2, &corner)) continue;
        // For (100,0), (30,0), (30,30), (0,30), (0,100) the outer edges meet at (0,0), which
        // replaces (30,30). Later vertices in this loop already see the moved corner.
        work[k] = corner;
        changed = true;
    }
    if (!changed) return;
    std::vector<sys::Point2d> cleaned;
    // The notch's two outer vertices now lie on the lengthened edges, and this pass removes them.
    RemoveCollinearVertices(work, cleaned);
    if (cleaned.size() >= 3 && cleaned.size() < n) outline = std::move(cleaned);
}

void SimplifyOutline(std::vector<sys::PolyVertex>& polyline, int corner, const sys::Point2d& near) {
    if (polyline.size() < 5) return;
    std::vector<sys::Point2d> points;
    points.reserve(polyline.size());
    for (const sys::PolyVertex& v : polyline) points.push_back(v.point);
    std::vector<sys::Point2d> result;
    if (RemoveCollinearVertices(points, result)) CutSmallCorners(result, corner, near);
    // Without a drop in the vertex count the polyline stays untouched, including the second value
    // of its vertices, which the rewrite below sets to 0.
    if (result.size() >= polyline.size() || result.size() < 3) return;
    polyline.clear();
    for (const sys::Point2d& p : result) polyline.emplace_back(p, 0.0f);
}

} // namespace gravik
