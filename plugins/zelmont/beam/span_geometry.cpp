/*
 * Converts between bulges and arcs, and builds parallel curves, flattened lines and trimmed sides
 * on top of that. EdgeArcOf turns a bulge into a centre, a radius and a signed sweep; offsetting
 * and trimming work on these and write tan(sweep / 4) back as the new bulge. Straight lines are
 * joined with MeetLines, arcs with LineCircle and CircleCircle, and where two crossings exist
 * Nearest picks one by a reference point. Sides made of plain points and sides made of bulge
 * vertices have separate trimming functions. Nothing is kept between calls: offsetting and
 * flattening refill the caller's output vector, while trimming changes the sides in place.
 */
#include "plugins/zelmont/beam/span_geometry.h"
#include "plugins/zelmont/beam/meet_lines.h"
#include "plugins/zelmont/beam/whole_millimetres.h"

#include <cmath>
#include <numbers>

#include "tolvek/sys/geometry/bound2d.h"

namespace zelmont {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The turn from one angle to the other, always counter-clockwise. fmod keeps the sign of the
// difference, so a negative rest is lifted by a full turn: from 350 to 10 degrees gives -340, then
// 20. Equal angles give 0, not a full turn.
double CounterClockwise(double from, double to) {
    double d = std::fmod(to - from, kTwoPi);
    if (d < 0) d += kTwoPi;
    return d;
}

// One edge of an offset polyline: straight from a to b, or an arc about its centre.
struct OffsetEdge {
    bool arc = false;
    // Each edge is offset on its own, so b of one edge and a of the next generally differ until
    // OffsetBulgedPolyline joins them.
    sys::Point2d a, b;   // offset end points
    sys::Point2d center; // arc only
    double radius = 0;   // arc only
    bool counterClockwise = true;
};

// Crossings of the endless line through o along d with the full circle, in order along d. Returns
// their number; on 0 out is not written, and on 1 both entries hold the same point.
int LineCircle(const sys::Point2d& o, const sys::Point2d& d, const sys::Point2d& c, double r,
               sys::Point2d out[2]) {
    const sys::Point2d u = d.Normalized();
    const sys::Point2d f = o - c;
    const double b = f.Dot(u);
    // With u of unit length the distances along the line are -b - s and -b + s. For o (0, 0), u
    // (1, 0), c (500, 0) and r 100: b = -500, disc = 10000, s = 100, so the crossings lie at 400
    // and 600.
    const double disc = b * b - (f.LengthSquared() - r * r);
    if (disc < 0) return 0;
    const double s = std::sqrt(disc);
    out[0] = o.Add(u.Multiply(-b - s));
    out[1] = o.Add(u.Multiply(-b + s));
    return s == 0 ? 1 : 2;
}

int CircleCircle(const sys::Point2d& c1, double r1, const sys::Point2d& c2, double r2, sys::Point2d out[2]) {
    const sys::Point2d d = c2 - c1;
    const double l = d.Length();
    // No crossing when the centres coincide, the circles lie too far apart, or one lies inside the
    // other. The first test also guards the divisions by l.
    if (l == 0 || l > r1 + r2 || l < std::fabs(r1 - r2)) return 0;
    // Distance from c1, along the line of centres, to the chord through both crossings; h is half
    // that chord. Radii of 500 with centres 600 apart give a = 300 and h = 400.
    const double a = (r1 * r1 - r2 * r2 + l * l) / (2 * l);
    const double h2 = r1 * r1 - a * a;
    // For touching circles rounding can push h2 just below zero, which would make the root NaN.
    const double h = h2 > 0 ? std::sqrt(h2) : 0.0;
    const sys::Point2d u = d.Multiply(1.0 / l);
    const sys::Point2d m = c1.Add(u.Multiply(a));
    out[0] = m.Add(u.Perpendicular().Multiply(h));
    out[1] = m.Subtract(u.Perpendicular().Multiply(h));
    return h == 0 ? 1 : 2;
}

// Needs n of at least 1. On a tie the first point is kept, and the result refers into pts, so it
// must not outlive that array.
const sys::Point2d& Nearest(const sys::Point2d pts[2], int n, const sys::Point2d& to) {
    return n > 1 && (pts[1] - to).LengthSquared() < (pts[0] - to).LengthSquared() ? pts[1] : pts[0];
}

OffsetEdge MakeOffsetEdge(const sys::PolyVertex& v, const sys::Point2d& next, double d) {
    OffsetEdge e;
    EdgeArc arc;
    // A vertex's bulge belongs to the edge that leaves it. If no arc can be built from it, the
    // edge is offset as a straight one.
    if (v.bulge != 0.0f && EdgeArcOf(v.point, next, v.bulge, &arc)) {
        e.arc = true;
        e.center = arc.center;
        e.counterClockwise = arc.sweep > 0;
        // The left of a counter-clockwise arc is its centre's side.
        e.radius = e.counterClockwise ? arc.radius - d : arc.radius + d;
        // Both ends move along their radii by the same factor, so the sweep is unchanged. A
        // counter-clockwise arc of radius 1000 offset by 150 gets radius 850 and k = 0.85.
        const double k = arc.radius != 0 ? e.radius / arc.radius : 0.0;
        e.a = arc.center.Add((v.point - arc.center).Multiply(k));
        e.b = arc.center.Add((next - arc.center).Multiply(k));
        return e;
    }
    const sys::Point2d n = (next - v.point).Normalized().Perpendicular().Multiply(d);
    e.a = v.point.Add(n);
    e.b = next.Add(n);
    return e;
}

// a and b are the final vertices after joining, not e.a and e.b, so the sweep is measured afresh
// about the centre. For a clockwise edge the angles are swapped to get a positive sweep, and the
// sign goes on the result.
float EdgeBulge(const OffsetEdge& e, const sys::Point2d& a, const sys::Point2d& b) {
    if (!e.arc) return 0.0f;
    const double from = (a - e.center).Angle();
    const double to = (b - e.center).Angle();
    const double sweep = e.counterClockwise ? CounterClockwise(from, to) : CounterClockwise(to, from);
    const double t = std::tan(sweep / 4.0);
    return static_cast<float>(e.counterClockwise ? t : -t);
}

} // namespace

