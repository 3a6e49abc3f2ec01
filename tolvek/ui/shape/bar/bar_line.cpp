// ui::BarLine (bar_line.h): building the offset segments, and drawing the chain with its
// joins and hooks into one of three targets.
//
// Joins, for a segment S, its successor N and the vertex J between them (x: the signed
// offset; an arc's "travel" runs from its end point to its start point for a negative
// bulge):
//   line-line  J's offset lines turn outwards: an arc about J joins them; inwards: a fillet
//              of radius |x| tangent to both, its centre F where the lines moved inwards by
//              x once more cross, the lines cut back to F's feet
//   line-arc   an arc about J when the arc bends away from the line's offset side
//   arc-line   the same at the arc's end
//   arc-arc    the same by the cross product of the two centres seen from J
#include "tolvek/ui/shape/bar/bar_line.h"

#include <cmath>
#include <cstdlib>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/ui/shape/bar/bar_vector.h"

namespace ui {

using namespace barvec;

namespace {

// Turns a chain of bulged vertices into offset lines and arcs and emits them in drawing order to
// an abstract target. The constructor first collects the segments, picks the side on the way, and
// only then computes offsets, since these need the final side. Draw walks a copy of the segments:
// start hook, each segment with the join to its successor, end hook. Small target classes
// translate the emitted pieces for a GDI+ path, a monitor or a world sink, and a flipping one can
// sit in front of them. An arc piece runs from a0 to a0 - s, so a positive s means clockwise in a
// y-up frame.
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.2831855f;

// The angle the bar turns through between hook leg and bar. Kind 4 takes the default branch;
// callers return early on kind 0 and handle kinds above 4 themselves.
float Phi(std::int64_t kind) {
    switch (kind) {
    case 1: return kPi / 4;
    case 2: return kPi / 2;
    case 3: return 3 * kPi / 4;
    default: return kPi;
    }
}

// The turn angle between q1 and q2 seen from m.
float Turn(PointF q1, PointF q2, PointF m) {
    // The result is unsigned, 0 to pi, so callers add the sense of rotation. The clamp keeps
    // rounding from pushing the cosine outside the domain of acos. fmin also replaces a NaN by 1,
    // which makes the angle 0.
    const float a1 = Angle(Sub(q1, m));
    const float a2 = Angle(Sub(q2, m));
    const float c = std::cos(a1) * std::cos(a2) + std::sin(a1) * std::sin(a2);
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c)));
}

