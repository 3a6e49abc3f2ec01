/*
 * Edges are built as directed segments with a unit direction, a normal, a length along the
 * direction and a grown box, then tested against other edges and cut by the outlines of
 * neighbours. For a split, CutsThroughNeighbour collects the cut points in order along the edge,
 * SplitEdgeThroughNeighbour settles the two ends, and HandOutPieces copies out the stretches while
 * the edge itself keeps the last one. Neighbours are held as plain pointers and compared by
 * address, so they must outlive the edges and stay where they are.
 */
#include "plugins/zelmont/beam/beam_form_edge.h"
#include "plugins/zelmont/beam/whole_millimetres.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "plugins/zelmont/beam/clipper_paths.h"
#include "tolvek/sys/geometry/line2d.h"

namespace zelmont {

namespace {

// The margin of 2 gives a horizontal or vertical edge a box with some width, so a neighbour that
// barely misses it still reaches the finer tests.
sys::Bound2d GrownBox(const sys::Point2d& a, const sys::Point2d& b) {
    return sys::Bound2d(a, b).Inflate(2, 2);
}

double SegmentDistance(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d ab = b - a;
    const double l2 = ab.LengthSquared();
    // A segment of no length gives t = 0, so the distance is taken to a and nothing is divided by
    // zero.
    double t = l2 > 0 ? (p - a).Dot(ab) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return (p - a.Add(ab.Multiply(t))).Length();
}

// The crossing of two infinite lines, false when they are parallel.
bool LinesMeet(const sys::Point2d& o1, const sys::Point2d& d1, const sys::Point2d& o2, const sys::Point2d& d2,
               sys::Point2d* out) {
    const double den = d1.Cross(d2);
    // Only exactly parallel lines are caught here; the callers turn away nearly parallel ones
    // first, whose crossing would lie far off.
    if (den == 0.0) return false;
    const double t = (o2 - o1).Cross(d2) / den;
    if (std::isnan(t)) return false;
    *out = o1.Add(d1.Multiply(t));
    return true;
}

} // namespace

// Ends, direction and normal turn together, so length and bounds stay right as they are.
void BeamFormEdge::Reverse() {
    std::swap(start, end);
    direction = direction.Negated();
    normal = normal.Negated();
}

BeamFormEdge BeamFormEdge::FromPoints(const sys::Point2d& a, const sys::Point2d& b) {
    return MakeBeamFormEdge(a, b, -1, -1, nullptr, nullptr);
}

BeamFormEdge MakeBeamFormEdge(const sys::Point2d& start, const sys::Point2d& end, int outlineIndex,
                              int vertexIndex, const BeamFormNeighbour* startNeighbour,
                              const BeamFormNeighbour* endNeighbour) {
    BeamFormEdge e;
    e.start = start;
    e.end = end;
    e.direction = (end - start).Normalized();
    e.length = (end - start).Dot(e.direction);
    e.normal = e.direction.Perpendicular();
    e.bounds = GrownBox(start, end);
    e.outlineIndex = outlineIndex;
    e.vertexIndex = vertexIndex;
    e.startNeighbour = startNeighbour;
    e.endNeighbour = endNeighbour;
    // An edge pointing mainly towards negative x or y is turned round: (0,0) to (-100,0) has
    // direction x = -1 and becomes (-100,0) to (0,0). Callers cannot count on start being the
    // point they passed first.
    if (e.direction.x < -0.7071 || e.direction.y < -0.7071) e.Reverse();
    return e;
}

// A remnant of at most 5 in both x and y counts as spent too: extents of 4 and 5 do, 0 and 6 do
// not.
bool IsEdgeSpent(const BeamFormEdge& edge) {
    return edge.spent ||
           (std::fabs(edge.start.x - edge.end.x) <= 5 && std::fabs(edge.start.y - edge.end.y) <= 5);
}

// Direction and normal are kept, so p has to lie on the edge's line. The length is a projection
// and turns negative when one end is moved past the other.
void MoveEdgeEnd(BeamFormEdge* edge, const sys::Point2d& p, bool atStart) {
    (atStart ? edge->start : edge->end) = p;
    edge->length = (edge->end - edge->start).Dot(edge->direction);
    edge->bounds = GrownBox(edge->start, edge->end);
}

void EdgesFromOutline(const std::vector<sys::Point2d>& points, std::vector<BeamFormEdge>* out) {
    out->clear();
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Edge i ends at point i, so edge 0 is the closing one from the last point to the first.
        out->push_back(MakeBeamFormEdge(points[(i + n - 1) % n], points[i], 0, 0, nullptr, nullptr));
    }
}