// fraction 0 is the edge's start and 1 its end, whichever way it turns, because sweep is signed.
// radiusChange pushes the point outwards from the centre.
sys::Point2d EdgeArc::PointAt(double fraction, double radiusChange) const {
    const double a = startAngle + sweep * fraction;
    return center.Add(sys::Point2d(std::cos(a), std::sin(a)).Multiply(radius + radiusChange));
}

bool EdgeArcOf(const sys::Point2d& a, const sys::Point2d& b, float bulge, EdgeArc* out) {
    sys::Arc2d arc;
    if (bulge == 0.0f || !sys::Arc2d::FromBulge(a, b, bulge, arc)) return false;
    out->center = arc.center;
    out->radius = arc.radius;
    const double sweep = arc.Sweep();
    out->sweep = bulge > 0 ? sweep : -sweep;
    out->startAngle = (a - arc.center).Angle();
    // out is already filled here, so on false its contents must not be used.
    return std::isfinite(out->radius) && out->radius > 0;
}

float BulgeOfArc(const sys::Point2d& a, const sys::Point2d& b, const sys::Arc2d& arc) {
    const sys::Point2d mid = arc.PointAt(arc.startAngle + arc.Sweep() / 2);
    // A clockwise arc from a to b bulges to the left of the chord. For a (0, 0), b (1000, 0) and a
    // middle at (500, 500) the cross product is positive, and the half circle gets the bulge -1.
    // Reading the side off the middle makes it irrelevant which of a and b the arc starts from.
    const bool clockwise = (b - a).Cross(mid - a) > 0; // the middle lies left of a->b
    const double from = (a - arc.center).Angle();
    const double to = (b - arc.center).Angle();
    const double sweep = clockwise ? CounterClockwise(to, from) : CounterClockwise(from, to);
    const double t = std::tan(sweep / 4.0);
    return static_cast<float>(clockwise ? -t : t);
}