// Zero has no sign here, so a zero argument gives false.
bool SameSign(float a, float b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

// The crossing of two infinite lines, false when they are parallel.
bool Intersect(PointF p, PointF u, PointF q, PointF v, PointF* out) {
    // For the unit directions passed in, d is the sine of the angle between the lines. NaN passes
    // the parallel test and is caught by the isfinite check, so out may hold unusable numbers when
    // the result is false.
    const float d = Cross(u, v);
    if (std::fabs(d) < 1e-12f) return false;
    const float t = Cross(Sub(q, p), v) / d;
    *out = Add(p, Scale(u, t));
    return std::isfinite(out->X) && std::isfinite(out->Y);
}

// Applies the y flip on the way to the real target.
class FlippedTarget final : public BarLine::Target {
public:
    explicit FlippedTarget(BarLine::Target* target) : target_(target) {}
    void Part(int index) override { target_->Part(index); }
    void Line(PointF a, PointF b) override { target_->Line(PointF(a.X, -a.Y), PointF(b.X, -b.Y)); }
    void ArcPiece(PointF c, float r, float a0, float s) override {
        // Mirroring y turns an angle a into -a, here written as 2 pi - a, and reverses the sense
        // of rotation. The arc's end a0 - s thus becomes (2 pi - a0) + s, which is the new start
        // minus -s.
        target_->ArcPiece(PointF(c.X, -c.Y), r, kTwoPi - a0, -s);
    }

private:
    BarLine::Target* target_;
};

class PathTarget final : public BarLine::Target {
public:
    explicit PathTarget(Gdiplus::GraphicsPath* path) : path_(path) {}
    void Part(int) override {}
    void Line(PointF a, PointF b) override { path_->AddLine(a, b); }
    void ArcPiece(PointF c, float r, float a0, float s) override {
        // GDI+ wants the bounding box of the full circle and degrees, with the sweep added to the
        // start angle, hence the negated s. GDI+ also links a new piece to the end of the open
        // figure by a straight line, so pieces must arrive in order along the bar.
        path_->AddArc(c.X - r, c.Y - r, 2 * r, 2 * r, Degrees(a0), -Degrees(s));
    }

private:
    Gdiplus::GraphicsPath* path_;
};

class MonitorTarget final : public BarLine::Target {
public:
    explicit MonitorTarget(ShapeControl::Monitor* monitor) : monitor_(monitor) {}
    void Part(int index) override { monitor_->SetPartIndex(index); }
    void Line(PointF a, PointF b) override { monitor_->DrawLine(&a, &b, 1, 1.0f); }
    void ArcPiece(PointF c, float r, float a0, float s) override { monitor_->DrawArc(&c, r, a0, -s, 1, 1.0f); }

private:
    ShapeControl::Monitor* monitor_;
};

class WorldTarget final : public BarLine::Target {
public:
    // The sink's kind is read once here, so world must not be null.
    explicit WorldTarget(sys::WorldDraw* world) : world_(world), screen_(world->Kind() == 1) {}
    void Part(int) override {}
    void Line(PointF a, PointF b) override {
        if (screen_) {
            const sys::Point3d points[2] = {sys::Point3d(a.X, a.Y, 0), sys::Point3d(b.X, b.Y, 0)};
            world_->DrawTube(4, 12, points, 2, 6, false);
        } else {
            world_->DrawLine2d(sys::Point2d(a.X, a.Y), sys::Point2d(b.X, b.Y));
        }
    }
    void ArcPiece(PointF c, float r, float a0, float s) override {
        // The sink takes a lower and an upper angle, so the direction of travel is dropped: a0 = 0
        // with s = pi/2 gives -pi/2 to 0.
        const float lo = std::fmin(a0, a0 - s);
        const float hi = std::fmax(a0, a0 - s);
        if (screen_) {
            // The tube call receives only the two angles, so the centre is supplied through the
            // matrix. Push and pop must stay paired, or later pieces would be shifted too.
            world_->PushMatrix();
            world_->Translate(c.X, c.Y, 0);
            const sys::Point3d angles(lo, hi, 0);
            world_->DrawTube(4, r, &angles, -1, 6, false);
            world_->PopMatrix();
        } else {
            world_->DrawArc(sys::Point3d(c.X, c.Y, 0), r, lo, hi);
        }
    }

private:
    sys::WorldDraw* world_;
    bool screen_;
};

} // namespace

// ---- arcs ----

float BarLine::Arc::Sweep() const {
    // A half circle from pi to 0 gives -pi, and one added turn makes it pi.
    float sweep = end - start;
    // Angles come from atan2, so at most one turn is missing; NaN stays NaN.
    for (int i = 0; i < 4 && sweep < 0; ++i)
        sweep += kTwoPi;
    return sweep;
}

PointF BarLine::Arc::At(float angle) const {
    return Add(centre, Scale(PointF(std::cos(angle), std::sin(angle)), radius));
}

BarLine::Arc BarLine::ArcOfChord(PointF p1, PointF p2, float bulge) {
    // After the exchange the arc is counter-clockwise for both signs, but its start then belongs
    // to the second vertex. That is why other code goes through TravelStart and TravelEnd instead
    // of reading start and end directly.
    if (bulge < 0) {
        std::swap(p1, p2);
        bulge = -bulge;
    }
    // With h half the chord, c works out to h + Perp(h) * (1/bulge - bulge) / 2, the vector from
    // p1 to the centre, so its length is the radius. For (0, 0) to (100, 0) and bulge 1: h = (50,
    // 0), k = (25, -25), c = (50, 0), radius 50. The division needs a bulge other than 0, which
    // the constructor ensures through IsArc.
    const PointF h = Divide(Sub(p2, p1), 2);
    const PointF v = Scale(Perp(h), bulge);
    const PointF k = Divide(Sub(h, v), 2);
    const PointF c = Add(k, Divide(Perp(k), bulge));
    Arc arc;
    arc.centre = Add(p1, c);
    arc.radius = Length(c);
    arc.start = Angle(Sub(p1, arc.centre));
    arc.end = Angle(Sub(p2, arc.centre));
    return arc;
}