// Gives -1 on the border, 0 outside and another value inside. Clipper works in integer
// coordinates, so the border band of 0.1 is settled beforehand in doubles. The splitting code
// tests for != 0, which counts the border as inside.
int PointInOutline(const sys::Point2d& p, const std::vector<sys::Point2d>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (SegmentDistance(p, outline[i], outline[(i + 1) % n]) <= 0.1) return -1;
    }
    return ClipperLib::PointInPolygon(ToClipper(p), ToClipperPath(outline));
}

void SortAlongEdge(const BeamFormEdge& edge, std::vector<sys::Point2d>* points) {
    std::stable_sort(points->begin(), points->end(), [&edge](const sys::Point2d& a, const sys::Point2d& b) {
        return (a - edge.start).Dot(edge.direction) < (b - edge.start).Dot(edge.direction);
    });
}

bool CutPointOnSegment(const BeamFormEdge& s, const BeamFormEdge& e, sys::Point2d* out) {
    // Both directions are unit vectors, so the dot product is the cosine of the angle: lines
    // within about 4.4 degrees of parallel give no cut.
    if (std::fabs(e.direction.Dot(s.direction)) > 0.997) return false;
    // The distance is squared, so near means closer than about 1.41. A near end snaps to the end
    // of s itself, which keeps the cut exactly on s.
    auto near = [](const sys::Point2d& a, const sys::Point2d& b) { return (a - b).LengthSquared() < 2.0; };
    if (near(e.start, s.start) || near(e.end, s.start)) {
        *out = s.start;
        return true;
    }
    if (near(e.start, s.end) || near(e.end, s.end)) {
        *out = s.end;
        return true;
    }
    if (!LinesMeet(s.start, s.direction, e.start, e.direction, out)) return false;
    const double ts = (*out - s.start).Dot(s.direction);
    const double te = (*out - e.start).Dot(e.direction);
    // Both segments are given a slack of 1 at each end. The crossing has already been written to
    // out by now, so out counts only when true is returned.
    return ts >= -1 && ts <= s.length + 1 && te > -1 && te < e.length + 1;
}

bool LineCrossesSegment(const BeamFormEdge& s, const sys::Point2d& origin, const sys::Point2d& direction,
                        sys::Point2d* out) {
    // The direction must be of unit length for this comparison to be one of angles. Unlike
    // CutPointOnSegment, the range test below gives no slack beyond the ends of s.
    if (std::fabs(direction.Dot(s.direction)) > 0.997) return false;
    if (!LinesMeet(origin, direction, s.start, s.direction, out)) return false;
    const double t = (*out - s.start).Dot(s.direction);
    return t >= 0 && t <= s.length;
}

bool SegmentLiesAlong(const BeamFormEdge& a, const BeamFormEdge& b, double tolerance) {
    if (std::fabs(a.direction.Dot(b.direction)) < 0.9997) return false;
    auto across = [&a](const sys::Point2d& p) { return std::fabs((p - a.start).Dot(a.normal)); };
    if (across(b.start) > tolerance || across(b.end) > tolerance) return false;
    const double ts = (b.start - a.start).Dot(a.direction);
    const double te = (b.end - a.start).Dot(a.direction);
    const double nearT = std::min(ts, te);
    const double farT = std::max(ts, te);
    // The shared stretch must be longer than the tolerance. With a of length 100 and a tolerance
    // of 5, b from 90 to 150 passes (90 < 95), while b from 96 to 150 does not.
    return std::max(0.0, nearT) < std::min(a.length, farT) - tolerance;
}

