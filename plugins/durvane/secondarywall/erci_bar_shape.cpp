// The shape of a secondary wall's bar: its 3D centre line on a straight wall, with hooks and
// extra legs turned about the axis across the row, and the bent-bar description the rebar list
// sketches (legs with their lengths, hook codes and the codes of the two ends).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/rules/length_rounding.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/secondarywall/erci_bar_items.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace durvane {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
// Hook length in bar diameters: an 8 mm bar gets a leg of 80.
constexpr int kHookLengthFactor = 10;
constexpr std::uint16_t kStartHookBit = 0x80;
// Any other set of bends has no end codes in the rebar list's table.
constexpr int kNoEndCode = 255;

// The legs of one end: the bends, with a hook as the outermost leg.
std::vector<ErCiBend> EndLegs(const std::vector<ErCiBend>& bends, std::uint8_t hook, bool start, std::int32_t h) {
    std::vector<ErCiBend> legs = bends;
    if (hook == 0) return legs;
    // Hook codes 1, 2 and 3 stand for turns of 90, 135 and 180 degrees.
    const std::int32_t turn = (hook + 1) * 45;
    // At the end the walking direction leaves the bar, so the turn is used as it is. At the start
    // it points into the bar, so a 135 degree hook on a bare end is a leg at 45; after a bend it
    // is turned by -135 from that bend's leg.
    if (!start) legs.push_back({turn, h});
    else if (legs.empty()) legs.push_back({180 - turn, h});
    else legs.push_back({-turn, h});
    return legs;
}

// From `from`, each leg turned by its angle from the one before it, about the axis.
std::vector<sys::Point3d> LegPoints(const sys::Point3d& from, const sys::Point3d& along, const sys::Point3d& axis,
                                    const std::vector<ErCiBend>& legs) {
    std::vector<sys::Point3d> out;
    double angle = 0.0;
    sys::Point3d p = from;
    for (const ErCiBend& leg : legs) {
        angle += leg.angle * kDegree;
        // Each leg rotates a fresh copy of the base direction by the summed angle: turns of 90 and
        // 90 put the second leg at 180.
        sys::Point3d turned = along;
        turned.RotateAboutAxis(axis, angle);
        p = p.Add(turned.Multiply(leg.length));
        out.push_back(p);
    }
    return out;
}

// A leg of negative length runs backwards, so for right angles it equals the opposite turn: angle
// 90 with length -100 reads as -90.
int SignedAngle(const ErCiBend& bend) {
    return bend.length > 0 ? bend.angle : -bend.angle;
}

// The code of one end from its bends in stored order; `start` picks the start's column.
int EndCode(const std::vector<ErCiBend>& bends, bool start) {
    if (bends.empty()) return 0;
    if (bends.size() == 1) {
        const int a = SignedAngle(bends[0]);
        // A single bend that is not a right angle shares one code whatever its size.
        return a == 90 ? 1 : a == -90 ? 2 : 3;
    }
    if (bends.size() != 2) return kNoEndCode;
    // The first bend is the one next to the main leg. The same pair of turns has different codes
    // at the two ends: 90 and 90 is 7 at the start and 11 at the end.
    const int a = SignedAngle(bends[0]), b = SignedAngle(bends[1]);
    if (a == 90 && b == 90) return start ? 7 : 11;
    if (a == -90 && b == 90) return start ? 12 : 8;
    if (a == 90 && b == -90) return start ? 11 : 7;
    if (a == -90 && b == -90) return start ? 8 : 12;
    return kNoEndCode;
}

// The offsets of the present layers from the axis, near, far, middle, to whole mm.
std::vector<double> LayerOffsets(std::uint8_t layers, double width) {
    const QiangSetting& settings = ModuleWallSettings();
    const double half = width * 0.5;
    // The order matches the layer bits 1, 2 and 4. Truncation goes towards zero, so with covers of
    // 15 a width of 205 gives 87 and -87 from 87.5 on both sides.
    const double offsets[3] = {half - settings.InnerCover(), -half + settings.OuterCover(), 0.0};
    std::vector<double> out;
    for (int layer = 0; layer < 3; ++layer)
        if ((layers & (1 << layer)) != 0) out.push_back(std::trunc(offsets[layer]));
    return out;
}