bool ArcThroughThreePoints(const sys::Point2d& a, const sys::Point2d& m, const sys::Point2d& b,
                           sys::Arc2d* out) {
    const sys::Point2d d1 = (m - a).Normalized();
    const sys::Point2d d2 = (b - m).Normalized();
    // Chords within about 0.44 degrees of parallel are refused, since their bisectors would meet
    // extremely far away or not at all. out is untouched on false.
    if (std::fabs(d1.Dot(d2)) > 0.99997) return false;
    sys::Point2d c;
    // The centre is where the perpendicular bisectors of the two chords meet.
    if (!MeetLines(sys::Point2d::MidPoint(a, m), d1.Perpendicular(), sys::Point2d::MidPoint(m, b),
                   d2.Perpendicular(), &c)) {
        return false;
    }
    out->center = c;
    out->radius = (a - c).Length();
    // Counter-clockwise through m: from a when m lies counter-clockwise of a, else from b.
    const bool ccw = (m - a).Cross(b - m) > 0;
    const sys::Point2d& from = ccw ? a : b;
    const sys::Point2d& to = ccw ? b : a;
    out->startAngle = (from - c).Angle();
    // The end angle is counted on from the start angle, so it is never the smaller one: from 170
    // degrees to -170 degrees is stored as 170 to 190.
    out->endAngle = out->startAngle + CounterClockwise(out->startAngle, (to - c).Angle());
    return true;
}

void OffsetBulgedPolyline(const std::vector<sys::PolyVertex>& in, std::vector<sys::PolyVertex>* out,
                          double d) {
    // out is emptied before in is read, so the two must be different vectors.
    out->clear();
    const std::size_t n = in.size();
    if (n < 2) {
        out->assign(in.begin(), in.end());
        return;
    }
    // All edges are built before the joining starts, because leaving holds pointers into this
    // vector and further growth could invalidate them.
    std::vector<OffsetEdge> edges;
    for (std::size_t i = 0; i + 1 < n; ++i)
        edges.push_back(MakeOffsetEdge(in[i], in[i + 1].point, d));
    out->push_back(sys::PolyVertex(edges.front().a, 0.0f));
    // Which offset edge leaves each output vertex (for its bulge).
    std::vector<const OffsetEdge*> leaving{&edges.front()};
    // Joins the offset edges before and after each inner vertex. out and leaving must grow
    // together, since leaving[i] supplies the bulge of the i-th output vertex; the last vertex has
    // no entry.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const OffsetEdge& p = edges[i - 1];
        const OffsetEdge& q = edges[i];
        const sys::Point2d& v = in[i].point;
        sys::Point2d pts[2];
        if (!p.arc && !q.arc) {
            const sys::Point2d dp = (p.b - p.a).Normalized();
            const sys::Point2d dq = (q.b - q.a).Normalized();
            // Directions within about 1.4 degrees give no reliable meeting point, so no vertex is
            // written here and the output can have fewer vertices than the input.
            if (std::fabs(dp.Dot(dq)) > 0.9997) continue;
            sys::Point2d x;
            if (!MeetLines(p.a, dp, q.a, dq, &x)) continue;
            out->push_back(sys::PolyVertex(x, 0.0f));
            leaving.push_back(&q);
        } else if (p.arc != q.arc) {
            const OffsetEdge& line = p.arc ? q : p;
            const OffsetEdge& arc = p.arc ? p : q;
            const int k = LineCircle(line.a, line.b - line.a, arc.center, arc.radius, pts);
            // Of two crossings the one nearer the original vertex is the joint. If the line misses
            // the circle, the arc's own end at this joint is used.
            out->push_back(sys::PolyVertex(k > 0 ? Nearest(pts, k, v) : (p.arc ? p.b : q.a), 0.0f));
            leaving.push_back(&q);
        } else {
            const int k = CircleCircle(p.center, p.radius, q.center, q.radius, pts);
            // Circles that no longer meet after the offset are bridged, so this joint yields two
            // vertices instead of one.
            if (k > 0) {
                out->push_back(sys::PolyVertex(Nearest(pts, k, v), 0.0f));
                leaving.push_back(&q);
            } else {
                out->push_back(sys::PolyVertex(p.b, 0.0f));
                leaving.push_back(nullptr); // a straight link to the next arc
                out->push_back(sys::PolyVertex(q.a, 0.0f));
                leaving.push_back(&q);
            }
        }
    }
    out->push_back(sys::PolyVertex(edges.back().b, 0.0f));
    // The bulges come last because each one depends on both of its final end points.
    for (std::size_t i = 0; i + 1 < out->size(); ++i) {
        if (leaving[i] != nullptr)
            (*out)[i].bulge = EdgeBulge(*leaving[i], (*out)[i].point, (*out)[i + 1].point);
    }
}