float BarLine::LegLength(std::int64_t code) {
    // Code 0x0502 gives count 5 and a leg of 50; 0x0F03 gives 15, capped to 10, and a leg of 100.
    std::int64_t count = code >> 8;
    if (count == 0) count = 3;
    if (count > 10) count = 10;
    return 10.0f * static_cast<float>(count);
}

// ---- building ----

BarLine::BarLine(const BulgeVertex* vertices, int count, int startHook, int endHook, float gap, float halfWidth,
                 bool yFlip)
    : startHook_(std::llabs(static_cast<long long>(startHook))),
      endHook_(std::llabs(static_cast<long long>(endHook))),
      gap_(gap),
      halfWidth_(halfWidth),
      yFlip_(yFlip) {
    if (vertices == nullptr || count < 1) return;
    BulgeVertex previous = vertices[0];
    for (int i = 1; i < count; ++i) {
        const BulgeVertex& vertex = vertices[i];
        // The distance is taken from the last kept vertex, on each axis separately. A skipped
        // vertex loses its bulge, and the next chord still uses the bulge of the kept one. With
        // gap 8, (7.9, 7.9) after (0, 0) is dropped while (8, 0) stays.
        if (std::fabs(vertex.x - previous.x) < gap && std::fabs(vertex.y - previous.y) < gap) continue;
        Segment s;
        s.start = PointF(previous.x, previous.y);
        s.end = PointF(vertex.x, vertex.y);
        s.direction = Unit(Sub(s.end, s.start));
        // Removes rounding noise so that nearly axis-parallel bars are offset exactly along an
        // axis. The vector need not be normalised again, as the change in length is below float
        // precision.
        if (std::fabs(s.direction.X) < 1e-5f) s.direction.X = 0;
        if (std::fabs(s.direction.Y) < 1e-5f) s.direction.Y = 0;
        s.bulge = previous.bulge;
        if (s.IsArc()) s.arc = ArcOfChord(s.start, s.end, s.bulge);
        // The first clear bend fixes the side for the whole chain. A leading arc decides by its
        // bulge; otherwise the end of the new chord must lie more than gap off the previous
        // segment's line. For (0, 0), (100, 0), (100, 100) d is 100, a left turn, so the side is
        // -1, the right of the travel. This must run before push_back, because back() has to be
        // the previous segment.
        if (side_ == 0) {
            if (segments_.empty()) {
                if (s.IsArc()) side_ = s.bulge > 0 ? -1 : 1;
            } else {
                const float d = Dot(Perp(segments_.back().direction), Sub(s.end, s.start));
                if (d < -gap) side_ = 1;
                else if (d > gap) side_ = -1;
            }
        }
        segments_.push_back(s);
        previous = vertex;
    }
    if (segments_.empty()) return;
    // A chain without a clear bend takes the left side; a side of 0 would make the offset vanish.
    if (side_ == 0) side_ = 1;
    const float x = Offset();
    for (Segment& s : segments_) {
        if (s.IsArc()) {
            s.offsetArc = s.arc;
            // Positive x points left of the travel, which is towards the centre for a positive
            // bulge and away from it for a negative one. Radius 50 with bulge 1 and x = -10 gives
            // 60, as does bulge -1 with x = 10. Arcs leave offsetStart and offsetEnd unset, so
            // test IsArc before reading those.
            s.offsetArc.radius = s.bulge > 0 ? s.arc.radius - x : s.arc.radius + x;
        } else {
            const PointF shift = Scale(Perp(s.direction), x);
            s.offsetStart = Add(s.start, shift);
            s.offsetEnd = Add(s.end, shift);
        }
    }
}

// ---- drawing ----