sys::Point3d Turned(const sys::Point3d& v, const sys::Point3d& axis, double angle) {
    sys::Point3d out = v;
    out.RotateAboutAxis(axis, angle);
    return out;
}

} // namespace

bool ErCiXYJ::ArcPolylines(sys::Point3d& axis, std::vector<std::vector<sys::Point3d>>& lines) const {
    axis = sys::Point3d();
    lines.clear();
    sys::Arc2d arc;
    // A radius of zero or less is refused because the angles below divide by it.
    if (owner == nullptr || !owner->FirstArc(arc) || arc.radius <= 0) return false;
    const bool positive = owner->path[0].vertex.bulge > 0;
    sys::Point2d a, b;
    EndPoints(a, b);
    const double r = arc.radius;
    // The end points' x values are lengths along the axis and become angles here, counted up from
    // the start angle for a positive bulge and down from the end angle otherwise.
    const double at = positive ? arc.startAngle + a.x / r : arc.endAngle - a.x / r;
    const double bt = positive ? arc.startAngle + b.x / r : arc.endAngle - b.x / r;
    const double q = positive ? 0.25 : -0.25;
    // A bulge is the tangent of a quarter of the included angle: a bar spanning 1 radian gives
    // about 0.255, negative when the wall's arc runs the other way.
    const float bulge = static_cast<float>(std::tan((b.x - a.x) * q / r));
    const sys::Point2d ra(std::cos(at), std::sin(at)), rb(std::cos(bt), std::sin(bt));
    const sys::Point2d pa = arc.center.Add(ra.Multiply(r)), pb = arc.center.Add(rb.Multiply(r));
    const sys::Point3d t = sys::Point3d(pb.x, pb.y, b.y).Subtract(sys::Point3d(pa.x, pa.y, a.y)).Normalized();
    axis = t.Cross(sys::Point3d(ra.x, ra.y, 0)).Normalized();
    const double quarter = (owner->path[0].vertex.bulge > 0.001 ? 1.0 : -1.0) * kDegree * 90.0;
    // Each end gets its own base direction from its own radius, because the directions at the two
    // ends of an arc differ unless both stand at the same angle.
    const sys::Point3d fa = Turned(sys::Point3d(ra.x, ra.y, 0), axis, quarter);
    const sys::Point3d fb = Turned(sys::Point3d(rb.x, rb.y, 0), axis, quarter);
    const std::int32_t h = kHookLengthFactor * spacing.Spec().DiameterInt();
    const std::vector<ErCiBend> startLegs = EndLegs(startBends, startHook, true, h);
    const std::vector<ErCiBend> endLegs = EndLegs(endBends, endHook, false, h);
    for (const double o : LayerOffsets(layers, owner->width)) {
        // A positive offset moves towards the centre, which puts the near layer on the smaller
        // radius, in line with FaceLength.
        const sys::Point2d p1 = arc.center.Add(ra.Multiply(r - o)), p2 = arc.center.Add(rb.Multiply(r - o));
        const sys::Point3d f1(p1.x, p1.y, a.y), f2(p2.x, p2.y, b.y);
        std::vector<sys::Point3d> line = LegPoints(f1, fa, axis, startLegs);
        // The start legs were built outwards from the main leg; reversed, the line runs from the
        // outermost tip inwards.
        std::reverse(line.begin(), line.end());
        sys::PolyVertex from(p1);
        // One bulge serves all layers, since the arcs share a centre and an included angle and
        // differ only in radius.
        from.bulge = bulge;
        std::vector<sys::Point2d> plan;
        // The fallback to a straight piece also guarantees two points, so the division below never
        // has a zero divisor.
        if (!TessellateBulgeEdge2d(from, p2, plan) || plan.size() < 2) plan = {p1, p2};
        for (std::size_t i = 0; i < plan.size(); ++i) {
            // The height is spread evenly over the points, so a sloping bar climbs steadily along
            // the arc.
            const double z = a.y + (b.y - a.y) * static_cast<double>(i) / static_cast<double>(plan.size() - 1);
            line.emplace_back(plan[i].x, plan[i].y, z);
        }
        for (const sys::Point3d& p : LegPoints(f2, fb, axis, endLegs)) line.push_back(p);
        lines.push_back(std::move(line));
    }
    return true;
}

