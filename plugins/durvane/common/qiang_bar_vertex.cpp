/*
 * Splits and measures the edges of a wall bar path. An edge belongs to the vertex that starts it:
 * that vertex's bulge shapes it, and the end vertex gives only its point and mark. Plan geometry
 * and marks are handled apart, the mark being interpolated along the edge when it is split and
 * entering a length as a rise.
 */
#include "plugins/durvane/common/qiang_bar_vertex.h"

#include <cmath>
#include <numbers>

#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// When no arc can be built from the bulge, the chord length stands in.
double PlanLength(const QiangBarVertex& a, const QiangBarVertex& b) {
    if (std::fabs(a.bulge) > 0.01) {
        sys::Arc2d arc;
        if (sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return arc.Sweep() * arc.Radius();
    }
    return b.point.Subtract(a.point).Length();
}

} // namespace

QiangBarVertex QiangBarVertex::FromPoint(const sys::Point2d& point) {
    QiangBarVertex out;
    out.point = point;
    return out;
}

QiangBarVertex QiangBarVertex::FromPolyVertex(const sys::PolyVertex& vertex, std::int32_t mark) {
    QiangBarVertex out;
    out.point = vertex.point;
    out.bulge = vertex.bulge;
    out.mark = mark;
    return out;
}

bool QiangBarVertex::Equals(const QiangBarVertex& other) const {
    return point.x == other.point.x && point.y == other.point.y && bulge == other.bulge && mark == other.mark;
}

bool QiangBarVertex::SplitEdgeAt(const QiangBarVertex& next, const sys::Point2d& at, QiangBarVertex& s1,
                                 QiangBarVertex& e1, QiangBarVertex& s2, QiangBarVertex& e2) const {
    if (std::fabs(bulge) < 0.01) {
        const sys::Point2d edge = next.point.Subtract(point);
        const double length = edge.Length();
        if (length < 0.01) return false;
        // The first division gives the distance along the edge, the second the fraction. For an
        // edge (0,0) to (1000,0) and a point (250,40), t is 0.25, and marks 0 and 3000 give a
        // split mark of 750.
        const double t = at.Subtract(point).Dot(edge) / length / length;
        const sys::Point2d split = point.Add(edge.Multiply(t));
        const auto splitMark = static_cast<std::int32_t>(mark + t * (next.mark - mark));
        s1 = *this;
        e1.point = split;
        e1.mark = splitMark;
        s2.point = split;
        s2.mark = splitMark;
        e2 = next;
        return true;
    }
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(point, next.point, bulge, arc)) return false;
    const double sweep = arc.Sweep();
    // This also keeps the mark interpolation below from dividing by a sweep near zero.
    if (sweep < 0.01) return false;
    const sys::Point2d centre = arc.Center();
    const double startAngle = point.Subtract(centre).Angle();
    const double splitAngle = at.Subtract(centre).Angle();
    // The angle from the edge's start to the split, in the direction the edge turns.
    double alpha = bulge > 0 ? splitAngle - startAngle : startAngle - splitAngle;
    while (alpha < 0) alpha += kTwoPi;
    while (alpha >= kTwoPi) alpha -= kTwoPi;
    const double sign = bulge > 0 ? 1.0 : -1.0;
    // The split is rebuilt from the angle and radius, so it lies on the arc even when the given
    // point does not.
    const sys::Point2d split = centre.Add(sys::Point2d(std::cos(splitAngle), std::sin(splitAngle)).Multiply(arc.Radius()));
    const auto splitMark = static_cast<std::int32_t>(mark + (next.mark - mark) * alpha / sweep);
    s1 = *this;
    // A bulge is the tangent of a quarter of the angle. A half circle (bulge 1) split in the
    // middle has alpha pi/2, and both halves get tan(pi/8), about 0.414.
    s1.bulge = static_cast<float>(sign * std::tan(alpha / 4.0));
    e1.point = split;
    e1.mark = splitMark;
    s2.point = split;
    s2.mark = splitMark;
    s2.bulge = static_cast<float>(sign * std::tan((sweep - alpha) / 4.0));
    e2 = next;
    return true;
}

double QiangBarVertex::DistanceTo(const QiangBarVertex& next) const {
    if (mark == next.mark) {
        // The squared limit 100 stands for 10 mm. Edges with different marks skip this test, so a
        // vertical edge with no plan length still counts its rise.
        if (next.point.Subtract(point).LengthSquared() < 100.0) return 0.0;
        return PlanLength(*this, next);
    }
    const double plan = PlanLength(*this, next);
    const double rise = static_cast<double>(next.mark) - mark;
    // Plan 300 and rise 400 give 500; on an arc the plan length is the one along the curve.
    return std::sqrt(plan * plan + rise * rise);
}

double QiangBarPathLength(const std::vector<QiangBarVertex>& path) {
    double total = 0.0;
    // Writing k + 1 < size keeps an empty path from wrapping the unsigned size below zero.
    for (std::size_t k = 0; k + 1 < path.size(); ++k) total += path[k].DistanceTo(path[k + 1]);
    return total;
}

} // namespace durvane