namespace {

void OffsetPiece(BarLine::Target* target, const BarLine::Segment& s) {
    if (!s.IsArc()) {
        target->Line(s.offsetStart, s.offsetEnd);
        return;
    }
    // Both branches follow the travel of the chain: counter-clockwise from start for a positive
    // bulge, clockwise from end for a negative one.
    const float sweep = s.offsetArc.Sweep();
    if (s.bulge > 0)
        target->ArcPiece(s.offsetArc.centre, s.offsetArc.radius, s.offsetArc.start, -sweep);
    else
        target->ArcPiece(s.offsetArc.centre, s.offsetArc.radius, s.offsetArc.end, sweep);
}

void JoinArc(BarLine::Target* target, PointF centre, float radius, PointF from, float s) {
    // A smooth transition has no turn and emits no piece, so callers may treat tangent neighbours
    // as joins.
    if (std::fabs(s) <= 1e-7f) return;
    target->ArcPiece(centre, radius, Angle(Sub(from, centre)), s);
}

} // namespace

// Emits the segment s and then its join to next. It may move next's offsetStart, which the
// following call draws from, so segments must be handled in ascending order.
void BarLine::DrawJoin(Target* target, Segment& s, Segment* next) const {
    const float x = Offset();
    const float r = std::fabs(x);
    if (next == nullptr) {
        OffsetPiece(target, s);
        return;
    }
    Segment& n = *next;
    const PointF j = s.end;
    if (!s.IsArc() && !n.IsArc()) {
        // The distance of the successor's end from the line of s, positive for a left turn.
        const float h = Dot(Perp(s.direction), Sub(n.end, s.start));
        if (std::fabs(h) < 0.001f) {
            target->Line(s.offsetStart, s.offsetEnd);
            // The chain doubles back on itself, so a half circle leads round the vertex, passing
            // ahead of it, to the other side. If it runs straight on, the offset ends already
            // meet.
            if (Dot(s.direction, n.direction) < 0) JoinArc(target, j, r, s.offsetEnd, x >= 0 ? kPi : -kPi);
            return;
        }
        if (SameSign(x, h)) {
            // The inside of the turn: a fillet.
            const PointF p = Add(s.offsetStart, Scale(Perp(s.direction), x));
            const PointF q = Add(n.offsetStart, Scale(Perp(n.direction), x));
            PointF f;
            // The second test leaves out hairpins whose legs are within about 11 degrees of each
            // other; their offset lines are drawn uncut and without a join.
            if (Intersect(p, s.direction, q, n.direction, &f) && Dot(s.direction, Negate(n.direction)) < 0.98f) {
                // Projects F onto both offset lines to get the tangent points. With x = -5 and a
                // right turn at (100, 100) from north to east, F is (110, 90), this line ends at
                // (105, 90) and the next one starts at (110, 95).
                s.offsetEnd = Add(s.offsetStart, Scale(s.direction, Dot(s.direction, Sub(f, s.offsetStart))));
                n.offsetStart = Add(n.offsetStart, Scale(n.direction, Dot(n.direction, Sub(f, n.offsetStart))));
                target->Line(s.offsetStart, s.offsetEnd);
                const float t = Turn(s.offsetEnd, n.offsetStart, f);
                JoinArc(target, f, r, s.offsetEnd, h > 0 ? -t : t);
            } else {
                target->Line(s.offsetStart, s.offsetEnd);
            }
            return;
        }
        target->Line(s.offsetStart, s.offsetEnd);
        const float t = Turn(s.offsetEnd, n.offsetStart, j);
        // Both offset ends lie |x| from the vertex, so one arc about it meets them. A left turn
        // runs counter-clockwise, which needs a negative s.
        JoinArc(target, j, r, s.offsetEnd, h > 0 ? -t : t);
        return;
    }
    if (!s.IsArc() && n.IsArc()) {
        // Tells which way the chain turns at the vertex: for a positive bulge, a centre ahead of
        // the vertex means a right turn, one behind it a left turn. Near-zero values are the
        // tangent case and are snapped so that rounding does not pick a side.
        float a = Dot(s.direction, Sub(n.arc.centre, j));
        if (std::fabs(a) < 1e-5f) a = 0;
        target->Line(s.offsetStart, s.offsetEnd);
        const bool join = (n.bulge > 0 && ((x > 0 && a >= 0) || (x < 0 && a <= 0))) ||
                          (n.bulge < 0 && ((x > 0 && a <= 0) || (x < 0 && a >= 0)));
        if (join) {
            const float t = Turn(s.offsetEnd, n.TravelStart(n.offsetArc), j);
            // A join is made only when the turn leads away from the line's side, so the sign of x
            // alone gives the sense of rotation.
            JoinArc(target, j, r, s.offsetEnd, x < 0 ? -t : t);
        }
        return;
    }
    if (s.IsArc() && !n.IsArc()) {
        const float a = Dot(n.direction, Sub(s.arc.centre, j));
        OffsetPiece(target, s);
        // The signs are the reverse of the line-arc case because the arc is now the incoming
        // piece: for a positive bulge, a > 0 is a left turn.
        const bool join = (s.bulge > 0 && ((x > 0 && a <= 0) || (x < 0 && a >= 0))) ||
                          (s.bulge < 0 && ((x > 0 && a >= 0) || (x < 0 && a <= 0)));
        if (join) {
            const PointF q = s.TravelEnd(s.offsetArc);
            const float t = Turn(q, n.offsetStart, j);
            JoinArc(target, j, r, q, x < 0 ? -t : t);
        }
        return;
    }
    // With equal bulge signs this has the sign of the turn between the two tangents. With opposite
    // signs one tangent is reversed and so is the meaning of a, hence the choice between outer and
    // inner.
    const float a = Cross(Sub(s.arc.centre, j), Sub(n.arc.centre, j));
    OffsetPiece(target, s);
    const bool sp = s.bulge > 0;
    const bool np = n.bulge > 0;
    const bool outer = (x > 0 && a <= 0) || (x < 0 && a >= 0); // the case of equal bulge signs
    const bool inner = (x > 0 && a >= 0) || (x < 0 && a <= 0);
    const bool join = sp == np ? outer : inner;
    if (join) {
        const PointF q1 = s.TravelEnd(s.offsetArc);
        const PointF q2 = n.TravelStart(n.offsetArc);
        const float t = Turn(q1, q2, j);
        JoinArc(target, j, r, q1, x >= 0 ? t : -t);
    }
}