void ErCiXYJ::ArcPlanPositions(std::vector<std::vector<sys::Point2d>>& out) const {
    out.clear();
    sys::Arc2d arc;
    const int s = spacing.Spacing();
    if (owner == nullptr || !owner->FirstArc(arc) || s <= 0) return;
    const bool positive = owner->path[0].vertex.bulge > 0;
    // Turns across offsets into lengths along the wall. For an upright direction (0, 1) the factor
    // is -1, so a range of 0 to -5000 covers 0 to 5000.
    const double nx = -direction.y;
    const double g = nx * acrossStart, h = nx * acrossEnd;
    const double lo = std::min(g, h);
    // What remains of the axis beyond the range: on an axis of 5000, a range ending at 4950 leaves
    // 50.
    const double hi = arc.Sweep() * arc.radius - std::fabs(std::max(g, h));
    const int t = CountRoundingThreshold();
    for (const double o : LayerOffsets(layers, owner->width)) {
        const double radius = arc.radius - o;
        if (radius <= 0) continue;
        double start = arc.startAngle, end = arc.startAngle + arc.Sweep();
        // The gaps are lengths, so dividing by the layer's own radius keeps them equal in
        // millimetres on each layer. With a bulge that is not positive the two ends change places.
        if (positive) {
            start += lo / radius;
            end -= hi / radius;
        } else {
            end -= lo / radius;
            start += hi / radius;
        }
        const double sweep = end - start;
        // A part of the arc with no length has no two ends.
        if (!(sweep > 0)) continue;
        const double length = std::trunc(sweep * radius + 0.5);
        std::vector<sys::Point2d> points;
        std::int64_t last = 0;
        for (std::int64_t p = 0; p < length; p += s) {
            // The step is measured in millimetres of the layer's arc and turned into a share of
            // its sweep; the first bar stands exactly on the start.
            points.push_back(arc.center.Add(sys::Point2d(std::cos(start + sweep * p / length), std::sin(start + sweep * p / length)).Multiply(radius)));
            last = p;
        }
        // The remainder is cut to whole tenths of the spacing before the comparison. A length of
        // 4915 at 200 leaves 115 after the bar at 4800, which makes 5 tenths and adds an end bar
        // for a threshold of 5.
        if (!points.empty() && std::trunc((length - last) / s * 10) >= t)
            points.push_back(arc.center.Add(sys::Point2d(std::cos(end), std::sin(end)).Multiply(radius)));
        out.push_back(std::move(points));
    }
}

void ErCiXYJ::SketchPolyline(std::vector<sys::PolyVertex>& out) const {
    out.clear();
    sys::Point2d a, b;
    EndPoints(a, b);
    // The flat counterpart of LegPoints: the direction keeps its turn from leg to leg, and the
    // starting point is left for the caller to add.
    auto walk = [&](const sys::Point2d& from, const std::vector<ErCiBend>& bends) {
        std::vector<sys::PolyVertex> points;
        sys::Point2d p = direction, q = from;
        for (const ErCiBend& bend : bends) {
            p = p.Rotated(bend.angle * kDegree);
            q = q.Add(p.Multiply(bend.length));
            points.emplace_back(q);
        }
        return points;
    };
    std::vector<sys::PolyVertex> start = walk(a, startBends);
    out.assign(start.rbegin(), start.rend());
    out.emplace_back(a);
    out.emplace_back(b);
    for (const sys::PolyVertex& v : walk(b, endBends)) out.push_back(v);
}

