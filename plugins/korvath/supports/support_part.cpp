/*
 * Turns a closed polyline with bulges into one support piece of straight edges, then answers where
 * a plan line crosses the piece and which edge a point lies on. SetOutline has to come first: it
 * stores the corners, arc ranges and box, and writes the roundness into the shared support record.
 * The first query builds the edges from those corners and keeps them for later ones.
 */
#include "plugins/korvath/supports/support_part.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/common/small_stable_sort.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace korvath {

namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr double kRadiansPerStep = 0.017453;
constexpr double kRoundTolerance = 0.3;
constexpr double kParallelCos = 0.997;
constexpr double kEdgeParallelCos = 0.9999;
constexpr double kFaceReach = 5.0;

int Side(double d, double t) { return d < -t ? -1 : (d > t ? 1 : 0); }

// The arc's points strictly between its ends, one every whole degree from the arc's start,
// in the direction from p to q.
void AppendArcInnerPoints(const sys::Point2d& p, const sys::Point2d& q, double bulge, std::vector<sys::Point2d>& out)
{
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(p, q, bulge, arc)) return;
    const double degrees = kDegreesPerRadian * arc.Sweep();
    const std::size_t first = out.size();
    const sys::Point2d unit(std::cos(arc.startAngle), std::sin(arc.startAngle));
    // A sweep of 30.5 degrees gives j = 1 to 30, so 30 points and a last chord of half a degree;
    // both end points are left to the caller.
    for (int j = 1; j < degrees; ++j) {
        out.push_back(arc.center.Add(unit.Rotated(j * kRadiansPerStep).Multiply(arc.radius)));
    }
    // Only the points added here are turned round; vertices already in the list keep their places.
    if (bulge < 0) std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

} // namespace

OutlineEdge::OutlineEdge(const sys::Point2d& s, const sys::Point2d& e)
    : start(s), end(e), direction(e.Subtract(s).Normalized()), length(direction.Dot(e.Subtract(s)))
{
}

void SupportPart::SetOutline(const std::vector<sys::PolyVertex>& polyline)
{
    const int n = static_cast<int>(polyline.size());
    if (n < 2) return;
    const bool round = support != nullptr && support->kind == kSupportColumn && n == 2 && polyline[0].bulge > 0.99999;
    if (support != nullptr) support->isRound = round;
    vertices.clear();
    arcRanges.clear();
    // A floor's thousands of supports are set up serially before its beams calculate side by
    // side; one block for the corners instead of one per doubling (arcs add more).
    vertices.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const sys::PolyVertex& previous = polyline[static_cast<std::size_t>(i == 0 ? n - 1 : i - 1)];
        const sys::PolyVertex& current = polyline[static_cast<std::size_t>(i)];
        const int at = static_cast<int>(vertices.size());
        vertices.push_back(previous.point);
        if (previous.bulge == 0.0f) continue;
        const std::size_t before = vertices.size();
        AppendArcInnerPoints(previous.point, current.point, previous.bulge, vertices);
        const int inner = static_cast<int>(vertices.size() - before);
        // With at = 4 and 30 inner points the pair is (4, 35): edge 4 ends at the arc's start, so
        // the 31 chords are edges 5 to 35.
        if (!round) arcRanges.emplace_back(at, at + inner + 1);
    }
    vertexCount = static_cast<int>(vertices.size());
    box = sys::Bound2d(vertices.data(), vertexCount);
}

void SupportPart::BuildEdges()
{
    if (!edges.empty()) return;
    edges.reserve(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i)
        edges.emplace_back(EdgeStartVertex(i), vertices[static_cast<std::size_t>(i)]);
}

const sys::Point2d& SupportPart::EdgeStartVertex(int edge) const
{
    return vertices[static_cast<std::size_t>(edge <= 0 ? vertexCount - 1 : edge - 1)];
}

void SupportPart::CrossLine(const sys::Line2d& line, std::vector<SupportHit>* out, double tolerance)
{
    if (out == nullptr) return;
    BuildEdges();
    const sys::Point2d n = line.direction.Perpendicular();
    const double t = support != nullptr && support->isRound ? kRoundTolerance : tolerance;
    for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
        const OutlineEdge& edge = edges[static_cast<std::size_t>(i)];
        // Skips edges within about 4.4 degrees of the line, which holds only for a line direction
        // of unit length.
        if (std::abs(edge.direction.Dot(line.direction)) > kParallelCos) continue;
        const double d0 = n.Dot(edge.start.Subtract(line.origin));
        const double d1 = n.Dot(edge.end.Subtract(line.origin));
        // An end inside the tolerance band counts as a side of its own, so a line through a corner
        // can give a hit on both edges that meet there. A zero-length edge has equal distances and
        // drops out here.
        if (Side(d0, t) == Side(d1, t)) continue;
        // The sides differ, so d0 and d1 do too and the divisor is not zero: d0 = -100 and d1 =
        // 300 give s = 0.25, a quarter along the edge.
        const double s = d0 / (d0 - d1);
        const sys::Point2d p = edge.start.Add(edge.end.Subtract(edge.start).Multiply(s));
        out->push_back(SupportHit{this, sys::Point3d(p.x, p.y, 0.0), p.Subtract(line.origin).Dot(line.direction), i});
    }
}

int SupportPart::EdgeIndexAt(const sys::Point3d& point, const sys::Point2d& direction)
{
    if (support != nullptr && support->isRound) return -1;
    BuildEdges();
    const sys::Point2d plan(point.x, point.y);
    for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
        const OutlineEdge& edge = edges[static_cast<std::size_t>(i)];
        if (std::abs(edge.direction.Dot(direction)) > kEdgeParallelCos) continue;
        const sys::Point2d q = plan.Subtract(edge.start);
        const double b = edge.direction.Dot(q);
        if (b < 0) continue;
        const double c = std::abs(edge.direction.Perpendicular().Dot(q));
        if (b <= edge.length && c <= kFaceReach) return i;
        if (arcRanges.empty()) continue;
        // Chords of an arc get a wider reach than straight edges: one 10 long still takes a point
        // up to 20 along it and 20 off it.
        if (b > 2 * edge.length || c > 2 * edge.length) continue;
        for (const auto& [first, last] : arcRanges) {
            if (first < i && i <= last) return i;
        }
    }
    return -1;
}

void SortHitsByAlong(std::vector<SupportHit>& hits)
{
    // CrossLine leaves its hits in edge order, so a caller that needs them in order along the line
    // has to sort them first.
    SmallStableSort(hits.begin(), hits.end(),
                    [](const SupportHit& a, const SupportHit& b) { return a.along < b.along; });
}

} // namespace korvath