void BarLine::DrawStartHook(Target* target, const Segment& s) const {
    // The constructor stored the magnitude in 64 bits, so the mask sees no sign bits, even for the
    // smallest int.
    const std::int64_t kind = startHook_ & 0xFF;
    if (kind == 0) return;
    const float x = Offset();
    const float r = std::fabs(x);
    const float legLength = LegLength(startHook_);
    const float sigma = static_cast<float>(side_);
    if (!s.IsArc()) {
        const float rho = kind > 4 ? 0 : kPi - Phi(kind);
        // d points from the bend to the free end of the leg. For a bar heading east with side 1
        // and kind 2, d is (0, -1) and b lies x to the west of the start; the arc then runs
        // clockwise from b up to offsetStart.
        const PointF d = Rotate(s.direction, -rho * sigma);
        const PointF b = Sub(s.start, Scale(Perp(d), x));
        // The leg is drawn from its free end inwards and the bend after it, so the hook leads into
        // the first segment.
        target->Line(Add(b, Scale(d, legLength)), b);
        const float t = Turn(b, s.offsetStart, s.start);
        target->ArcPiece(s.start, r, Angle(Sub(b, s.start)), x < 0 ? -t : t);
        return;
    }
    const PointF q = s.TravelStart(s.offsetArc);
    PointF u = Unit(Sub(s.arc.centre, q));
    // Either way the bend centre lies r from q towards the arc's centre, so the hook curls to the
    // inside of the arc. If the line runs outside the arc, that point is the chain's own end.
    const PointF b = s.offsetArc.radius > s.arc.radius ? s.TravelStart(s.arc) : Add(q, Scale(u, r));
    u = Negate(u);
    const float tau = s.bulge > 0 ? 1.0f : -1.0f;
    const float m = kind > 4 ? 0 : -Phi(kind) * tau;
    // Turns the radius at q back by the hook angle to find p, where leg and bend meet. Since the
    // piece starts at p and subtracts m, it ends at q. For a half circle of radius 50 from (0, 0)
    // to (100, 0), x = -10 and kind 2: q is (-10, 0), p is (0, 10) and the leg starts at (30, 10).
    u = Rotate(u, m);
    const PointF p = Add(b, Scale(u, r));
    PointF w = Perp(u);
    if (s.bulge > 0) w = Negate(w);
    target->Line(Add(p, Scale(w, legLength)), p);
    target->ArcPiece(b, r, Angle(Sub(p, b)), m);
}