bool ErCiXYJ::StraightPolylines(sys::Point3d& step, std::vector<std::vector<sys::Point3d>>& lines) const {
    step = sys::Point3d();
    lines.clear();
    if (owner == nullptr || owner->path.size() < 2 || owner->IsArcWall()) return false;
    const sys::Point2d origin = owner->path[0].vertex.point, u = owner->Direction();
    sys::Point2d a, b;
    EndPoints(a, b);
    const sys::Point2d pa = origin.Add(u.Multiply(a.x)), pb = origin.Add(u.Multiply(b.x));
    const sys::Point3d a3(pa.x, pa.y, a.y), b3(pb.x, pb.y, b.y);
    const sys::Point3d t = b3.Subtract(a3).Normalized();
    const sys::Point3d nrm(-u.y, u.x, 0.0);
    const std::int32_t h = kHookLengthFactor * spacing.Spec().DiameterInt();
    const std::vector<ErCiBend> startLegs = EndLegs(startBends, startHook, true, h);
    const std::vector<ErCiBend> endLegs = EndLegs(endBends, endHook, false, h);
    // The bar's direction crossed with the wall's normal lies in the wall's plane, so it serves
    // both as the axis the legs turn about and as the row's step. For a level bar on a wall along
    // x it is (0, 0, 1): the row repeats upwards and the bends turn in plan.
    const sys::Point3d axis = t.Cross(nrm);
    step = axis;
    const QiangSetting& settings = ModuleWallSettings();
    const double half = owner->width * 0.5;
    const double offsets[3] = {half - settings.InnerCover(), -half + settings.OuterCover(), 0.0};
    for (int layer = 0; layer < 3; ++layer) {
        if ((layers & (1 << layer)) == 0) continue;
        const double o = std::trunc(offsets[layer]);
        const sys::Point3d shift = nrm.Multiply(o);
        // The shift is subtracted, so on a wall along +x the near layer lies on the negative y
        // side.
        const sys::Point3d f1 = a3.Subtract(shift), f2 = b3.Subtract(shift);
        std::vector<sys::Point3d> line = LegPoints(f1, t, axis, startLegs);
        std::reverse(line.begin(), line.end());
        line.push_back(f1);
        line.push_back(f2);
        for (const sys::Point3d& p : LegPoints(f2, t, axis, endLegs)) line.push_back(p);
        lines.push_back(std::move(line));
    }
    return true;
}

void ErCiXYJ::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    // One entry for each bend, one for the main leg and a closing one whose length is not set; one
    // bend at each end makes four entries.
    std::vector<sys::RebarShapeVertex> legs(startBends.size() + endBends.size() + 2);
    std::size_t at = 0;
    // Taken in reverse so that the description starts at the outer tip. Lengths lose their sign
    // here; EndCode still takes it into account.
    for (auto it = startBends.rbegin(); it != startBends.rend(); ++it) legs[at++].length = std::llabs(it->length);
    std::int32_t unit = 0;
    const std::int32_t threshold = GetLengthRounding(&unit);
    // Only the main leg is rounded; the bends keep their stored lengths.
    legs[at++].length = RoundToModulus(unit, threshold, BarLength());
    for (const ErCiBend& bend : endBends) legs[at++].length = std::llabs(bend.length);
    // The hook's low four bits go in from bit 3 upwards and the start adds its own bit: hook 2
    // gives 144 at the start and 16 at the end.
    if (startHook > 0) legs.front().flags = static_cast<std::uint16_t>(((startHook & 0x0F) << 3) | kStartHookBit);
    if (endHook > 0) legs.back().flags = static_cast<std::uint16_t>((endHook & 0x0F) << 3);
    // The end codes come from the bends alone, so an end with just a hook has code 0 and shows the
    // hook through its flags.
    visitor->Polyline(legs.data(), static_cast<int>(legs.size()), EndCode(startBends, true), EndCode(endBends, false));
}

} // namespace durvane