bool SegmentsCross(const BeamFormEdge& a, const BeamFormEdge& b) {
    // Each end is classed as on one side of the other edge's line, on the other side, or within a
    // band around it (0). The classes need only differ, so touching counts as crossing: ends of b
    // at 5 and 80 from the line of a, on one side, class as 0 and 1 in size.
    auto classify = [](double d, double band) { return d < -band ? -1 : (d > band ? 1 : 0); };
    const int b1 = classify((b.start - a.start).Dot(a.normal), 10);
    const int b2 = classify((b.end - a.start).Dot(a.normal), 10);
    if (b1 == b2) return false;
    const int a1 = classify((a.start - b.start).Dot(b.normal), 2);
    const int a2 = classify((a.end - b.start).Dot(b.normal), 2);
    return a1 != a2;
}

void LineSegmentIntersections(const sys::Point2d& origin, const sys::Point2d& direction,
                              const std::vector<BeamFormEdge>& segments, std::vector<LineHit>* out) {
    for (const BeamFormEdge& s : segments) {
        sys::Point2d x;
        // Hits are appended in the order of the segments, unsorted, and what out held stays. The
        // distance is signed: a hit behind the origin is negative.
        if (LineCrossesSegment(s, origin, direction, &x)) out->push_back({(x - origin).Dot(direction), x});
    }
}

