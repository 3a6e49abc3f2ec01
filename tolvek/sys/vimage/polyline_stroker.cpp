// The offset-polyline stroker: segments are built and offset once, then walked in order, each
// joined to the next; the first carries the start hook and the last the end hook.
#include "tolvek/sys/vimage/polyline_stroker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sys {

namespace {

// π as the single-precision constant the half circle of a path running back takes.
constexpr double kPi = static_cast<double>(3.1415927f);
constexpr double kHalfPi = static_cast<double>(1.5707964f);
constexpr double kQuarterPi = static_cast<double>(0.78539819f);
constexpr double kThreeQuarterPi = static_cast<double>(2.3561945f);

struct Vec {
    double x = 0;
    double y = 0;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
// The vector turned 90° counter-clockwise, so a positive multiple of Perp(dir) lies to the left of
// the path.
Vec Perp(Vec a) { return {-a.y, a.x}; }
double Angle(Vec a) { return std::atan2(a.y, a.x); }
Vec Rotate(Vec a, double t) {
    const double c = std::cos(t), s = std::sin(t);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
Vec Unit(Vec a) {
    const double l = std::hypot(a.x, a.y);
    // A vector of no length gives the zero vector instead of a division by zero.
    return l > 0 ? a * (1 / l) : Vec{};
}
Vec Polar(Vec c, double r, double a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

// The unsigned angle between two directions seen from a corner's centre.
double Between(double a1, double a2) {
    const double c = std::cos(a1) * std::cos(a2) + std::sin(a1) * std::sin(a2);
    // Rounding can push the cosine just past 1, where acos gives NaN. The result runs from 0 to π
    // and has lost the direction of turn, so callers supply the sign.
    return std::acos(std::clamp(c, -1.0, 1.0));
}

// One edge with its offset copy. Straight edges use offStart and offEnd, which a join may still
// move; arcs use offRadius and leave those two unset.
struct Segment {
    Vec start, end, offStart, offEnd, dir;
    double bulge = 0;
    // Arc edges: the counter-clockwise arc (start angle, positive sweep) and its offset radius.
    Vec centre;
    double radius = 0;
    double offRadius = 0;
    double startAngle = 0;
    double sweep = 0;
    // The path segment this stroke ends: the index of its end vertex.
    int number = 0;

    bool IsArc() const { return bulge != 0; }
    // The offset arc's points where the polyline enters and leaves it.
    Vec OffArcIn() const { return Polar(centre, offRadius, bulge > 0 ? startAngle : startAngle + sweep); }
    // The arc is stored counter-clockwise, so a path with a negative bulge enters at its far end
    // and leaves at startAngle.
    Vec OffArcOut() const { return Polar(centre, offRadius, bulge > 0 ? startAngle + sweep : startAngle); }
};

Segment MakeSegment(const StrokeVertex& from, Vec to) {
    Segment s;
    s.start = {from.x, from.y};
    s.end = to;
    s.dir = Unit(to - s.start);
    // Snaps nearly axis-parallel edges to the axis, so that rounding noise does not tilt their
    // offset lines.
    if (std::fabs(static_cast<float>(s.dir.x)) < 1e-5f) s.dir.x = 0;
    if (std::fabs(static_cast<float>(s.dir.y)) < 1e-5f) s.dir.y = 0;
    const double b = from.bulge;
    if (b == 0 || !std::isfinite(b)) return s;
    const Vec half = (to - s.start) * 0.5;
    // The bulge is the tangent of a quarter of the swept angle, positive for counter-clockwise.
    // From (0, 0) to (2, 0) with bulge 0.5 the factor is 0.75, the centre (1, 0.75), the radius
    // 1.25 and the sweep about 106°.
    const Vec centre = s.start + half + Perp(half) * ((1 - b * b) / (2 * b));
    const double r = std::hypot(s.start.x - centre.x, s.start.y - centre.y);
    // The bulge is copied into the segment only after this test, so an arc without a usable radius
    // (zero, infinite or NaN) stays a straight edge.
    if (!(r > 0) || !std::isfinite(r)) return s;
    s.bulge = b;
    s.centre = centre;
    s.radius = s.offRadius = r;
    const double sweep = std::fabs(4 * std::atan(b));
    s.startAngle = b > 0 ? Angle(s.start - centre) : Angle(to - centre);
    s.sweep = sweep;
    return s;
}

// The state of one stroking run. The edges are added first, because they settle the side; then the
// offsets are filled in, and only then may hooks and joins be drawn.
struct Stroker {
    std::vector<Segment> segs;
    // 1 offsets to the left of the path, -1 to the right, 0 is still undecided.
    int side = 0;
    double offset = 10;
    int startHook = 3;
    int endHook = 3;
    StrokeSink* sink = nullptr;

    void Add(const StrokeVertex& from, const StrokeVertex& to, int number) {
        const Vec v{to.x - from.x, to.y - from.y};
        // The edge is dropped and the caller keeps its start vertex, so the next edge runs from
        // there. With offset 4, a step of (3, 2) is dropped and one of (5, 0) is kept.
        if (std::fabs(v.x) < offset && std::fabs(v.y) < offset) return;
        Segment s = MakeSegment(from, {to.x, to.y});
        s.number = number;
        if (side == 0) {
            if (segs.empty()) {
                if (s.IsArc()) side = s.bulge > 0 ? -1 : 1;
            } else {
                // How far the new edge moves to the left of the previous one. Beyond the offset it
                // is a clear turn and the band goes to the other side; a smaller bend leaves the
                // choice to a later edge. Going up and then 100 to the right gives -100, hence
                // side 1, the left.
                const float c = static_cast<float>(Dot(Perp(segs.back().dir), v));
                if (c < -offset) side = 1;
                else if (c > offset) side = -1;
            }
        }
        segs.push_back(s);
    }

    void Corner(Vec centre, double x, Vec from, Vec to, double sign) {
        const double a1 = Angle(from - centre), a2 = Angle(to - centre);
        const double t = Between(a1, a2);
        // Only the direction of the target point counts, as the radius is |x|. Offset ends that
        // already meet give no angle and no arc.
        if (std::fabs(t) > 1e-7) sink->Arc(centre.x, centre.y, std::fabs(x), a1, sign * t);
    }

    void EmitArc(const Segment& s) {
        // Either branch draws in the direction of the path; a negative bulge starts at the
        // counter-clockwise end and sweeps back.
        if (s.bulge > 0) sink->Arc(s.centre.x, s.centre.y, s.offRadius, s.startAngle, s.sweep);
        else sink->Arc(s.centre.x, s.centre.y, s.offRadius, s.startAngle + s.sweep, -s.sweep);
    }

    void JoinLineLine(Segment& s, Segment& n, double x) {
        const Vec v = s.end;
        // The signed distance of the next edge's end from this edge's line: positive for a left
        // turn, near 0 when the path runs on or doubles back. Doubling back gets a half circle
        // round the vertex to the other side.
        const double a = Dot(Perp(s.dir), n.end - s.start);
        if (std::fabs(a) < 0.001f) {
            sink->Line(s.offStart.x, s.offStart.y, s.offEnd.x, s.offEnd.y);
            if (Dot(s.dir, n.dir) < 0)
                sink->Arc(v.x, v.y, std::fabs(x), Angle(s.offEnd - v), x >= 0 ? -kPi : kPi);
            return;
        }
        Vec c = v;
        bool corner = true;
        if ((x > 0 && a > 0) || (x < 0 && a < 0)) {
            // The offset lies inside the turn: the two offset lines are cut back to a fillet.
            corner = false;
            // Lines at twice the offset cross at the centre of a fillet of radius |x| that touches
            // both offset lines. For (0, 0), (100, 0), (100, 100) with x = 6 they cross at (88,
            // 12), and the offset lines are cut at (88, 6) and (94, 12).
            const Vec p1 = s.offStart + Perp(s.dir) * x, p2 = n.offStart + Perp(n.dir) * x;
            const double d = Cross(s.dir, n.dir);
            // Edges that fold back to within about 11° of each other stay uncut and get no corner,
            // since their crossing would lie far from the vertex.
            if (d != 0 && static_cast<float>(Dot(s.dir, n.dir * -1)) < 0.98f) {
                const Vec i = p1 + s.dir * (Cross(p2 - p1, n.dir) / d);
                c = i;
                s.offEnd = s.offStart + s.dir * Dot(s.dir, i - s.offStart);
                // Moves the start of the next edge before that edge is drawn, which is why joins
                // must run in path order.
                n.offStart = n.offStart + n.dir * Dot(n.dir, i - n.offStart);
                corner = true;
            }
        }
        sink->Line(s.offStart.x, s.offStart.y, s.offEnd.x, s.offEnd.y);
        if (corner) Corner(c, x, s.offEnd, n.offStart, a > 0 ? 1 : -1);
    }

    void JoinLineArc(const Segment& s, const Segment& n, double x) {
        float a = static_cast<float>(Dot(s.dir, n.centre - s.end));
        // A line tangent to the arc has the centre exactly abeam; rounding must not make it look
        // like a turn.
        if (std::fabs(a) < 1e-5f) a = 0;
        const double b = n.bulge;
        sink->Line(s.offStart.x, s.offStart.y, s.offEnd.x, s.offEnd.y);
        // True when the offset lies on the outside of the turn, where the offset pieces leave a
        // gap to round off. On the inside the pieces are left as they are.
        if ((b > 0 && x > 0 && a >= 0) || (b > 0 && x < 0 && a <= 0) || (b < 0 && x > 0 && a <= 0) ||
            (b < 0 && x < 0 && a >= 0))
            Corner(s.end, x, s.offEnd, n.OffArcIn(), x >= 0 ? -1 : 1);
    }

    void JoinArcLine(const Segment& s, const Segment& n, double x) {
        const double a = Dot(n.dir, s.centre - s.end);
        const double b = s.bulge;
        EmitArc(s);
        if ((b > 0 && x > 0 && a <= 0) || (b > 0 && x < 0 && a >= 0) || (b < 0 && x > 0 && a >= 0) ||
            (b < 0 && x < 0 && a <= 0))
            Corner(s.end, x, s.OffArcOut(), n.offStart, x >= 0 ? -1 : 1);
    }

    void JoinArcArc(const Segment& s, const Segment& n, double x) {
        // The cross product of the directions to both centres has the sign of the turn when the
        // bulges agree and the opposite sign when they differ, hence the two tests below.
        const double a = Cross(s.centre - s.end, n.centre - s.end);
        const double b = s.bulge, c = n.bulge;
        EmitArc(s);
        const bool same = (x > 0 && a <= 0) || (x < 0 && a >= 0);
        const bool other = (x > 0 && a >= 0) || (x < 0 && a <= 0);
        if ((b > 0 && c > 0 && same) || (b > 0 && c < 0 && other) || (b < 0 && c > 0 && other) ||
            (b < 0 && c < 0 && same))
            Corner(s.end, x, s.OffArcOut(), n.OffArcIn(), x >= 0 ? -1 : 1);
    }

    static double Leg(int code) {
        // Code 3 gives a leg of 30, 0x502 one of 50, and 0x1403, with factor 20, is held at 100.
        const int factor = code > 255 ? code >> 8 : 3;
        return 10.0 * std::min(factor, 10);
    }

    // The angle between the leg and the edge, which is 180° less the bend: a 45° bend leaves 135°.
    // Kind 4 takes the default of 0, a leg parallel to the edge.
    static double StraightTurn(int kind) {
        switch (kind) {
        case 1: return kThreeQuarterPi;
        case 2: return kHalfPi;
        case 3: return kQuarterPi;
        default: return 0;
        }
    }

    // The bend itself, not the angle left over as in StraightTurn: kind 1 is 45°, kind 4 is 180°.
    static double ArcBend(int kind) { return kind >= 1 && kind <= 4 ? kind * kQuarterPi : 0; }

    void StartHook(const Segment& s, double x) {
        const int k = startHook & 0xFF;
        if (k == 0) return;
        const double len = Leg(startHook);
        if (!s.IsArc()) {
            // For an edge going up from (0, 0), kind 2, side 1 and x = 6, the leg points along (1,
            // 0) and r is (0, -6). The leg runs from (30, -6) to r, then a quarter circle
            // clockwise reaches the offset start (-6, 0).
            const Vec p = Rotate(s.dir, -StraightTurn(k) * side);
            const Vec r = s.start - Perp(p) * x;
            sink->Line(r.x + p.x * len, r.y + p.y * len, r.x, r.y);
            const double a1 = Angle(r - s.start);
            const double t = Between(a1, Angle(s.offStart - s.start));
            sink->Arc(s.start.x, s.start.y, std::fabs(x), a1, -(x >= 0 ? t : -t));
            return;
        }
        const Vec p = s.OffArcIn();
        const Vec u = Unit(s.centre - p);
        // The bend pivots on the path's own end when the offset is outside the arc, otherwise on a
        // point |x| further towards the centre. Either way it meets the offset arc at p.
        const Vec q = s.offRadius > s.radius ? s.start : p + u * std::fabs(x);
        const double g = s.bulge > 0 ? 1 : -1;
        const double psi = -ArcBend(k) * g;
        const Vec u1 = Rotate(u * -1, psi);
        const Vec o = q + u1 * std::fabs(x);
        const Vec d = s.bulge > 0 ? Perp(u1) * -1 : Perp(u1);
        sink->Line(o.x + d.x * len, o.y + d.y * len, o.x, o.y);
        sink->Arc(q.x, q.y, std::fabs(x), Angle(o - q), -psi);
    }

    // The mirror of StartHook, with the bend before the leg so that the strokes keep following the
    // path.
    void EndHook(const Segment& s, double x) {
        const int k = endHook & 0xFF;
        if (k == 0) return;
        const double len = Leg(endHook);
        if (!s.IsArc()) {
            const Vec p = Rotate(s.dir * -1, StraightTurn(k) * side);
            const Vec r = s.end + Perp(p) * x;
            const double a1 = Angle(s.offEnd - s.end);
            const double t = Between(a1, Angle(r - s.end));
            sink->Arc(s.end.x, s.end.y, std::fabs(x), a1, -(x >= 0 ? t : -t));
            sink->Line(r.x, r.y, r.x + p.x * len, r.y + p.y * len);
            return;
        }
        const Vec p = s.OffArcOut();
        const Vec u = Unit(s.centre - p);
        const Vec q = s.offRadius > s.radius ? s.end : p + u * std::fabs(x);
        const double g = s.bulge > 0 ? -1 : 1;
        const double psi = -ArcBend(k) * g;
        const Vec u1 = Rotate(u * -1, psi);
        const Vec o = q + u1 * std::fabs(x);
        const Vec d = s.bulge < 0 ? Perp(u1) * -1 : Perp(u1);
        sink->Arc(q.x, q.y, std::fabs(x), Angle(p - q), psi);
        sink->Line(o.x, o.y, o.x + d.x * len, o.y + d.y * len);
    }
};

} // namespace

void StrokePolyline(const std::vector<StrokeVertex>& vertices, int startHook, int endHook, double offset,
                    double lineWidth, StrokeSink& sink) {
    Stroker st;
    st.sink = &sink;
    st.offset = std::fabs(offset);
    double w = std::fabs(lineWidth);
    if (w < 1) w = 1;
    if (vertices.size() < 2) return;
    StrokeVertex from = vertices[0];
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const std::size_t before = st.segs.size();
        st.Add(from, vertices[i], static_cast<int>(i));
        // The start moves on only when an edge was taken; this is what merges short edges into the
        // next one.
        if (st.segs.size() != before) from = vertices[i];
    }
    if (st.segs.empty()) return;
    if (st.side == 0) st.side = 1;
    // Puts the band's near edge at the offset: offset 4 and width 4 give 6. Widths up to 1 add
    // nothing.
    const float x0 = static_cast<float>(st.offset + (w > 1 ? w / 2 : 0));
    const float xs = x0 * static_cast<float>(st.side);
    for (Segment& s : st.segs) {
        // Left of a counter-clockwise arc is towards its centre, so a positive xs shrinks the
        // radius there and widens it on a clockwise arc. With radius 50 and xs = -6 the first case
        // gives 56.
        if (s.IsArc()) s.offRadius = s.bulge > 0 ? s.radius - xs : s.radius + xs;
        else {
            const Vec n = Perp(s.dir) * xs;
            s.offStart = s.start + n;
            s.offEnd = s.end + n;
        }
    }
    // INT_MIN has no magnitude as an int, so a caller must filter it out beforehand, as
    // DrawWidePolyline does.
    st.startHook = std::abs(startHook);
    st.endHook = std::abs(endHook);

    const double x = static_cast<double>(x0) * st.side;
    sink.Part(StrokeSink::kStartHookPart);
    st.StartHook(st.segs.front(), x);
    for (std::size_t i = 0; i < st.segs.size(); ++i) {
        Segment& s = st.segs[i];
        sink.Part(s.number);
        if (i + 1 == st.segs.size()) {
            if (s.IsArc()) st.EmitArc(s);
            else sink.Line(s.offStart.x, s.offStart.y, s.offEnd.x, s.offEnd.y);
            break;
        }
        // By reference, because JoinLineLine may cut the start of the next edge.
        Segment& n = st.segs[i + 1];
        if (!s.IsArc() && !n.IsArc()) st.JoinLineLine(s, n, x);
        else if (!s.IsArc()) st.JoinLineArc(s, n, x);
        else if (!n.IsArc()) st.JoinArcLine(s, n, x);
        else st.JoinArcArc(s, n, x);
    }
    sink.Part(StrokeSink::kEndHookPart);
    st.EndHook(st.segs.back(), x);
    sink.Part(0);
}

} // namespace sys