void FlattenBulgedPolyline(const std::vector<sys::PolyVertex>& in, std::vector<sys::Point2d>* out) {
    out->clear();
    for (std::size_t i = 0; i + 1 < in.size(); ++i) {
        EdgeArc arc;
        if (in[i].bulge != 0.0f && EdgeArcOf(in[i].point, in[i + 1].point, in[i].bulge, &arc)) {
            // The half rounds the number of steps to the nearest integer: a quarter turn, 1.5708 /
            // 0.034906, is 45 steps. Arcs below about 3 degrees come out as at most one step and
            // are kept as a straight edge.
            const int count = TruncatedInt(std::fabs(arc.sweep) / 0.034906 + 0.5);
            if (count > 1) {
                // The arc's end is left out, as it is added as the start of the next edge or as
                // the last vertex; adding it here would double it.
                for (int k = 0; k < count; ++k)
                    out->push_back(arc.PointAt(static_cast<double>(k) / count));
                continue;
            }
        }
        out->push_back(in[i].point);
    }
    if (!in.empty()) out->push_back(in.back().point);
}

namespace {

void TrimSideToCutSegment(std::vector<sys::Point2d>* side, const sys::Point2d& a, const sys::Point2d& b,
                          bool atStart) {
    if (side->size() < 2) return;
    auto nearEnd = [&](const sys::Point2d& p) { return (p - a).Length() <= 2 || (p - b).Length() <= 2; };
    // A side that already begins or ends within 2 of an end of the cut segment needs no trimming.
    if (nearEnd(side->front()) || nearEnd(side->back())) return;
    const sys::Bound2d cutBox = sys::Bound2d(a, b).Inflate(5, 5);
    const sys::Point2d dc = (b - a).Normalized();
    for (std::size_t i = 0; i + 1 < side->size(); ++i) {
        const sys::Point2d p = (*side)[i];
        const sys::Point2d q = (*side)[i + 1];
        if (!sys::Bound2d(p, q).Intersects(cutBox)) continue;
        const sys::Point2d ds = (q - p).Normalized();
        sys::Point2d x;
        // The crossing must fall within 2 of an end of the cut segment; a side that meets the
        // segment's middle is not trimmed there.
        if (!MeetLines(p, ds, a, dc, &x) || !nearEnd(x)) continue;
        const double t = (x - p).Dot(ds);
        if (t < -0.5 || t > (q - p).Length() + 0.5) continue;
        // The first crossing found from the front decides. With four points and the crossing on
        // the second segment, trimming at the start leaves x and the last two points, trimming at
        // the end the first two points and x.
        if (atStart) {
            side->erase(side->begin(), side->begin() + static_cast<std::ptrdiff_t>(i));
            side->front() = x;
        } else {
            side->resize(i + 2);
            side->back() = x;
        }
        return;
    }
}

// The side's first (at start) or last vertex moved onto the line through a along d.
void TrimSideEnd(std::vector<sys::PolyVertex>* side, const sys::Point2d& a, const sys::Point2d& b,
                 bool atStart) {
    if (side->size() < 2) return;
    const sys::Point2d d = (b - a).Normalized();
    // Unlike TrimSideToCutSegment, this touches the side's outermost edge alone and keeps the
    // number of vertices. As the lines are endless, the edge can grow as well as shrink.
    const std::size_t moved = atStart ? 0 : side->size() - 1;
    const std::size_t other = atStart ? 1 : side->size() - 2;
    // The bulge of an edge sits on its first vertex, so when trimming at the end it is the last
    // vertex but one that carries it.
    const sys::PolyVertex& edgeStart = (*side)[atStart ? 0 : other];
    const sys::Point2d edgeEnd = (*side)[atStart ? 1 : moved].point;
    EdgeArc arc;
    if (edgeStart.bulge != 0.0f && EdgeArcOf(edgeStart.point, edgeEnd, edgeStart.bulge, &arc)) {
        sys::Point2d pts[2];
        const int k = LineCircle(a, d, arc.center, arc.radius, pts);
        if (k == 0) return;
        // b does two jobs: with a it gives the line of the cut, and it picks the crossing when the
        // line meets the circle twice.
        const sys::Point2d x = Nearest(pts, k, b);
        (*side)[moved].point = x;
        // The shortened arc keeps its centre and its turning direction.
        const sys::Point2d s = (*side)[atStart ? 0 : other].point;
        // Both ends are read again after the move, so the sweep covers the arc as it now stands.
        const sys::Point2d e = (*side)[atStart ? 1 : moved].point;
        const double sweep = arc.sweep > 0
                                 ? CounterClockwise((s - arc.center).Angle(), (e - arc.center).Angle())
                                 : CounterClockwise((e - arc.center).Angle(), (s - arc.center).Angle());
        const double t = std::tan(sweep / 4.0);
        (*side)[atStart ? 0 : other].bulge = static_cast<float>(arc.sweep > 0 ? t : -t);
        return;
    }
    sys::Point2d x;
    if (MeetLines(edgeStart.point, (edgeEnd - edgeStart.point).Normalized(), a, d, &x))
        (*side)[moved].point = x;
}

} // namespace

