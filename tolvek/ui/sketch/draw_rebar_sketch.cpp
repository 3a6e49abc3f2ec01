// The rebar sketch drawer: the bar path walk, corners, arcs and hooks.
#include "tolvek/ui/sketch/draw_rebar_sketch.h"

#include <algorithm>
#include <vector>

#include "tolvek/ui/sketch/sketch_annotations.h"

namespace ui {
namespace {

constexpr float kRadius = 5;

Vec2f At(const SketchVertex& v) {
    return {v.x, v.y};
}

void Line(SketchContext::Composite* t, Vec2f a, Vec2f b, int tag) {
    t->PathLine(a.x, a.y, b.x, b.y, tag);
}

// The tangent of the arc at p in the direction of travel.
Vec2f Tangent(const SketchArc& arc, Vec2f p, float bulge) {
    // The radius vector turned a quarter, (x, y) to (-y, x), is the direction of a positive sweep:
    // at (5, 0) on a circle round the origin it gives (0, 1).
    Vec2f t{arc.cy - p.y, p.x - arc.cx};
    t.Normalize();
    return bulge < 0 ? -t : t;
}

} // namespace

// Expects a and b as unit vectors into and out of the corner k. Draws the incoming leg from the
// pen and then the rounding, and leaves the pen where the outgoing leg starts; drawing that leg is
// left to the caller's next step.
void DrawCornerFillet(Vec2f a, Vec2f b, Vec2f* pen, Vec2f k, float la, float lb,
                      SketchContext::Composite* target, int tag) {
    const float c = a.Cross(b);
    const float dot = a.Dot(b);
    auto sharp = [&] {
        Line(target, *pen, k, tag);
        *pen = k;
    };
    // Legs within about 10 degrees of straight on or straight back keep a sharp corner. The test
    // on c also protects the division below from zero.
    if (std::fabs(c) < 1e-8f || std::fabs(dot) > 0.9848f) return sharp();
    // m leads from the corner to the arc's centre; ta and tb are the distances from the corner to
    // the tangent points. For a = (1, 0) and b = (0, 1), m is (-5, 5) and both distances are 5.
    const Vec2f m = (b - a) * (kRadius / std::fabs(c));
    const float ta = -a.Dot(m);
    const float tb = b.Dot(m);
    // A rounding has to use less than half of each leg, so the roundings at a leg's two ends
    // cannot overlap. A right-angled corner needs legs longer than 10.
    if (ta >= la / 2 || tb >= lb / 2) return sharp();
    const Vec2f s = k - a * ta;
    Line(target, *pen, s, tag);
    *pen = k + b * tb;
    const Vec2f centre = k + m;
    float sweep = std::acos(std::clamp(dot, -1.0f, 1.0f));
    if (c < 0) sweep = -sweep;
    target->PathArc(centre.x, centre.y, kRadius, (s - centre).Angle(), sweep, kTagFillet);
}

bool DrawArcRun(const SketchVertex& first, const SketchVertex& last, float bulge, bool isFirst, bool isLast,
                SketchContext::Composite* target, SketchArc* out, int tag) {
    // With a null target the call only tests whether the points give an arc and fills out.
    // DrawRebarSketch does this before it finishes the straight leg ahead of the arc.
    if (!ArcFromBulge(At(first), At(last), bulge, out)) return false;
    if (target == nullptr) return true;
    // The start hook belongs to no piece's end vertex: like the hook of a straight first run it
    // carries 0, which pickers take as nothing to edit.
    if (isFirst)
        DrawHook(first.EndType(), nullptr, At(first), Tangent(*out, At(first), bulge), 200, first.OtherSide(),
                 true, false, target, 0);
    target->PathArc(out->cx, out->cy, out->radius, out->start, out->sweep, tag);
    if (isLast)
        DrawHook(last.EndType(), nullptr, At(last), Tangent(*out, At(last), bulge), 200, last.OtherSide(),
                 false, false, target, tag);
    return true;
}

// u is the direction of travel at either end. Returns false when type is no hook, so the caller
// can draw a plain line instead. pen is null for arc runs, which have no straight piece to join to
// the hook.
bool DrawHook(int type, Vec2f* pen, Vec2f p, Vec2f u, float length, bool sideBit, bool atStart, bool pullBack,
              SketchContext::Composite* target, int tag) {
    if (target == nullptr) return false;
    const bool hook90 = type == kEndHook90 || type == kEndHook90Short;
    const bool hook135 = type == kEndHook135 || type == kEndHook135Short;
    const bool hook180 = type == kEndHook180;
    if (!hook90 && !hook135 && !hook180) return false;
    const float e = atStart ? 1.0f : -1.0f;
    // w points from the end into the bar. The side bit selects opposite perpendiculars at the two
    // ends: with u = (1, 0) and the bit set, n is (0, 1) at the start and (0, -1) at the end.
    const Vec2f w = u * e;
    const bool f = sideBit == atStart;
    const Vec2f n = f ? Vec2f{-u.y, u.x} : Vec2f{u.y, -u.x};
    const float s = f ? 1.0f : -1.0f;
    const bool isLong = length / 2 > kRadius;
    auto moveP = [&] {
        // Moving p inwards by the radius keeps the hook's outermost point level with the vertex
        // instead of 5 beyond it. At the start the pen follows, so the first leg begins where the
        // hook's arc ends.
        p = p + w * kRadius;
        if (atStart && pen != nullptr) *pen = p;
    };
    auto lineToP = [&] {
        if (!atStart && pen != nullptr) Line(target, *pen, p, tag);
    };
    auto arc = [&](Vec2f c, float start, float sweep) {
        target->PathArc(c.x, c.y, kRadius, start, sweep, tag);
    };

    if (hook90) {
        if (pullBack) moveP();
        const Vec2f a = p - w * kRadius + n * kRadius;
        const Vec2f b = a + n * 12;
        const Vec2f c = p + n * kRadius;
        // Pieces follow the direction of travel, so each starts where the one before ends: leg,
        // arc, tail at the bar's end, but tail, arc at its start.
        if (!atStart) {
            lineToP();
            arc(c, (-n).Angle(), s * kSketchPi / 2);
            Line(target, a, b, tag);
        } else {
            Line(target, b, a, tag);
            arc(c, (a - c).Angle(), s * kSketchPi / 2);
        }
        return true;
    }
    if (hook135) {
        const Vec2f d = w * 0.7071f + n * 0.7071f;
        Vec2f a = p + n * 7.071068f;
        const Vec2f b = a + d * 12.071068f;
        if (isLong) {
            if (pullBack)
                moveP();
            else
                a = a - w * kRadius;
            const Vec2f c = p + n * kRadius;
            // A step of 5 * (sqrt(2) - 1) = 2.0710678 along d puts a on the circle, 135 degrees
            // round from p, where d is the tangent. The tail from there to b is 12.071068 -
            // 2.0710678 = 10 long.
            a = a + d * 2.0710678f;
            const float sweep = s * 3 * kSketchPi / 4;
            if (!atStart) {
                lineToP();
                arc(c, (-n).Angle(), sweep);
                Line(target, a, b, tag);
            } else {
                Line(target, b, a, tag);
                arc(c, (a - c).Angle(), sweep);
            }
        } else if (!atStart) {
            lineToP();
            Line(target, p, a, tag);
            Line(target, a, b, tag);
        } else {
            Line(target, b, a, tag);
            Line(target, a, p, tag);
        }
        return true;
    }
    // 180 degrees
    if (isLong) {
        if (pullBack) moveP();
        const Vec2f a = p + n * 10;
        const Vec2f b = a + w * kRadius;
        const Vec2f c = p + n * kRadius;
        if (!atStart) {
            lineToP();
            arc(c, (-n).Angle(), s * kSketchPi);
            Line(target, a, b, tag);
        } else {
            Line(target, b, a, tag);
            arc(c, n.Angle(), s * kSketchPi);
        }
    } else {
        const Vec2f a = p + n * 10;
        const Vec2f b = a + w * 10;
        if (!atStart) {
            lineToP();
            Line(target, p, a, tag);
            Line(target, a, b, tag);
        } else {
            Line(target, b, a, tag);
            Line(target, a, p, tag);
        }
    }
    return true;
}

} // namespace ui

