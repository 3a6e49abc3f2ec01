// sys::RebarPathSegment: hooks at the ends of a bar path and fillets at its corners.
//
// Symbols: h half the bar diameter, b the inner bend radius, e = h + b the radius of a
// bend's centre line, theta the hook angle, s the sign of the hook code, rot(P, C, phi)
// P turned about C by phi counter-clockwise, perp(v) = (-v.y, v.x).
#include "tolvek/sys/draw/rebar_path_segment.h"

#include <cmath>

#include "tolvek/sys/draw/rebar_path_drawer.h"
#include "tolvek/sys/geometry/angle.h"

namespace sys {

namespace {

// The bend of a hook code; 0 for a code that asks for no hook.
double HookAngle(int code) {
    switch (code) {
    case 1:
    case -1:
        return kHalfPi;
    case 2:
    case -2:
        return 2.35619449; // 135 degrees as bar tables give it
    case 3:
    case -3:
        return kPi;
    default:
        return 0.0;
    }
}

bool HasHook(const RebarPathSegment::Bar& bar, int code) {
    return HookAngle(code) != 0.0 && !(bar.halfDiameter < 0) && !(bar.bendRadius < 1);
}

Point2d Rot(const Point2d& p, const Point2d& c, double phi) {
    return c.Add(p.Subtract(c).Rotated(phi));
}

Point2d Unit(double angle) {
    return Point2d(std::cos(angle), std::sin(angle));
}

} // namespace

void RebarPathSegment::Set(const PolyVertex& a, const PolyVertex& b, RebarPathSegment* nextRecord,
                           int number) {
    start = a.point;
    end = b.point;
    next = nextRecord;
    index = number;
    if (a.bulge != 0.0f && Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) {
        sense = a.bulge < 0.0f ? -1 : 1;
    } else {
        sense = 0;
        direction = end.Subtract(start).Normalized();
    }
}

void RebarPathSegment::DrawArcEdge(const Bar& bar) const {
    const double from = sense > 0 ? arc.startAngle : arc.endAngle;
    bar.drawer->EmitArcPiece(arc.center, arc.radius, from, arc.Sweep() * sense, bar.halfDiameter);
}

void RebarPathSegment::DrawStartHook(const Bar& bar, int code) {
    if (!HasHook(bar, code)) return;
    const double h = bar.halfDiameter, b = bar.bendRadius, e = h + b;
    const double theta = HookAngle(code);
    const double s = code > 0 ? 1.0 : -1.0;
    RebarPathDrawer& out = *bar.drawer;
    if (sense == 0) {
        const Point2d A = start, u = direction;
        const double L = u.Dot(end.Subtract(A));
        if (2 * h + b >= L) return;
        const Point2d A1 = A.Add(u.Multiply(e));
        start = A1;
        const Point2d C = A1.Add(u.Perpendicular().Multiply(e * s));
        const double phi = code > 0 ? -theta : theta;
        const Point2d T0 = Rot(A1, C, phi), T1 = Rot(A1.Subtract(u.Multiply(2 * e)), C, phi);
        out.EmitMarker(RebarPathDrawer::kStartHookTag);
        // The tail runs from its tip T1 towards the bend: along u turned by phi.
        out.EmitSegment(T1, T0, u.Rotated(phi), h);
        out.EmitArc(C, e, T0, A1, phi > 0, h);
        return;
    }
    const Point2d O = arc.center;
    const double R = arc.radius;
    if (R < 4 * b + 2 * h) return;
    const double alpha = std::atan((2 * h + b) / (R + e * s));
    if (arc.Sweep() <= 2 * alpha) return;
    Point2d q;
    double phi;
    if (sense > 0) {
        arc.startAngle += alpha;
        q = Unit(arc.startAngle);
        phi = s * theta;
    } else {
        arc.endAngle -= alpha;
        q = Unit(arc.endAngle);
        phi = -s * theta;
    }
    const Point2d H = O.Add(q.Multiply(R + e * s));
    const Point2d P0 = O.Add(q.Multiply(R));
    Point2d t = O.Subtract(H).Normalized().Perpendicular();
    if (sense < 0) t = t.Negated();
    const Point2d P2 = P0.Add(t.Multiply(2 * e));
    const Point2d T0 = Rot(P0, H, phi), T2 = Rot(P2, H, phi);
    out.EmitMarker(RebarPathDrawer::kStartHookTag);
    out.EmitSegment(T2, T0, t.Rotated(phi).Negated(), h);
    out.EmitArc(H, e, T0, P0, phi > 0, h);
}

void RebarPathSegment::DrawChain(const Bar& bar, int endHookCode) {
    const double h = bar.halfDiameter, e = h + bar.bendRadius;
    RebarPathDrawer& out = *bar.drawer;
    for (RebarPathSegment* r = this; r != nullptr; r = r->next) {
        if (r->next == nullptr) {
            r->DrawLastWithEndHook(bar, endHookCode);
            return;
        }
        out.EmitMarker(r->index);
        if (r->sense != 0) {
            r->DrawArcEdge(bar);
            continue;
        }
        RebarPathSegment& n = *r->next;
        if (n.sense != 0) {
            out.EmitSegment(r->start, r->end, r->direction, h);
            continue;
        }
        const Point2d u = r->direction, w = n.direction, back = u.Negated();
        const double c = back.Dot(w);
        const Point2d bisector = back.Add(w);
        const double across = std::fabs(w.Cross(bisector));
        // No fillet when the bar turns back by more than about 165 degrees or goes on
        // straight. Straight shows as c = -1, or, when rounding in the directions keeps c
        // a hair above -1, as a bisector with no extent across w (no finite fillet).
        if (c > 0.966 || c <= -1.0 || across == 0.0) {
            out.EmitSegment(r->start, r->end, u, h);
            continue;
        }
        const Point2d m = bisector.Multiply(e / across);
        const Point2d corner = r->end;
        const Point2d F = corner.Add(m);
        r->end = corner.Add(back.Multiply(back.Dot(m)));
        n.start = corner.Add(w.Multiply(w.Dot(m)));
        out.EmitSegment(r->start, r->end, u, h);
        out.EmitArc(F, e, r->end, n.start, u.Cross(w) < 0, h);
    }
}

void RebarPathSegment::DrawLastWithEndHook(const Bar& bar, int code) {
    RebarPathDrawer& out = *bar.drawer;
    const double h = bar.halfDiameter, b = bar.bendRadius, e = h + b;
    auto whole = [&] {
        out.EmitMarker(index);
        if (sense != 0)
            DrawArcEdge(bar);
        else
            out.EmitSegment(start, end, direction, h);
    };
    if (!HasHook(bar, code)) {
        whole();
        return;
    }
    const double theta = HookAngle(code);
    const double s = code > 0 ? 1.0 : -1.0;
    if (sense == 0) {
        const Point2d A = start, B = end, u = direction;
        const double L = u.Dot(B.Subtract(A));
        if (2 * h + b >= L) {
            whole();
            return;
        }
        const Point2d B1 = B.Subtract(u.Multiply(e));
        end = B1;
        const Point2d C = B1.Subtract(u.Perpendicular().Multiply(e * s));
        const double phi = -s * theta;
        const Point2d T0 = Rot(B1, C, phi), T1 = Rot(B1.Add(u.Multiply(2 * e)), C, phi);
        out.EmitMarker(index);
        out.EmitSegment(A, B1, u, h);
        out.EmitMarker(RebarPathDrawer::kEndHookTag);
        out.EmitArc(C, e, B1, T0, phi < 0, h);
        out.EmitSegment(T0, T1, u.Rotated(phi), h);
        return;
    }
    const Point2d O = arc.center;
    const double R = arc.radius;
    const double alpha = R < 4 * b + 2 * h ? 0.0 : std::atan((2 * h + b) / (R + e * s));
    if (R < 4 * b + 2 * h || arc.Sweep() <= 2 * alpha) {
        whole();
        return;
    }
    Point2d q;
    double phi;
    if (sense > 0) {
        arc.endAngle -= alpha;
        q = Unit(arc.endAngle);
        phi = -s * theta;
    } else {
        arc.startAngle += alpha;
        q = Unit(arc.startAngle);
        phi = s * theta;
    }
    const Point2d H = O.Add(q.Multiply(R + e * s));
    Point2d t = O.Subtract(H).Normalized().Perpendicular();
    if (sense > 0) t = t.Negated();
    const Point2d P0 = O.Add(q.Multiply(R));
    const Point2d P2 = P0.Add(t.Multiply(2 * e));
    out.EmitMarker(index);
    DrawArcEdge(bar);
    const Point2d T1 = Rot(P0, H, phi), T2 = Rot(P2, H, phi);
    out.EmitMarker(RebarPathDrawer::kEndHookTag);
    out.EmitArc(H, e, P0, T1, phi < 0, h);
    out.EmitSegment(T1, T2, t.Rotated(phi), h);
}

} // namespace sys