void TrimSidesToCut(std::vector<sys::Point2d>* left, std::vector<sys::Point2d>* right,
                    const std::vector<sys::Point2d>& cut, bool atStart) {
    if (cut.size() < 2) return;
    for (auto* side : {left, right})
        TrimSideToCutSegment(side, cut[0], cut[1], atStart);
    // A cut of three or more points can meet the two sides on different segments, so its last
    // segment is tried as well. A side already trimmed to an end point the segments share is left
    // alone by the early return.
    if (cut.size() >= 3) {
        const std::size_t n = cut.size();
        for (auto* side : {left, right})
            TrimSideToCutSegment(side, cut[n - 2], cut[n - 1], atStart);
    }
}

void TrimSidesAtCut(std::vector<sys::PolyVertex>* left, std::vector<sys::PolyVertex>* right,
                    const std::vector<sys::Point2d>& cut, bool atStart) {
    if (cut.size() < 2) return;
    const std::size_t n = cut.size();
    TrimSideEnd(right, cut[0], cut[1], atStart);
    // The last segment is passed reversed, so that a is the cut's end at the left side. With a cut
    // of two points both sides use the same line, from opposite ends.
    TrimSideEnd(left, cut[n - 1], cut[n - 2], atStart);
}

} // namespace zelmont
