// The centre line moved sideways with its arcs kept as arcs: the outline of an arc span and
// the paths of longitudinal bars start from it.
#include <cmath>
#include <optional>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/circle_routines.h"

namespace korvath {

namespace {

constexpr double kParallelCos = 0.9997;

// The offset of the arc of the edge from `from` to `to`: a positive distance moves it to the
// left of the direction of travel. An arc that cannot be built, or whose radius the offset
// would bring to zero or below (an inner offset past the centre), has no offset arc and is
// offset as its chord.
std::optional<sys::Arc2d> OffsetArc(const sys::PolyVertex& from, const sys::PolyVertex& to, double d)
{
    if (from.bulge == 0.0f) return std::nullopt;
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(from.point, to.point, from.bulge, arc)) return std::nullopt;
    const double radius = arc.Radius() + (from.bulge > 0.0f ? -d : d);
    if (!(radius > 0.0)) return std::nullopt;
    arc.SetRadius(radius);
    return arc;
}

// The arc's end at the side of the edge's first vertex, and at the side of its last.
sys::Point2d FirstEnd(const sys::Arc2d& arc, float bulge) { return bulge < 0.0f ? arc.EndPoint() : arc.StartPoint(); }
sys::Point2d LastEnd(const sys::Arc2d& arc, float bulge) { return bulge < 0.0f ? arc.StartPoint() : arc.EndPoint(); }

sys::Point2d SpanOffsetLineLeftNormal(const sys::Point2d& from, const sys::Point2d& to)
{
    return to.Subtract(from).Normalized().Perpendicular();
}

} // namespace

void BeamSpanModel::OffsetCentreLine(std::vector<sys::PolyVertex>& out, int distance,
                                     const std::vector<sys::PolyVertex>* source) const
{
    const std::vector<sys::PolyVertex> b = source != nullptr ? *source : centreLine;
    const std::size_t n = b.size();
    if (n == 0) return;
    const double d = distance;
    std::vector<sys::PolyVertex> result;
    result.reserve(n + 2);

    if (n == 1) {
        out.push_back(b[0]);
        return;
    }

    sys::PolyVertex q = b[0];
    sys::PolyVertex last = b[n - 1];
    if (n == 2) {
        if (q.bulge != 0.0f) {
            if (std::optional<sys::Arc2d> arc = OffsetArc(b[0], b[1], d)) {
                const float bulge = q.bulge;
                last.point = LastEnd(*arc, bulge);
                q.point = FirstEnd(*arc, bulge);
                q.bulge = static_cast<float>(ArcBulgeBetween(q.point, last.point, *arc));
            } else {
                q.bulge = 0.0f;
            }
        }
        if (q.bulge == 0.0f) {
            const sys::Point2d v = SpanOffsetLineLeftNormal(q.point, last.point).Multiply(d);
            q.point = q.point.Add(v);
            last.point = last.point.Add(v);
        }
        result.push_back(q);
        result.push_back(last);
        out.insert(out.end(), result.begin(), result.end());
        return;
    }

    result.push_back(q);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const sys::PolyVertex& bq = b[i - 1];
        const sys::PolyVertex& br = b[i];
        const sys::PolyVertex& bs = b[i + 1];
        const bool sIsLast = i + 2 == n;
        sys::PolyVertex r = br;
        bool dropped = false;
        std::optional<sys::Arc2d> ca = OffsetArc(bq, br, d);
        std::optional<sys::Arc2d> cb = OffsetArc(br, bs, d);
        const sys::Line2d la(bq.point.Add(SpanOffsetLineLeftNormal(bq.point, br.point).Multiply(d)),
                             br.point.Subtract(bq.point).Normalized());
        const sys::Line2d lb(bs.point.Add(SpanOffsetLineLeftNormal(br.point, bs.point).Multiply(d)),
                             br.point.Subtract(bs.point).Normalized());

        // The first vertex starts where the first segment's offset starts.
        if (i == 1) result.front().point = ca ? FirstEnd(*ca, bq.bulge) : la.origin;
        // A segment offset as its chord is straight from here on.
        if (!ca) result.back().bulge = 0.0f;

        sys::Point2d points[2];
        int count = 0;
        if (ca && cb) {
            CircleCircleIntersect(*ca, *cb, points, count);
            // Two pieces of one circle (a vertex added on an arc) stay one circle when offset:
            // they meet at the joint's own offset, with no straight piece between them.
            if (count == 0 && ca->Center().Subtract(cb->Center()).Length() < 1.0 &&
                std::abs(ca->Radius() - cb->Radius()) < 1.0) {
                count = 1;
                points[0] = LastEnd(*ca, bq.bulge);
            }
            sys::Point2d joint;
            if (count > 0) {
                joint = PickIntersection(sys::Line2d(bq.point, br.point.Subtract(bq.point).Normalized()), br.point,
                                         points, count);
                result.back().bulge = static_cast<float>(ArcBulgeBetween(result.back().point, joint, *ca));
            } else {
                // The two offset arcs do not meet: a straight piece joins their ends.
                result.push_back(sys::PolyVertex(LastEnd(*ca, bq.bulge), 0.0f));
                joint = FirstEnd(*cb, br.bulge);
            }
            r.bulge = static_cast<float>(ArcBulgeBetween(joint, bs.point, *cb));
            r.point = joint;
            if (sIsLast) last.point = LastEnd(*cb, br.bulge);
        } else if (ca) {
            CircleLineIntersect(*ca, lb, points, count);
            if (count > 0) {
                const sys::Point2d joint = PickIntersection(lb, br.point, points, count);
                result.back().bulge = static_cast<float>(ArcBulgeBetween(result.back().point, joint, *ca));
                r.point = joint;
            } else {
                r.point = LastEnd(*ca, bq.bulge);
            }
            r.bulge = 0.0f;
            if (sIsLast) last.point = bs.point.Add(SpanOffsetLineLeftNormal(br.point, bs.point).Multiply(d));
        } else if (cb) {
            if (sIsLast) last.point = LastEnd(*cb, br.bulge);
            CircleLineIntersect(*cb, la, points, count);
            if (count > 0) {
                const sys::Point2d joint = PickIntersection(la, br.point, points, count);
                r.bulge = static_cast<float>(ArcBulgeBetween(joint, bs.point, *cb));
                r.point = joint;
            } else {
                // The arc keeps its whole sweep, so the original bulge still describes it.
                r.point = FirstEnd(*cb, br.bulge);
            }
        } else {
            r.bulge = 0.0f;
            if (sIsLast) last.point = bs.point.Add(SpanOffsetLineLeftNormal(br.point, bs.point).Multiply(d));
            if (std::abs(la.direction.Dot(lb.direction)) > kParallelCos) {
                dropped = true;
            } else {
                sys::Point2d joint;
                if (la.Intersect(lb, joint) == 1) {
                    r.point = joint;
                } else {
                    dropped = true;
                }
            }
        }
        if (!dropped) result.push_back(r);
    }
    result.push_back(last);
    out.insert(out.end(), result.begin(), result.end());
}

} // namespace korvath
