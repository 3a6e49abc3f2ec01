// The lines along a span at which its texts are placed: near the start, at the middle of the
// first segment, near the end, and where the leader of the beam's notation leaves the span.
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace korvath {

namespace {

constexpr double kEndInset = 50.0;

// The tangent at a point of the arc of a bulged edge, pointing the way the edge runs.
sys::Point2d Tangent(const sys::Arc2d& arc, const sys::Point2d& x, float bulge)
{
    const sys::Point2d radial = bulge > 0.0f ? x.Subtract(arc.Center()) : arc.Center().Subtract(x);
    return radial.Normalized().Perpendicular();
}

} // namespace

void BeamSpanModel::BuildAnchorLines(int leaderCode, int width, const ZrdFoucs* beam)
{
    const std::size_t n = centreLine.size();
    if (!labelAnchors.empty() || n < 2) return;
    labelAnchors.assign(leaderCode < 0 ? 3 : 4, sys::Line2d());

    const sys::PolyVertex& v0 = centreLine[0];
    const sys::PolyVertex& v1 = centreLine[1];
    sys::Arc2d arc;
    if (v0.bulge != 0.0f && sys::Arc2d::FromBulge(v0.point, v1.point, v0.bulge, arc)) {
        const sys::Point2d a = v0.bulge > 0.0f ? arc.StartPoint() : arc.EndPoint();
        const sys::Point2d b = v0.bulge > 0.0f ? arc.EndPoint() : arc.StartPoint();
        const sys::Point2d ta = Tangent(arc, a, v0.bulge);
        labelAnchors[0] = sys::Line2d(a.Add(ta.Multiply(kEndInset)), ta);
        const sys::Point2d m = arc.PointAt(arc.StartAngle() + arc.Sweep() / 2.0);
        labelAnchors[1] = sys::Line2d(m, Tangent(arc, m, v0.bulge));
        if (n == 2) {
            const sys::Point2d tb = Tangent(arc, b, v0.bulge);
            labelAnchors[2] = sys::Line2d(b.Subtract(tb.Multiply(kEndInset)), tb);
        }
    } else {
        const sys::Point2d u = v1.point.Subtract(v0.point).Normalized();
        labelAnchors[0] = sys::Line2d(v0.point.Add(u.Multiply(kEndInset)), u);
        labelAnchors[1] = sys::Line2d(sys::Point2d::MidPoint(v0.point, v1.point), u);
        if (n == 2) labelAnchors[2] = sys::Line2d(v1.point.Subtract(u.Multiply(kEndInset)), u);
    }
    if (n > 2) {
        const sys::PolyVertex& q = centreLine[n - 2];
        const sys::PolyVertex& r = centreLine[n - 1];
        if (q.bulge != 0.0f && sys::Arc2d::FromBulge(q.point, r.point, q.bulge, arc)) {
            const sys::Point2d b = q.bulge > 0.0f ? arc.EndPoint() : arc.StartPoint();
            const sys::Point2d tb = Tangent(arc, b, q.bulge);
            labelAnchors[2] = sys::Line2d(b.Subtract(tb.Multiply(kEndInset)), tb);
        } else {
            const sys::Point2d u = r.point.Subtract(q.point).Normalized();
            labelAnchors[2] = sys::Line2d(r.point.Subtract(u.Multiply(kEndInset)), u);
        }
    }

    if (leaderCode < 0) return;
    double remaining = Length() * (leaderCode >> 1) * 0.01;
    std::vector<sys::Point2d> points;
    CollectEdgePoints(points, true);
    const auto anchorAt = [&](const sys::Point2d& p, const sys::Point2d& along) {
        const sys::Point2d s = (leaderCode & 1) != 0 ? along.Negated() : along;
        const double leader = beam != nullptr ? beam->leaderLength : ZrdFoucs::kDefaultLeaderLength;
        labelAnchors[3] = sys::Line2d(p.Add(s.Perpendicular().Multiply(leader + width * 0.5)), s);
    };
    std::size_t last = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const sys::Point2d chord = points[k].Subtract(points[k - 1]);
        const double length = chord.Length();
        if (length > 0) last = k;
        if (!(length > remaining)) {
            remaining -= length;
            continue;
        }
        anchorAt(points[k - 1].Add(chord.Normalized().Multiply(remaining)), chord.Normalized());
        return;
    }
    // Dropped at (or, through the chords of an arc, past) the span's end: the leader stands
    // at the end, not at the drawing's origin.
    if (last != 0) anchorAt(points[last], points[last].Subtract(points[last - 1]).Normalized());
}

} // namespace korvath
