// A raft bar group's geometry, computed on demand from its owner's bar lines: any bar's
// polyline with its legs, the group's end lengths, the bar that stands for it in plan, its
// grip, its 3D bars with joint marks and the middle bar's pieces between joints; and the
// placement jig's rectangle.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace nostrel {

namespace {

using BarLine = ZrdAddRebar::BarLine;
using ChildRebar = ZrdAddRebar::ChildRebar;

constexpr double kZrdAddRebarGroupGeometryNoLength = 1.4901161193847656e-08; // 2^-26

// Drops the fraction towards zero. Values of 2e9 and more, and NaN, give 0, because casting a
// double that doesn't fit an int is undefined.
int ZrdAddRebarGroupGeometryTruncate(double v) {
    return std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
}

// The first bar's (low half) or the last bar's (high half) value of a per-end word.
int ZrdAddRebarGroupGeometryHalf(std::int32_t word, bool last) {
    // Each half is a signed 16-bit number, so a per-end extension lies between -32768 and 32767:
    // 0xFFCE0064 holds 100 for the first bar and -50 for the last.
    const auto u = static_cast<std::uint32_t>(word);
    return static_cast<std::int16_t>(last ? (u >> 16) : (u & 0xFFFF));
}

// The extension of bar i: the word itself, or with a per-end word the value between the first
// and the last bar. A range of one bar has no in-between: its value is the first bar's.
double ExtensionAt(std::int32_t word, bool perEnd, int i, int first, int last) {
    if (!perEnd) return word;
    const double a = ZrdAddRebarGroupGeometryHalf(word, false), b = ZrdAddRebarGroupGeometryHalf(word, true);
    if (last == first) return a;
    // Linear between the two ends: with 100 at bar 2 and 400 at bar 5, bar 3 gets 100 + 1 * 300 /
    // 3 = 200.
    return a + (i - first) * (b - a) / (last - first);
}

// The end frame: x along the bars; in 3D legs bend up or down, in plan (and for a vertical
// spread) within the plan.
sys::Matrix44 EndFrame(const sys::Point3d& d, const sys::Point3d& origin, bool vertical) {
    // The vertical argument is about the legs, not the spread: true makes y point up, so legs rise
    // out of the plan. The matrix takes the axes as its columns, with the origin as the fourth.
    const sys::Point3d side(-d.y, d.x, 0);
    const sys::Point3d up(0, 0, 1);
    const sys::Point3d y = vertical ? up : side;
    const sys::Point3d z = vertical ? side : up;
    return sys::Matrix44(d.x, y.x, z.x, origin.x, d.y, y.y, z.y, origin.y, d.z, y.z, z.z, origin.z);
}

// Where the line through a along d meets the line through p and q; the foot of p when they
// are parallel.
sys::Point2d Meet(const sys::Point2d& a, const sys::Point2d& d, const sys::Point2d& p,
                  const sys::Point2d& q) {
    // d must have unit length, since the parallel case projects p by a plain dot product. If p and
    // q coincide, e is zero, the cross product is zero too and the foot of p is returned.
    const sys::Point2d e = q - p;
    // Lines this close to parallel meet, if at all, far beyond the outline.
    if (std::fabs(d.x * e.y - d.y * e.x) < 1e-12) return a + d * (p - a).Dot(d);
    sys::Point3d m;
    sys::Line3d(sys::Point3d(a.x, a.y, 0), sys::Point3d(d.x, d.y, 0))
        .IntersectLine(sys::Line3d(sys::Point3d(p.x, p.y, 0), sys::Point3d(e.x, e.y, 0)), &m);
    return {m.x, m.y};
}

// A zero vector comes back unchanged instead of being divided by zero.
sys::Point3d Unit(const sys::Point3d& v) {
    const double l = v.Length();
    return l > 0 ? v * (1.0 / l) : v;
}

void ZrdAddRebarGroupGeometrySetColour(sys::WorldDraw* draw, int r, int g, int b) {
    draw->SetColor(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
}

} // namespace

// Odd-bar groups read the second spec, others the first; without an owner the diameter is 0.
int ChildRebar::BarDiameter() const {
    if (owner == nullptr) return 0;
    return ((flags & kOddBars) ? owner->spec.SecondSpec() : owner->spec.Spec()).DiameterInt();
}

// Fills e + f + 2 points: start legs from the tip inwards, the two ends of the straight part at e
// and e + 1, then the end legs outwards. Callers index by this layout, so the size holds even
// without an owner, with the points left at the origin.
void ChildRebar::BarPolyline(std::vector<sys::Point3d>* out, int i, const BarLine& line, bool in3d) const {
    const int e = startLegs.SegmentCount();
    const int f = endLegs.SegmentCount();
    out->assign(static_cast<std::size_t>(e + f + 2), sys::Point3d());
    if (owner == nullptr) return;
    const sys::Point3d D = owner->barDir;
    const sys::Point3d N = owner->spreadDir;
    if (owner->RebarKind() == ZrdAddRebar::kUBars && in3d) {
        // The legs of a U bar stand at right angles to both the bar and the spread. This branch
        // sets one leg point per end, from the first segment, and applies neither the extensions
        // nor the plane.
        const sys::Point3d s = Unit(N.Cross(D));
        (*out)[static_cast<std::size_t>(e)] = line.start;
        (*out)[static_cast<std::size_t>(e + 1)] = line.end;
        if (e > 0) (*out)[0] = line.start + s * static_cast<double>(startLegs.segments[0].length);
        if (f > 0)
            (*out)[static_cast<std::size_t>(e + 2)] =
                line.end + s * static_cast<double>(endLegs.segments[0].length);
        return;
    }
    int first = 0, last = 0;
    BarRange(&first, &last);
    // Extensions run outwards at both ends, so a negative value shortens the bar.
    const double s = ExtensionAt(startExt, (flags & kStartPerEnd) != 0, i, first, last);
    const double t = ExtensionAt(endExt, (flags & kEndPerEnd) != 0, i, first, last);
    sys::Point3d start = line.start - D * s;
    sys::Point3d end = line.end + D * t;
    // Solves normal . p + d = 0 for z, keeping x and y: a normal of (0, 0, 1) with d = -500 puts
    // the ends at z = 500. A vertical plane has no single z for a point and is skipped to avoid
    // dividing by zero. The legs are built afterwards, so they start from the moved ends.
    if ((flags & kOnPlane) && std::fabs(plane.normal.z) > 1e-12) {
        start.z = (-plane.d - plane.normal.x * start.x - plane.normal.y * start.y) / plane.normal.z;
        end.z = (-plane.d - plane.normal.x * end.x - plane.normal.y * end.y) / plane.normal.z;
    }
    const bool planFrame = !in3d || owner->IsVerticalSpread();
    // j is the bar's place within its group, where i counts over the whole spread. Bar 4 of an
    // even group, bar 5 of an odd group and bar 5 of a range that begins at 3 all have place 2.
    int j = i;
    if (flags & kEvenBars)
        j = i / 2;
    else if (flags & kOddBars)
        j = (i - 1) / 2;
    else if (first != 0 && i != 0)
        j = i - first;
    const int m = GroupBarCount();
    std::vector<sys::Point3d> legs;
    // The copy loops below read e and then f points, so BuildPoints has to deliver one point per
    // segment.
    startLegs.BuildPoints(legs, true, EndFrame(D, start, !planFrame), j, m);
    for (int k = 0; k < e; ++k)
        (*out)[static_cast<std::size_t>(k)] = legs[static_cast<std::size_t>(k)];
    // The vector is reused, and the loop below expects the first end leg point at index 0.
    legs.clear();
    endLegs.BuildPoints(legs, false, EndFrame(D, end, !planFrame), j, m);
    for (int k = 0; k < f; ++k)
        (*out)[static_cast<std::size_t>(e + 2 + k)] = legs[static_cast<std::size_t>(k)];
    (*out)[static_cast<std::size_t>(e)] = start;
    (*out)[static_cast<std::size_t>(e + 1)] = end;
}

// Gives the first bar's straight length in p and the last bar's in q, extensions included and legs
// left out. Callers that already hold the bar lines pass them in; with null they are computed
// here. Both results are 0 if there is no owner or no line.
void ChildRebar::EndLengths(int* p, int* q, const std::vector<BarLine>* given) const {
    *p = *q = 0;
    if (owner == nullptr) return;
    std::vector<BarLine> own;
    if (given == nullptr) {
        owner->BarLines(&own, false);
        given = &own;
    }
    const std::vector<BarLine>& lines = *given;
    if (lines.empty()) return;
    auto length = [&](int k) {
        return ZrdAddRebarGroupGeometryTruncate(
            (lines[static_cast<std::size_t>(k)].end - lines[static_cast<std::size_t>(k)].start).Length());
    };
    // U bars report the plain length of the first line for both ends, without extensions.
    if (owner->RebarKind() == ZrdAddRebar::kUBars) {
        *p = *q = length(0);
        return;
    }
    int first = 0, last = 0;
    BarRange(&first, &last);
    const int top = static_cast<int>(lines.size()) - 1;
    // The group's range can reach past the lines that exist, so it is clamped before it serves as
    // an index.
    first = std::clamp(first, 0, top);
    last = std::clamp(last, 0, top);
    const bool ps = (flags & kStartPerEnd) != 0, pe = (flags & kEndPerEnd) != 0;
    *p = length(first) + (ps ? ZrdAddRebarGroupGeometryHalf(startExt, false) : startExt) + (pe ? ZrdAddRebarGroupGeometryHalf(endExt, false) : endExt);
    *q = length(last) + (ps ? ZrdAddRebarGroupGeometryHalf(startExt, true) : startExt) + (pe ? ZrdAddRebarGroupGeometryHalf(endExt, true) : endExt);
    // Differences under 6 count as equal and the longer length wins: 3000 and 3004 both become
    // 3004, so RangeText writes one number.
    if (std::abs(*q - *p) < 6) *p = *q = std::max(*p, *q);
}

// Builds the one polyline that stands for the group in plan, in the layout of BarPolyline, and
// returns its point count. DrawPlan, AddGrip and MoveGrip all start from it, which keeps drawing
// and grip in step. Without an owner or lines the count is still e + f + 2 and the points are at
// the origin.
int ChildRebar::RepresentativeBar(int e, int f, std::vector<sys::Point3d>* out,
                                  const std::vector<BarLine>& lines) const {
    const int n = e + f + 2;
    out->assign(static_cast<std::size_t>(n), sys::Point3d());
    if (owner == nullptr || lines.empty()) return n;
    const sys::Point3d D = owner->barDir;
    const sys::Point3d N = owner->spreadDir;
    const int kind = owner->RebarKind();
    const int top = static_cast<int>(lines.size()) - 1;
    auto flat = [](sys::Point3d p) {
        p.z = 0;
        return p;
    };
    auto at = [&](std::size_t k) -> sys::Point3d& { return (*out)[k]; };
    if (kind == ZrdAddRebar::kRadialBars) {
        // For radial bars rangeFirst is a bar count, as BarCount and BarLines read it, so half of
        // it picks the middle bar; the minimum keeps that index inside the list.
        const BarLine& line = lines[static_cast<std::size_t>(std::min<int>(rangeFirst / 2, top))];
        at(e) = flat(line.start);
        at(e + 1) = flat(line.end);
        if (e > 0) at(0) = at(1) + N * static_cast<double>(startLegs.segments[0].length);
        // The end leg goes against the spread direction and the start leg along it, so the two
        // point to opposite sides.
        if (f > 0) at(e + f + 1) = at(e + 1) - N * static_cast<double>(endLegs.segments[0].length);
        return n;
    }
    if (kind == ZrdAddRebar::kUBars) {
        const BarLine& line = lines[lines.size() / 2];
        const sys::Point3d s = Unit(N.Cross(D));
        at(e) = flat(line.start);
        // In plan a U bar runs along the spread direction over the owner's firstLength, not along
        // its line to line.end.
        at(e + 1) = at(e) + N * static_cast<double>(owner->firstLength);
        if (f > 0) at(e + 2) = at(e + 1) + s * static_cast<double>(endLegs.segments[0].length);
        if (e > 0) at(0) = at(1) + s * static_cast<double>(startLegs.segments[0].length);
        return n;
    }
    const int t = GroupBarCount();
    int first = 0, last = 0;
    BarRange(&first, &last);
    if (last < 0) last = 0;
    first = std::clamp(first, 0, top);
    last = std::clamp(last, 0, top);
    if (t == 1 || kind == ZrdAddRebar::kSideBars) {
        BarPolyline(out, first, lines[static_cast<std::size_t>(first)], false);
        return n;
    }
    const BarLine& a = lines[static_cast<std::size_t>(first)];
    const BarLine& b = lines[static_cast<std::size_t>(last)];
    sys::Point3d start, end;
    // With a nearly vertical spread the bars lie over each other in plan and there is no distance
    // across, so the first bar's line is used as it is.
    if (N.z > 0.9997) {
        start = flat(a.start);
        end = flat(a.end);
    } else {
        const sys::Point2d d = sys::PlanPoint(D).Normalized();
        const sys::Point2d w = d.Perpendicular();
        const double across = sys::PlanPoint(b.start - a.start).Dot(w);
        const sys::Point2d A = sys::PlanPoint(a.start) + w * (across * acrossPos / 100.0);
        const bool ps = (flags & kStartPerEnd) != 0, pe = (flags & kEndPerEnd) != 0;
        const sys::Point2d s1 = sys::PlanPoint(a.start) - d * ExtensionAt(startExt, ps, first, first, last);
        const sys::Point2d s2 = sys::PlanPoint(b.start) - d * ExtensionAt(startExt, ps, last, first, last);
        const sys::Point2d e1 = sys::PlanPoint(a.end) + d * ExtensionAt(endExt, pe, first, first, last);
        const sys::Point2d e2 = sys::PlanPoint(b.end) + d * ExtensionAt(endExt, pe, last, first, last);
        const sys::Point2d ps2 = Meet(A, d, s1, s2), pe2 = Meet(A, d, e1, e2);
        start = sys::Point3d(ps2.x, ps2.y, 0);
        end = sys::Point3d(pe2.x, pe2.y, 0);
    }
    // The legs take the shape of the middle bar, whatever acrossPos is: a range of 0 to 9 uses
    // place 4.
    const int j = static_cast<int>((last - first) * 0.5);
    std::vector<sys::Point3d> legs;
    // The false argument lays the legs flat in the plan, where legs that rise would shrink to a
    // point.
    startLegs.BuildPoints(legs, true, EndFrame(D, start, false), j, t);
    for (int k = 0; k < e; ++k)
        at(static_cast<std::size_t>(k)) = flat(legs[static_cast<std::size_t>(k)]);
    legs.clear();
    endLegs.BuildPoints(legs, false, EndFrame(D, end, false), j, t);
    for (int k = 0; k < f; ++k)
        at(static_cast<std::size_t>(e + 2 + k)) = flat(legs[static_cast<std::size_t>(k)]);
    at(e) = start;
    at(e + 1) = end;
    return n;
}

void ChildRebar::AddGrip(sys::GripArray* grips, int index, const std::vector<BarLine>& lines) const {
    if (grips == nullptr || owner == nullptr) return;
    const int e = startLegs.SegmentCount(), f = endLegs.SegmentCount();
    std::vector<sys::Point3d> v;
    RepresentativeBar(e, f, &v, lines);
    const sys::Point3d D = owner->barDir;
    const double a = (v[static_cast<std::size_t>(e + 1)] - v[static_cast<std::size_t>(e)]).Dot(D);
    // alongPos is a percentage measured from the start of the straight part.
    sys::Point3d grip = v[static_cast<std::size_t>(e)] + D * (a * alongPos / 100.0);
    grip.z = 0;
    // The grip number is the group index plus one, shifted up by eight bits: group 0 gets 256 and
    // group 1 gets 512, which leaves the numbers below 256 unused by groups.
    grips->AddGrip(grip, (index + 1) * 256);
}

// The inverse of AddGrip: turns the dragged point into alongPos and acrossPos. Both are kept as
// whole percentages, so the grip can settle slightly short of the cursor.
void ChildRebar::MoveGrip(const sys::Point2d& to, const std::vector<BarLine>& lines) {
    if (owner == nullptr || lines.empty()) return;
    const int e = startLegs.SegmentCount(), f = endLegs.SegmentCount();
    std::vector<sys::Point3d> v;
    RepresentativeBar(e, f, &v, lines);
    const sys::Point2d d = sys::PlanPoint(owner->barDir);
    const double span =
        sys::PlanPoint(v[static_cast<std::size_t>(e + 1)] - v[static_cast<std::size_t>(e)]).Dot(d);
    // A bar with no length in plan can't be divided by, and alongPos then keeps its value.
    if (std::fabs(span) > kZrdAddRebarGroupGeometryNoLength) {
        const double u =
            std::clamp((to - sys::PlanPoint(v[static_cast<std::size_t>(e)])).Dot(d) / span, 0.0, 1.0);
        // The clamp above keeps u within 0 and 1, so the byte holds 0 to 100: a drag to 1000 on a
        // span of 4000 stores 25.
        alongPos = static_cast<std::uint8_t>(u * 100);
    }
    // Only groups of three or more bars can be moved across the spread; smaller ones keep their
    // acrossPos.
    if (GroupBarCount() > 2) {
        int first = 0, last = 0;
        BarRange(&first, &last);
        const int top = static_cast<int>(lines.size()) - 1;
        first = std::clamp(first, 0, top);
        last = std::clamp(last, 0, top);
        const sys::Point2d w = d.Perpendicular();
        // The distance is signed, and so is the drag measured against it, so the ratio is right on
        // either side: across -2000 and a drag to -500 give 25.
        const double across = sys::PlanPoint(lines[static_cast<std::size_t>(last)].start -
                                             lines[static_cast<std::size_t>(first)].start)
                                  .Dot(w);
        if (std::fabs(across) > kZrdAddRebarGroupGeometryNoLength) {
            const double p =
                (to - sys::PlanPoint(lines[static_cast<std::size_t>(first)].start)).Dot(w) / across * 100;
            // A drag beyond the last bar stops at it: the byte holds no more than 100 there.
            acrossPos = static_cast<std::uint8_t>(std::clamp(p, 1.0, 100.0));
        }
    }
}

// Cuts the straight part of the group's middle bar at its joints, giving one more piece than there
// are joints, each with two points. The legs are left out.
void ChildRebar::BarPieces(std::vector<std::vector<sys::Point3d>>* out,
                           const std::vector<BarLine>& lines) const {
    out->clear();
    if (owner == nullptr || lines.empty()) return;
    int first = 0, last = 0;
    BarRange(&first, &last);
    const int top = static_cast<int>(lines.size()) - 1;
    const int j = std::clamp(first + static_cast<int>((last - first) * 0.5), 0, top);
    std::vector<sys::Point3d> v;
    BarPolyline(&v, j, lines[static_cast<std::size_t>(j)], true);
    const int e = startLegs.SegmentCount();
    sys::Point3d s = v[static_cast<std::size_t>(e)];
    const sys::Point3d end = v[static_cast<std::size_t>(e + 1)];
    const sys::Point3d d = Unit(end - s);
    for (std::size_t k = 0; k < joints.size(); ++k) {
        // The position is the gap between joints, so the half lengths of this joint and the
        // previous one are added to reach this joint's centre.
        double step = joints[k].position + joints[k].HalfLengthUp();
        if (k > 0) step += joints[k - 1].HalfLengthUp();
        const sys::Point3d next = s + d * step;
        out->push_back({s, next});
        s = next;
    }
    out->push_back({s, end});
}

// True as soon as one piece of the middle bar is found in the selected partition. U bars are
// looked up by the end point of each piece, other kinds by its edge. Without pieces the answer is
// false.
bool ChildRebar::HitTest(const sys::PartitionObj& partitions, const std::vector<BarLine>& lines) const {
    std::vector<std::vector<sys::Point3d>> pieces;
    BarPieces(&pieces, lines);
    const std::int32_t wanted = partitions.Selected();
    const bool uBars = owner != nullptr && owner->RebarKind() == ZrdAddRebar::kUBars;
    for (const std::vector<sys::Point3d>& piece : pieces) {
        for (std::size_t k = 1; k < piece.size(); ++k) {
            std::int32_t found = 0;
            if (uBars) {
                const sys::Point2d p = sys::PlanPoint(piece[1]);
                found = partitions.IndexOfPoint(&p);
            } else {
                const sys::PolyVertex vertex(sys::PlanPoint(piece[k - 1]));
                const sys::Point2d next = sys::PlanPoint(piece[k]);
                found = partitions.IndexOfEdge(&vertex, &next);
            }
            if (found == wanted) return true;
        }
    }
    return false;
}

void ChildRebar::Draw3d(sys::WorldDraw* draw, int i, const BarLine& line, unsigned option) const {
    if (draw == nullptr || owner == nullptr) return;
    // A bar that isn't the group's is passed over here, so a caller can offer every bar to every
    // group. The explicit range includes both of its ends.
    if ((flags & kExplicitRange) && (i < rangeFirst || i > rangeLast)) return;
    if ((flags & kEvenBars) && i % 2 != 0) return;
    if ((flags & kOddBars) && i % 2 == 0) return;
    std::vector<sys::Point3d> v;
    BarPolyline(&v, i, line, true);
    const int e = startLegs.SegmentCount(), f = endLegs.SegmentCount();
    // Either of the two low option bits replaces the layer colour with red.
    if ((option & 3) != 0) {
        ZrdAddRebarGroupGeometrySetColour(draw, 0xFF, 0, 0);
    } else {
        const std::uint32_t c = owner->LayerColour();
        ZrdAddRebarGroupGeometrySetColour(draw, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    draw->DrawTube(8.0, 4.0, v.data(), static_cast<int>(v.size()), 10, false);
    ZrdAddRebarGroupGeometrySetColour(draw, 255, 0, 255);
    const std::size_t n = v.size();
    if (startLegs.IsMechanical()) startLegs.DrawMechanical3d(draw, Unit(v[0] - v[1]), v[0]);
    // v has e + f + 2 points, so v[e + f] is the one before the last and the direction points out
    // of the bar.
    if (endLegs.IsMechanical())
        endLegs.DrawMechanical3d(draw, Unit(v[n - 1] - v[static_cast<std::size_t>(e + f)]), v[n - 1]);
    if (joints.empty()) return;
    const sys::Point3d D = owner->barDir;
    // Joints are staggered: in a group holding both even and odd bars, odd bars measure theirs
    // from the far end. An even-only or odd-only group measures from the start for all its bars.
    const bool fromStart = (flags & (kEvenBars | kOddBars)) != 0 || i % 2 == 0;
    const sys::Point3d p = fromStart ? v[static_cast<std::size_t>(e)] : v[static_cast<std::size_t>(e + 1)];
    const double dir = fromStart ? 1.0 : -1.0;
    // The least half length of a mark, so that a short joint still shows.
    const int least = fromStart ? 25 : 50;
    double S = 0;
    for (std::size_t k = 0; k < joints.size(); ++k) {
        S += joints[k].position;
        S += k == 0 ? joints[k].length / 2 : joints[k].length / 2 - joints[k - 1].length / 2;
        const int h = std::max(joints[k].length / 2, least);
        if (fromStart && (joints[k].kind & RaftJoint::kFlag))
            ZrdAddRebarGroupGeometrySetColour(draw, 255, 128, 64);
        else
            ZrdAddRebarGroupGeometrySetColour(draw, 255, 0, 255);
        // dir mirrors the distances for bars measured from the end: with S = 3300 and h = 300 the
        // mark covers 3000 to 3600 from whichever end p is.
        const sys::Point3d mark[2] = {p + D * (dir * (S - h)), p + D * (dir * (S + h))};
        draw->DrawTube(12.0, 8.0, mark, 2, 15, false);
    }
}

// The first two picks give one edge; the third pick and the cursor each give a distance at right
// angles to it, and the rectangle lies between those two distances.
void PlacementRectangle(const sys::Point2d picks[3], const sys::Point2d& cursor, sys::Point2d out[4]) {
    sys::Point2d base = picks[0];
    sys::Point2d q = picks[1] - picks[0];
    sys::Point2d r = q.Normalized();
    // Picking the same edge in the opposite order should give the same rectangle, so an edge with
    // a negative component is turned round: picks at (1000, 0) and (0, 0) become base (0, 0) with
    // q = (1000, 0). The small tolerance keeps rounding noise on a level or upright edge from
    // flipping it.
    if (r.y < -3e-7 || r.x < -3e-7) {
        base = picks[1];
        q = -q;
        r = -r;
    }
    const sys::Point2d s = r.Perpendicular();
    const double a = (picks[2] - base).Dot(s);
    const double b = (cursor - base).Dot(s);
    // Sorting the distances keeps the corner order the same when the cursor crosses the base line:
    // 500 and -200 give lo = -200 and hi = 500.
    const double lo = std::min(a, b), hi = std::max(a, b);
    out[0] = base + s * lo;
    out[1] = base + q + s * lo;
    out[2] = base + q + s * hi;
    out[3] = base + s * hi;
}

// Looks up the document on each call, so the value follows the one currently open. Without an
// application or document it is 0, and the initial 0 also stands if Query writes nothing.
float ProjectBendFactor(int degrees) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    if (document == nullptr) return 0.0f;
    float value = 0.0f;
    document->Query(14, &value, degrees);
    return value;
}

} // namespace nostrel