namespace sys {

using namespace ui;
using ui::SketchContext::Composite;

namespace {

// The inward direction at an end that an arc run starts or ends.
Vec2f ArcInward(const SketchArc& arc, Vec2f p, float bulge, bool atEnd) {
    // Inward is along the travel at the start and against it at the end, hence the opposite
    // quarter turns of the radius vector.
    Vec2f t = atEnd ? Vec2f{p.y - arc.cy, arc.cx - p.x} : Vec2f{arc.cy - p.y, p.x - arc.cx};
    t.Normalize();
    return bulge < 0 ? -t : t;
}

// The direction of travel at the end of a run.
Vec2f EndDirection(const SketchRun& run, const SketchVertex* v) {
    if (run.straight) return run.direction;
    Vec2f t{run.arc.cy - v[run.last].y, v[run.last].x - run.arc.cx};
    t.Normalize();
    return v[run.first].bulge < 0 ? -t : t;
}

} // namespace

void DrawRebarSketch(Composite* target, std::uint32_t colour, float width, SketchFont font, SketchVertex* v,
                     int count, int decimals, int tagByte) {
    if (target == nullptr || v == nullptr || count < 1) return;
    if (count == 1) {
        DrawRingSketch(target, colour, width, font, &v[0], decimals, tagByte);
        return;
    }
    // Vertices beyond the limit are dropped, and the last one kept becomes the bar's end.
    count = std::min(count, kMaxSketchVertices);
    // Goes into the annotation tags only: a tagByte of 2 gives 0x20000. Straight pieces and hooks
    // carry the plain vertex index.
    const int tagBase = (tagByte & 0xFF) << 16;
    target->BeginPath();

    Vec2f pen, before, bend, direction;
    float length = 0;
    int bendIndex = 0;
    int runFirst = 0;
    // 0 is before the first point; 1 has a point in bend but no direction yet; 2 has a leg from
    // before to bend that is still undrawn; -1 follows an arc, with the pen at its end. A leg
    // waits in phase 2 because the rounding at its far end depends on the next point.
    int phase = 0;
    std::vector<SketchRun> runs;
    runs.reserve(static_cast<std::size_t>(count - 1));
    auto straightRun = [&](int first, int last, Vec2f u, float len) {
        SketchRun run;
        run.first = first;
        run.last = last;
        run.straight = true;
        run.direction = u;
        run.length = len;
        runs.push_back(run);
    };
    auto endHookOrLine = [&](int j, Vec2f p, Vec2f u, float len) {
        const SketchVertex& last = v[j];
        if (!DrawHook(last.EndType(), &pen, p, u, len, last.OtherSide(), false, true, target, j)) {
            target->PathLine(pen.x, pen.y, p.x, p.y, j);
            pen = p;
        }
    };
    auto startHook = [&](Vec2f u, float len) {
        DrawHook(v[0].EndType(), &pen, pen, u, len, v[0].OtherSide(), true, true, target, 0);
    };

    for (int j = 0; j < count; ++j) {
        const bool isLast = j == count - 1;
        // Joints inside a straight leg neither bend it nor start a run. The last vertex is handled
        // even if it is a joint, because the path has to end there.
        if (v[j].IsJoint() && !isLast && (phase == 1 || phase == 2)) continue;
        const Vec2f p = At(v[j]);
        if (phase == 2) {
            Vec2f next = p - bend;
            const float nextLength = next.Normalize();
            // The leg is recorded before direction and length are overwritten. For (0, 0), (100,
            // 0), (100, 50) without hooks, the third point records run 0 to 1 with length 100; the
            // fillet then draws to (95, 0) and leaves the pen at (100, 5) for the last leg.
            straightRun(runFirst, bendIndex, direction, length);
            DrawCornerFillet(direction, next, &pen, bend, length, nextLength, target, bendIndex);
            if (isLast) {
                endHookOrLine(j, p, next, nextLength);
                straightRun(bendIndex, j, next, nextLength);
            }
            direction = next;
            length = nextLength;
            before = bend;
            bend = p;
            runFirst = bendIndex;
            bendIndex = j;
        }
        bool straight = true;
        int k = j + 1;
        // The arc spans the joints after j and ends at the next other vertex, or at the last one.
        while (k < count - 1 && v[k].IsJoint())
            ++k;
        SketchArc arc;
        // An arc whose two ends coincide is a plain bend point.
        if (v[j].bulge != 0 && !isLast &&
            DrawArcRun(v[j], v[k], v[j].bulge, false, false, nullptr, &arc, k)) {
            // The leg leading to the arc runs up to its start point without a rounding. In phase 1
            // its direction is not computed yet, and the start hook may still be due.
            if (phase == 1 || phase == 2) {
                if (phase == 1) {
                    direction = p - bend;
                    length = direction.Normalize();
                    if (runFirst == 0) startHook(direction, length);
                }
                target->PathLine(pen.x, pen.y, p.x, p.y, j);
                pen = p;
                straightRun(runFirst, j, direction, length);
            }
            if (DrawArcRun(v[j], v[k], v[j].bulge, j == 0, k == count - 1, target, &arc, k)) {
                SketchRun run;
                run.first = j;
                run.last = k;
                run.straight = false;
                run.arc = arc;
                runs.push_back(run);
                pen = At(v[k]);
                bend = pen;
                bendIndex = k;
                phase = -1;
                straight = false;
                // The loop's increment brings j to k, so the arc's end vertex is also handled as
                // the start of the next run.
                j = k - 1;
            }
        }
        if (!straight) continue;
        if (phase == 0 || phase == -1) {
            if (phase == 0) pen = p;
            bend = p;
            bendIndex = j;
            phase = 1;
            runFirst = j;
        } else if (phase == 1) {
            before = bend;
            bend = p;
            direction = p - before;
            length = direction.Normalize();
            phase = 2;
            // The first leg's direction is known only now. The hook comes before the leg because
            // it can move the pen.
            if (runFirst == 0) startHook(direction, length);
            if (isLast) {
                endHookOrLine(j, p, direction, length);
                straightRun(runFirst, j, direction, length);
            }
            bendIndex = j;
        }
    }
    target->StrokePath(colour, width);

    // Annotations: value texts per run, end marks, angle figures and corner labels.
    for (const SketchRun& run : runs) {
        const int tag = tagBase | kTagValue | run.first;
        if (run.straight)
            DrawStraightRunLabels(target, font, run.direction, run.length, v, run.first, run.last, tag,
                                  decimals);
        else
            DrawArcRunLabels(target, font, run.arc, v, run.first, run.last, tag, decimals);
    }
    if (runs.empty()) return;
    const auto wantsEndMark = [](const SketchVertex& e) { return e.EndType() > 3 || e.HasLabel(); };
    if (wantsEndMark(v[0])) {
        const SketchRun& run = runs.front();
        const Vec2f u =
            run.straight ? run.direction : ArcInward(run.arc, At(v[0]), v[run.first].bulge, false);
        DrawEndMark(target, v[0], u, v[0].EndType(), font, tagBase | kTagText);
    }
    const int lastIndex = count - 1;
    if (wantsEndMark(v[lastIndex])) {
        const SketchRun& run = runs.back();
        const Vec2f u =
            run.straight ? -run.direction : ArcInward(run.arc, At(v[lastIndex]), v[run.first].bulge, true);
        DrawEndMark(target, v[lastIndex], u, v[lastIndex].EndType(), font, tagBase | kTagText | lastIndex);
    }
    // Starts at 1 because a corner lies between a run and the one before it; the bar's two ends
    // were handled above.
    for (std::size_t k = 1; k < runs.size(); ++k) {
        const SketchRun& run = runs[k];
        const SketchRun& previous = runs[k - 1];
        const SketchVertex& corner = v[run.first];
        if (corner.IsJoint()) continue;
        if (run.straight && previous.straight && corner.angle != 0)
            DrawAngleLabel(target, font, previous.direction, run.direction, corner,
                           tagBase | kTagAngle | run.first);
        if (run.straight && corner.HasLabel()) {
            Vec2f n = -run.direction.Perp();
            Vec2f anchor = At(corner);
            // A positive product means the incoming run heads towards n's side. The label is then
            // anchored 20 out on that side and n is reversed.
            if (n.Dot(EndDirection(previous, v)) > 0) {
                anchor = anchor + n * 20;
                n = -n;
            }
            DrawVertexLabel(target, font, corner, anchor, DegreesOf(NormalizeAngle(run.direction.Angle())), n,
                            tagBase | kTagText | run.first);
        }
    }
}

} // namespace sys