void BarLine::DrawEndHook(Target* target, const Segment& s) const {
    const std::int64_t kind = endHook_ & 0xFF;
    if (kind == 0) return;
    const float x = Offset();
    const float r = std::fabs(x);
    const float legLength = LegLength(endHook_);
    const float sigma = static_cast<float>(side_);
    if (!s.IsArc()) {
        const float rho = kind > 4 ? 0 : kPi - Phi(kind);
        // The leg direction starts from the reversed bar, so a kind 4 hook, with rho = 0, runs
        // straight back along it: a bar ending at (100, 0) with x = 14 gets a leg from (100, -14)
        // to (70, -14).
        const PointF d = Rotate(Negate(s.direction), rho * sigma);
        const PointF b = Add(s.end, Scale(Perp(d), x));
        const float t = Turn(s.offsetEnd, b, s.end);
        target->ArcPiece(s.end, r, Angle(Sub(s.offsetEnd, s.end)), x < 0 ? -t : t);
        target->Line(b, Add(b, Scale(d, legLength)));
        return;
    }
    const PointF q = s.TravelEnd(s.offsetArc);
    PointF u = Unit(Sub(s.arc.centre, q));
    const PointF b = s.offsetArc.radius > s.arc.radius ? s.TravelEnd(s.arc) : Add(q, Scale(u, r));
    u = Negate(u);
    // The sign is opposite to the start hook's, as the bend now continues the travel beyond q
    // instead of leading up to it. The order is reversed too: bend first, then the leg outwards.
    const float tau = s.bulge > 0 ? -1.0f : 1.0f;
    const float m = kind > 4 ? 0 : -Phi(kind) * tau;
    u = Rotate(u, m);
    const PointF p = Add(b, Scale(u, r));
    PointF w = Perp(u);
    if (s.bulge < 0) w = Negate(w);
    target->ArcPiece(b, r, Angle(Sub(q, b)), -m);
    target->Line(p, Add(p, Scale(w, legLength)));
}

void BarLine::Draw(Target* target) const {
    if (segments_.empty() || target == nullptr) return;
    FlippedTarget flipped(target);
    Target* out = yFlip_ ? static_cast<Target*>(&flipped) : target;
    // Drawing cuts fillet ends back, so it works on its own copy of the segments.
    std::vector<Segment> segments = segments_;
    const int n = static_cast<int>(segments.size());
    // Parts are announced even when a hook is absent, so segment k always has the number k + 2.
    out->Part(1);
    DrawStartHook(out, segments.front());
    for (int k = 0; k < n; ++k) {
        out->Part(k + 2);
        DrawJoin(out, segments[static_cast<std::size_t>(k)],
                 k + 1 < n ? &segments[static_cast<std::size_t>(k) + 1] : nullptr);
    }
    out->Part(n + 2);
    // The last segment's offsetEnd is still uncut here, because a join changes only the ends that
    // meet at an inner vertex.
    DrawEndHook(out, segments.back());
}

void BarLine::DrawToPath(Gdiplus::GraphicsPath* path) const {
    if (path == nullptr) return;
    PathTarget target(path);
    Draw(&target);
}

void BarLine::DrawToMonitor(ShapeControl::Monitor* monitor) const {
    if (monitor == nullptr) return;
    MonitorTarget target(monitor);
    Draw(&target);
}

void BarLine::DrawToWorld(sys::WorldDraw* world) const {
    // The check for segments comes before the target is built, so an empty chain makes no call on
    // the sink.
    if (world == nullptr || segments_.empty()) return;
    WorldTarget target(world);
    Draw(&target);
}

void DrawBarLine(const float* xyBulge, int count, int startHook, int endHook, float gap, float width,
                 sys::WorldDraw* world) {
    // xyBulge must hold 3 * count floats. The count is checked before the cast below, where a
    // negative one would become a huge size.
    if (xyBulge == nullptr || count < 1 || world == nullptr) return;
    std::vector<BulgeVertex> vertices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        vertices[static_cast<std::size_t>(i)] = {xyBulge[3 * i], xyBulge[3 * i + 1], xyBulge[3 * i + 2]};
    const BarLine line(vertices.data(), count, startHook, endHook, gap, width / 2, false);
    line.DrawToWorld(world);
}

} // namespace ui