namespace {

// Hands out the piece of the edge before each pass through the neighbour (cut points in
// pairs, entering and leaving); the edge itself continues behind the last one. With `meet`
// the pieces meet in the middle of each pass, else each pass is left out.
bool HandOutPieces(const BeamFormNeighbour& n, BeamFormEdge* g,
                   const std::vector<std::vector<sys::Point2d>>* outlines, const std::vector<sys::Point2d>& cuts,
                   bool meet, std::vector<BeamFormEdge>* out) {
    // Without a full pair there is no pass to cut out. The return comes before the clear, so out
    // keeps its old content whenever false is returned.
    if (cuts.size() < 2) return false;
    out->clear();
    auto vertex = [outlines, g]() -> const sys::Point2d* {
        if (outlines == nullptr || g->outlineIndex < 0 || g->vertexIndex < 0) return nullptr;
        const auto oi = static_cast<std::size_t>(g->outlineIndex);
        if (oi >= outlines->size()) return nullptr;
        const auto vi = static_cast<std::size_t>(g->vertexIndex);
        return vi < (*outlines)[oi].size() ? &(*outlines)[oi][vi] : nullptr;
    };
    // Take an edge from 0 to 1000 with cuts at 300 and 500. Without meet, the piece is 0 to 300
    // and the edge goes on from 500 to 1000; with meet, both end at 400. An odd last cut is left
    // unused.
    for (std::size_t k = 1; k < cuts.size(); k += 2) {
        const sys::Point2d middle = sys::Point2d::MidPoint(cuts[k - 1], cuts[k]);
        // Copied before the edge's start moves, so the piece keeps the old start and the neighbour
        // recorded there.
        BeamFormEdge c = *g;
        g->startNeighbour = &n;
        MoveEdgeEnd(g, meet ? middle : cuts[k], true);
        MoveEdgeEnd(&c, meet ? middle : cuts[k - 1], false);
        c.endNeighbour = &n;
        if (const sys::Point2d* v = vertex()) {
            // Both offsets are measured from the same outline vertex along the edge; without a
            // valid vertex they keep their old values.
            g->offset = TruncatedInt((g->start - *v).Dot(g->direction));
            c.offset = TruncatedInt((c.start - *v).Dot(g->direction));
        }
        out->push_back(c);
    }
    return !out->empty();
}

// Where the edge passes through the neighbour: whether each end lies inside, and the cut
// points in order along the edge. None when the edge is spent, already ends at the
// neighbour, misses its box, or has both ends inside (then spent when its middle is inside
// too).
struct EdgeCuts {
    bool startIn = false;
    bool endIn = false;
    std::vector<sys::Point2d> points;
};

std::optional<EdgeCuts> CutsThroughNeighbour(const BeamFormNeighbour& n, BeamFormEdge* g,
                                             const std::vector<BeamFormEdge>& neighbourEdges) {
    if (IsEdgeSpent(*g) || g->startNeighbour == &n || g->endNeighbour == &n ||
        !n.bounds.Intersects(g->bounds)) {
        return std::nullopt;
    }
    EdgeCuts c;
    c.startIn = PointInOutline(g->start, n.outline) != 0;
    c.endIn = PointInOutline(g->end, n.outline) != 0;
    if (c.startIn && c.endIn) {
        // In a concave outline both ends can lie inside while the middle is out, as across the gap
        // of a U, so the middle is tested before the edge is given up.
        if (PointInOutline(sys::Point2d::MidPoint(g->start, g->end), n.outline) != 0) g->spent = true;
        return std::nullopt;
    }
    for (const BeamFormEdge& e : neighbourEdges) {
        sys::Point2d p;
        if (CutPointOnSegment(*g, e, &p)) c.points.push_back(p);
    }
    if (c.points.size() >= 2) SortAlongEdge(*g, &c.points);
    return c;
}

// The split of both: an end inside the neighbour, or within 2 of the cut nearest it, takes the
// neighbour and gives up that cut. `inBeam`: the end stays where it is and the stretches handed
// out meet in each pass; else the end moves to the cut and each pass is left out.
bool SplitEdgeThroughNeighbour(const BeamFormNeighbour& n, BeamFormEdge* g,
                               const std::vector<std::vector<sys::Point2d>>* outlines,
                               const std::vector<BeamFormEdge>& neighbourEdges, bool inBeam,
                               std::vector<BeamFormEdge>* out) {
    std::optional<EdgeCuts> through = CutsThroughNeighbour(n, g, neighbourEdges);
    if (!through) return false;
    const bool startIn = through->startIn, endIn = through->endIn;
    std::vector<sys::Point2d>& cuts = through->points;
    if (!cuts.empty() && (startIn || (cuts.front() - g->start).Length() < 2)) {
        // The cut is used before it is erased, since front() refers into the vector.
        if (!inBeam) MoveEdgeEnd(g, cuts.front(), true);
        cuts.erase(cuts.begin());
        g->startNeighbour = &n;
    }
    // Checked for empty again because the start may have taken the only cut.
    if (!cuts.empty() && (endIn || (cuts.back() - g->end).Length() < 2)) {
        if (!inBeam) MoveEdgeEnd(g, cuts.back(), false);
        cuts.pop_back();
        g->endNeighbour = &n;
    }
    // False means only that no pieces were handed out: the edge may already have a moved end, a
    // new neighbour or the spent mark.
    return HandOutPieces(n, g, outlines, cuts, inBeam, out);
}

} // namespace

bool SplitEdgeAtNeighbour(const BeamFormNeighbour& n, BeamFormEdge* g,
                          const std::vector<std::vector<sys::Point2d>>* outlines,
                          const std::vector<BeamFormEdge>& neighbourEdges, std::vector<BeamFormEdge>* out) {
    // An edge from 0 to 1000 against a neighbour from 900 to 1200 is shortened to end at 900, and
    // no piece is handed out.
    return SplitEdgeThroughNeighbour(n, g, outlines, neighbourEdges, false, out);
}

// An end inside the beam stays where it was picked: the cut lines end the formwork at the
// beam's side while the beam is there.
bool SplitEdgeInBeam(const BeamFormNeighbour& n, BeamFormEdge* g,
                     const std::vector<std::vector<sys::Point2d>>* outlines,
                     const std::vector<BeamFormEdge>& neighbourEdges, std::vector<BeamFormEdge>* out) {
    // The same edge here keeps its end at 1000 and only records the neighbour there.
    return SplitEdgeThroughNeighbour(n, g, outlines, neighbourEdges, true, out);
}

} // namespace zelmont
