/*
 * Draws a wall's horizontal bars in two forms: a flat sketch of one run with marks and length
 * labels, and tubes repeated at each level of each run. Both start from BuildRunVertexList, which
 * joins hook, start bends, path, end bends and hook into one list of points. Splice joints are
 * placed separately, by edge number and distance along the path edge. The sketch can also draw
 * pick lines whose ids tell bar, run and part. Marks set their own colour, so the drawing code
 * sets the bar's colour again after them.
 */
#include "plugins/durvane/horzbars/horizontal_bar_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/rules/length_rounding.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace durvane {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kArcBulge = 0.001;
constexpr int kFacets = 10;
constexpr double kHookLeg = 120.0;

// Null when there is no database, no owner id, no such object, or an owner that isn't a wall. The
// kind check is what makes the static_cast valid.
const CQiangGouJian* OwnerWall(const CQiang_SPGangJin& bar) {
    sys::Database* database = OpenDatabase();
    sys::HandledObject* object =
        database != nullptr && bar.OwnerId() != 0 ? database->GetObject(bar.OwnerId()) : nullptr;
    if (object == nullptr || !object->IsKindOf(&CQiangGouJian::ClassDesc)) return nullptr;
    return static_cast<const CQiangGouJian*>(object);
}

bool IsArc(float bulge) {
    return std::abs(bulge) > kArcBulge;
}

sys::Point2d Unit(const sys::Point2d& from, const sys::Point2d& to) {
    return to.Subtract(from).Normalized();
}

// Codes 1, 2 and 3 turn by 90, 135 and 180 degrees; the sign picks the side. Other codes give no
// turn, so callers ask IsHookCode first.
double HookTurn(int code) {
    switch (code) {
    case 1: return kPi / 2;
    case 2: return 3 * kPi / 4;
    case 3: return kPi;
    case -1: return -kPi / 2;
    case -2: return -3 * kPi / 4;
    case -3: return -kPi;
    default: return 0.0;
    }
}

// The joint fields also carry codes such as 4, 10 or 20, which are drawn as marks and must not add
// a hook point.
bool IsHookCode(int code) {
    return code != 0 && std::abs(code) <= 3;
}

// The length of the edge from a (with its bulge) to b.
double EdgeLength(const sys::PolyVertex& a, const sys::Point2d& b) {
    // The radius is chord / (2 sin(sweep / 2)) and the length is radius times sweep. With bulge 1
    // and chord 200 the sweep is pi, the radius 100 and the length about 314.
    const double chord = b.Subtract(a.point).Length();
    if (!IsArc(a.bulge)) return chord;
    const double sweep = 4.0 * std::atan(std::abs(static_cast<double>(a.bulge)));
    const double half = std::sin(sweep / 2.0);
    return half > 0.0 ? chord / (2.0 * half) * sweep : chord;
}

// The point at distance s along the edge from a to b and the edge's direction there (along
// the arc when a is bulged).
void PointAlongEdge(const QiangBarVertex& a, const QiangBarVertex& b, double s, sys::Point2d& point,
                    sys::Point2d& direction) {
    sys::Arc2d arc;
    // Falls through to the chord when no usable arc can be made, so point and direction are set on
    // every path.
    if (IsArc(a.bulge) && sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc) && arc.Radius() > 0.0) {
        const double start = a.point.Subtract(arc.Center()).Angle();
        const double sign = a.bulge > 0 ? 1.0 : -1.0;
        // A positive bulge runs counter-clockwise, so the angle grows by s / radius; a negative
        // one makes it shrink. s isn't limited to the edge, and a larger value simply continues
        // round the circle.
        const double t = start + sign * s / arc.Radius();
        point = arc.Center().Add(sys::Point2d(std::cos(t), std::sin(t)).Multiply(arc.Radius()));
        // The derivative of (cos t, sin t), turned round for a clockwise arc so that it still
        // points from a to b.
        direction = sys::Point2d(-std::sin(t), std::cos(t)).Multiply(sign);
        return;
    }
    direction = Unit(a.point, b.point);
    point = a.point.Add(direction.Multiply(s));
}

// The direction at the start (or end) of the edge a -> b: its chord, or the arc's tangent.
double EdgeAngle(const QiangBarVertex& a, const QiangBarVertex& b, bool atEnd) {
    const double chord = b.point.Subtract(a.point).Angle();
    if (!IsArc(a.bulge)) return chord;
    // The tangent leaves the chord by half the sweep at either end. For bulge 1 and a chord at 0
    // degrees the arc starts at -90 and ends at +90.
    const double half = 2.0 * std::atan(static_cast<double>(a.bulge));
    return atEnd ? chord + half : chord - half;
}

// The text angle and its side offset kept upright.
void UprightText(const sys::Point2d& direction, double gap, double& angle, sys::Point2d& offset) {
    angle = direction.Angle();
    offset = direction.Perpendicular().Multiply(gap);
    // Beyond a quarter turn the text would stand on its head, so angle and offset both turn over:
    // a bar drawn at 180 degrees gets text at 360, and its label stays on the same side of the
    // page. The small tolerance stops rounding from flipping vertical text.
    if (angle < -(kPi / 2 - 0.0001) || angle > kPi / 2 + 0.0001) {
        offset = offset.Multiply(-1.0);
        angle += kPi;
    }
}

// The cross product is twice the triangle's area. Callers use only its sign: positive when a, b, c
// turn counter-clockwise.
double SignedArea(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c) {
    return b.Subtract(a).Cross(c.Subtract(a));
}

std::wstring Number(long long value) {
    return std::to_wstring(value);
}

void DrawStroke(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b, double width) {
    const sys::Point2d line[2] = {a, b};
    draw->DrawPolyline(line, 2, width, false);
}

// For values from zero up, 2.5 becomes 3 and 2.4 becomes 2. The clamp keeps the cast within the
// range of the integer.
std::int32_t RoundedHalfUp(double value) {
    return static_cast<std::int32_t>(std::clamp(std::trunc(value + 0.5), -2147483647.0, 2147483647.0));
}

float TextHeight() {
    return static_cast<float>(ModuleWallSettings().LengthTextHeight);
}

} // namespace

// n counts the steps of a full circle, not of this arc. With n = 18 a step is 20 degrees, so a 170
// degree arc gives k = 8 and nine points. Points are appended to whatever out already holds.
void TessellateArc(const QiangBarVertex& start, const sys::Point2d& end, int n, std::vector<sys::Point2d>& out) {
    sys::Arc2d arc;
    if (n <= 0 || !sys::Arc2d::FromBulge(start.point, end, start.bulge, arc)) return;
    const double sweep = 4.0 * std::atan(static_cast<double>(start.bulge));
    double step = 2.0 * kPi / n;
    auto k = static_cast<long long>(sweep / step);
    // An arc shorter than one step gets a second try with half the step. One that is still too
    // short adds no points, so callers must cope with an empty result.
    if (k == 0) {
        step = 2.0 * kPi / (2.0 * n);
        k = static_cast<long long>(sweep / step);
        if (k == 0) return;
    }
    const double a = start.point.Subtract(arc.Center()).Angle();
    // k carries the sign of the bulge, and the walk from the start point follows it.
    const double sign = k > 0 ? 1.0 : -1.0;
    for (long long i = 0; i <= std::llabs(k); ++i) {
        const double t = a + sign * step * static_cast<double>(i);
        out.push_back(arc.Center().Add(sys::Point2d(std::cos(t), std::sin(t)).Multiply(arc.Radius())));
    }
    // The whole steps usually stop short of the end. The true end is added only when the gap is
    // over 10 units (100 squared).
    if (out.back().Subtract(end).LengthSquared() > 100.0) out.push_back(end);
}

// Lays a 120 long leg from end, turned from the direction in which the bar arrives. With code 3, a
// bar from (0,0) to (1000,0) gets its hook point at (880,0). For a code that isn't a hook, out
// stays as it was.
bool QiangHookEndPoint2d(sys::Point2d& out, const sys::Point2d& end, const sys::Point2d& before, int code) {
    if (!IsHookCode(code)) return false;
    out = end.Add(Unit(before, end).Rotated(HookTurn(code)).Multiply(kHookLeg));
    return true;
}

// The model's form of the hook, worked out in plan with the height taken from end.
bool QiangHookEndPoint3d(sys::Point3d& out, const sys::Point3d& end, const sys::Point3d& before, int code) {
    if (!IsHookCode(code)) return false;
    const sys::Point2d e(end.x, end.y);
    const sys::Point2d u = Unit(sys::Point2d(before.x, before.y), e);
    sys::Point2d p = e;
    // Code 2 or -2 first runs 50 straight on, so a bar ending at x = 0 in the +x direction has its
    // hook point at x = 50 - 84.9 = -34.9. The flat form has no such stretch.
    if (std::abs(code) == 2) p = p.Add(u.Multiply(50.0));
    p = p.Add(u.Rotated(HookTurn(code)).Multiply(kHookLeg));
    out = sys::Point3d(p.x, p.y, end.z);
    return true;
}

// value must come without its sign, since the cases are positive. The colour changes even when no
// case matches, so the caller has to set its own again. towards is the neighbouring point, and
// tubes run from the end into the bar.
void QiangDrawJointMark(const sys::Point3d& point, const sys::Point3d& towards, int value, sys::WorldDraw* draw) {
    draw->SetColor(116, 66, 66);
    const sys::Point2d d = Unit(sys::Point2d(point.x, point.y), sys::Point2d(towards.x, towards.y));
    auto along = [&](double length) { return sys::Point3d(point.x + d.x * length, point.y + d.y * length, point.z); };
    switch (value) {
    case 4:
    case 5: {
        const sys::Point3d tube[2] = {point, along(50)};
        draw->DrawTube(12, 15, tube, 2, kFacets, false);
        break;
    }
    case 10:
        draw->DrawSphere(point, 10, 8);
        break;
    case 20: {
        const sys::Point3d tube[2] = {point, along(120)};
        draw->DrawTube(8, 12, tube, 2, kFacets, false);
        break;
    }
    default:
        break;
    }
}

void QiangDrawJointMark2d(const sys::Point2d& p, const sys::Point2d& q, int code, sys::GradeDiameter spec,
                          const CQiangGouJian* wall, sys::WorldDraw* draw) {
    draw->SetColor(240, 134, 80);
    // u points from the bar's end into the bar and v points out of it.
    const sys::Point2d u = Unit(p, q);
    const sys::Point2d n = u.Perpendicular();
    const sys::Point2d v = u.Multiply(-1.0);
    // Three parallel strokes, each 60 long: one through the end, one 30 outside it and one 30
    // inside.
    auto strokesThrough = [&](const sys::Point2d& across) {
        for (const sys::Point2d& c : {p, p.Add(v.Multiply(30)), p.Subtract(v.Multiply(30))})
            DrawStroke(draw, c.Add(across.Multiply(30)), c.Subtract(across.Multiply(30)), 7);
    };
    switch (code) {
    case 4:
        DrawStroke(draw, p, p.Add(u.Multiply(50)), 80);
        break;
    case 5:
        DrawStroke(draw, p, p.Add(u.Multiply(50)), 80);
        // A thin slanted line across the band, from one side at the bar's end to the other side 50
        // further in; it tells code 5 from code 4.
        DrawStroke(draw, p.Add(n.Multiply(60)), p.Add(u.Multiply(50)).Subtract(n.Multiply(60)), 7);
        break;
    case 6:
        strokesThrough(v.Perpendicular());
        break;
    case 7:
        // The same three strokes as code 6, but leaning by 45 degrees instead of square to the
        // bar.
        strokesThrough(v.Rotated(kPi / 4));
        break;
    case 10:
        draw->DrawCircle(p.ToPoint3d(), 30);
        break;
    case 20: {
        // The lap length depends on the wall's concrete grade and block, so without a wall this
        // mark is left out.
        if (wall == nullptr) break;
        const std::int32_t lap = EvalLapFormula(spec.grade, spec.DiameterInt(), wall->ConcreteGrade(), wall->BlockId());
        DrawStroke(draw, p, p.Add(u.Multiply(lap)), 80);
        break;
    }
    default:
        break;
    }
}

RunVertexList BuildRunVertexList(const CQiang_SPGangJin& bar, int run, bool sketch, int hookMode, bool model) {
    RunVertexList list;
    // run isn't checked here; callers must pass a valid index.
    const QiangBarRun& r = bar.runs[static_cast<std::size_t>(run)];
    const QiangBarPath& path = r.path;
    const std::size_t n = path.size();
    // A path without an edge has no direction to bend from. The empty list is the signal callers
    // test for.
    if (n < 2) return list;
    const double thetaS = EdgeAngle(path[0], path[1], false);
    const double thetaE = EdgeAngle(path[n - 2], path[n - 1], true);
    list.startJoint = bar.startJoint;
    list.endJoint = bar.endJoint;
    list.startBends = bar.startBends;
    list.endBends = bar.endBends;
    // On a reversed run the bar's end data belongs at the path's first vertex, so joints and bends
    // trade places. The path itself is used as stored.
    if (r.kind == kRunReversed || r.kind == kRunReversedMirrored) {
        std::swap(list.startJoint, list.endJoint);
        std::swap(list.startBends, list.endBends);
    }
    // Puts {90, 50} in front and then overwrites the last bend with {-45, 100}. An empty list
    // therefore ends up with {-45, 100} alone, and a list of one with {90, 50}, {-45, 100}: the
    // insertion guarantees that back() exists.
    if (sketch && hookMode == 2) {
        list.startBends.insert(list.startBends.begin(), QiangBarBend{90, 50});
        list.startBends.back() = QiangBarBend{-45, 100};
        // With fewer than three end bends the closing bend goes last.
        const std::size_t at = std::min<std::size_t>(3, list.endBends.size());
        // Four end bends b0 to b3 become b0, b1, b2, {90, 50}, {45, 100}. With three or fewer the
        // inserted bend is itself the last one and is overwritten at once, which leaves the bar's
        // own bends followed by {45, 100}.
        list.endBends.insert(list.endBends.begin() + static_cast<std::ptrdiff_t>(at), QiangBarBend{90, 50});
        list.endBends.back() = QiangBarBend{45, 100};
    }
    auto dropEmpty = [](std::vector<QiangBarBend>& bends) {
        // A zero-length bend would put two points on top of each other and leave its leg without a
        // direction. Its angle goes with it.
        std::erase_if(bends, [](const QiangBarBend& b) { return b.length == 0; });
    };
    // Done after the insertions, whose places count the empty bends too, and before the sizes are
    // taken, so that the bend lists match the points one for one.
    dropEmpty(list.startBends);
    dropEmpty(list.endBends);
    list.hookStart = IsHookCode(list.startJoint) ? 1 : 0;
    list.hookEnd = IsHookCode(list.endJoint) ? 1 : 0;
    const std::size_t a = list.startBends.size();
    const std::size_t e = list.endBends.size();
    // The points lie in the order hook, start bends from the outermost inwards, path, end bends,
    // hook. One start hook, two start bends, three path vertices and one end bend make 7 points
    // with pathFirst = 3.
    list.pathFirst = static_cast<int>(list.hookStart + a);
    list.points.resize(static_cast<std::size_t>(list.hookStart) + a + n + e + static_cast<std::size_t>(list.hookEnd));

    auto turn = [&](std::size_t j, int angle) {
        double w = angle * kPi / 180.0;
        // The first bend is measured against the path's direction, which points into the bar at
        // the start and out of it at the end. After a swap of ends it therefore becomes the
        // supplement on the other side: 45 turns into -135 and -45 into 135. Later bends are
        // relative to the leg before them and stay as they are. A run that is only mirrored
        // negates each angle.
        if (j == 0 && r.kind == kRunReversedMirrored) w = w > 0 ? -(kPi - std::abs(w)) : kPi - std::abs(w);
        else if (r.kind == kRunMirrored) w = -w;
        return w;
    };
    {
        sys::Point2d p = path[0].point;
        double theta = thetaS;
        // Walks outwards from the path, each bend turning from the leg before it.
        for (std::size_t j = 0; j < a; ++j) {
            theta += turn(j, list.startBends[j].angle);
            p = p.Add(sys::Point2d(std::cos(theta), std::sin(theta)).Multiply(list.startBends[j].length));
            // Bend 0 touches the path, so it is stored last. With a hook and two bends, bend 0
            // goes to point 2, bend 1 to point 1 and the hook to point 0.
            list.points[static_cast<std::size_t>(list.hookStart) + a - 1 - j] = sys::PolyVertex(p, 0.0f);
        }
    }
    for (std::size_t v = 0; v < n; ++v)
        list.points[static_cast<std::size_t>(list.pathFirst) + v] = path[v].ToPolyVertex();
    // A vertex's bulge shapes the edge that leaves it. The path's last vertex now has an end bend
    // or hook after it, and that leg must stay straight.
    list.points[static_cast<std::size_t>(list.pathFirst) + n - 1].bulge = 0.0f;
    {
        sys::Point2d p = path[n - 1].point;
        double theta = thetaE;
        for (std::size_t j = 0; j < e; ++j) {
            theta += turn(j, list.endBends[j].angle);
            p = p.Add(sys::Point2d(std::cos(theta), std::sin(theta)).Multiply(list.endBends[j].length));
            list.points[static_cast<std::size_t>(list.pathFirst) + n + j] = sys::PolyVertex(p, 0.0f);
        }
    }
    const std::size_t count = list.points.size();
    // Hooks come last because they need their two neighbours in place. The path's two or more
    // vertices ensure that points 1 and 2, and likewise count - 3, exist.
    if (list.hookStart != 0) {
        if (model) {
            sys::Point3d out;
            QiangHookEndPoint3d(out, list.points[1].point.ToPoint3d(), list.points[2].point.ToPoint3d(), list.startJoint);
            list.points[0] = sys::PolyVertex(sys::Point2d(out.x, out.y), 0.0f);
        } else {
            QiangHookEndPoint2d(list.points[0].point, list.points[1].point, list.points[2].point, list.startJoint);
        }
    }
    if (list.hookEnd != 0) {
        // Reads outwards from before to end, the mirror image of the start hook above.
        sys::Point2d& last = list.points[count - 1].point;
        const sys::Point2d& end = list.points[count - 2].point;
        const sys::Point2d& before = list.points[count - 3].point;
        if (model) {
            sys::Point3d out;
            QiangHookEndPoint3d(out, end.ToPoint3d(), before.ToPoint3d(), list.endJoint);
            last = sys::Point2d(out.x, out.y);
        } else {
            QiangHookEndPoint2d(last, end, before, list.endJoint);
        }
    }
    return list;
}

// Compares the last single bar on the first path edge between the first and the last run. With
// first-edge chords of 6000 and 5700 and the last joint at 3000, the pieces are 3000 and 2700
// before rounding, so the answer is true. A difference of exactly 10 still counts as equal.
bool FirstLastLengthsDiffer(const CQiang_SPGangJin& bar, int* lastOut, int* firstOut) {
    // The outputs are left untouched on this path, so callers should set them beforehand.
    if (bar.runs.size() < 2 || bar.runs.front().path.size() < 2 || bar.runs.back().path.size() < 2) return false;
    const double p = bar.joints.empty() ? 0.0 : bar.joints.back().position;
    auto lastPiece = [p](const QiangBarPath& path) {
        const double chord = path[1].point.Subtract(path[0].point).Length();
        return RoundBarLength(static_cast<std::int32_t>(std::clamp(std::trunc(chord + 0.5 - p), -2147483647.0, 2147483647.0)));
    };
    const std::int32_t first = lastPiece(bar.runs.front().path);
    const std::int32_t last = lastPiece(bar.runs.back().path);
    // Both pointers are needed; with just one, neither value is written.
    if (lastOut != nullptr && firstOut != nullptr) {
        *lastOut = last;
        *firstOut = first;
    }
    return std::abs(static_cast<long long>(first) - last) > 10;
}

void DrawRunSketch(const CQiang_SPGangJin& bar, int hookMode, int barIndex, int run, sys::WorldDraw* draw,
                   double labelFraction, bool pick) {
    // Keeps the index valid for BuildRunVertexList, which doesn't test it.
    if (draw == nullptr || run < 0 || static_cast<std::size_t>(run) >= bar.runs.size()) return;
    const RunVertexList list = BuildRunVertexList(bar, run, true, hookMode, false);
    if (list.points.empty()) return;
    const QiangBarPath& path = bar.runs[static_cast<std::size_t>(run)].path;
    const std::size_t n = path.size();
    const std::vector<sys::PolyVertex>& pts = list.points;
    const std::size_t count = pts.size();
    const std::size_t startPart = static_cast<std::size_t>(list.pathFirst);
    const std::size_t endPart = list.endBends.size() + static_cast<std::size_t>(list.hookEnd);

    if (pick) {
        // Id layout: bar in bits 24 to 31, run in bits 16 to 23, part in the low 16 bits. Bar 2,
        // run 1, part 0x100 gives 0x02010100. Indices are cut to 8 bits, so bar 256 gets the same
        // id as bar 0.
        const std::uint64_t base =
            (static_cast<std::uint64_t>(barIndex & 0xFF) << 24) | (static_cast<std::uint64_t>(run & 0xFF) << 16);
        // Splits a path edge at its middle so that a pick also tells which half was hit. It draws
        // straight lines, so a bulged edge is represented by its chord.
        auto halves = [&](std::size_t k, std::uint64_t first, std::uint64_t second) {
            const sys::Point2d& a = path[k - 1].point;
            const sys::Point2d& b = path[k].point;
            const sys::Point2d mid = a.Add(b).Multiply(0.5);
            draw->SetEntity(base | first);
            draw->DrawLine2d(a, mid);
            draw->SetEntity(base | second);
            draw->DrawLine2d(mid, b);
        };
        // Part 0x100 stands for the start of the run and 0x200 for its end. The extra point is the
        // first path vertex, which closes the gap to the path.
        if (startPart > 0) {
            draw->SetEntity(base | 0x100);
            draw->DrawBulgePolyline(pts.data(), static_cast<int>(startPart + 1), 1, false);
        }
        if (n == 2) {
            if (IsArc(path[0].bulge)) {
                std::vector<sys::Point2d> arc;
                TessellateArc(path[0], path[1].point, 18, arc);
                for (std::size_t i = 0; i + 1 < arc.size(); ++i) {
                    // Splits the arc by facet count: ten points make nine facets, four for the
                    // start and five for the end.
                    draw->SetEntity(base | (i < (arc.size() - 1) / 2 ? 0x100 : 0x200));
                    draw->DrawLine2d(arc[i], arc[i + 1]);
                }
            } else {
                halves(1, 0x100, 0x200);
            }
        } else {
            // Edge k owns the parts 2k and 2k + 1. With four vertices these are 2 to 7.
            for (std::size_t k = 1; k < n; ++k)
                halves(k, 2 * k, 2 * k + 1);
            // The outer halves of the first and last edge are drawn once more under the end parts
            // 0x100 and 0x200, over the lines that already carry 2 and 2n - 1.
            const sys::Point2d mid1 = path[0].point.Add(path[1].point).Multiply(0.5);
            draw->SetEntity(base | 0x100);
            draw->DrawLine2d(path[0].point, mid1);
            const sys::Point2d midN = path[n - 2].point.Add(path[n - 1].point).Multiply(0.5);
            draw->SetEntity(base | 0x200);
            draw->DrawLine2d(midN, path[n - 1].point);
        }
        if (endPart > 0) {
            draw->SetEntity(base | 0x200);
            draw->DrawBulgePolyline(pts.data() + startPart + n - 1, static_cast<int>(endPart + 1), 1, false);
        }
        // Clears the id so that the marks and labels below don't carry this run's part.
        draw->SetEntity(0);
    } else {
        draw->DrawStrokedPolyline(pts.data(), static_cast<int>(count), 20, 10, 0, 0, false);
    }

    const CQiangGouJian* wall = OwnerWall(bar);
    // Without an owner wall the sketch ends here, with the line alone and no marks or labels.
    if (wall == nullptr) return;
    const sys::GradeDiameter spec = bar.spec.Spec();
    if (count >= 2) {
        QiangDrawJointMark2d(pts[0].point, pts[1].point, list.startJoint, spec, wall, draw);
        // The second point is the inner neighbour, so at both ends the mark runs into the bar.
        QiangDrawJointMark2d(pts[count - 1].point, pts[count - 2].point, list.endJoint, spec, wall, draw);
    }

    // The joints' marks.
    draw->SetColor(240, 134, 80);
    const float textHeight = TextHeight();
    for (const QiangBarJoint& joint : bar.joints) {
        // Joint i sits on the edge from vertex i to i + 1, so the last usable number is n - 2.
        if (joint.segment < 0 || static_cast<std::size_t>(joint.segment) + 1 >= n) continue;
        const QiangBarVertex& P = path[static_cast<std::size_t>(joint.segment)];
        const QiangBarVertex& Q = path[static_cast<std::size_t>(joint.segment) + 1];
        // The size of kind selects the mark and a negative sign adds a triangle. The wider type
        // keeps the negation of the smallest int from overflowing.
        const long long magnitude = joint.kind < 0 ? -static_cast<long long>(joint.kind) : joint.kind;
        sys::Point2d at, u;
        PointAlongEdge(P, Q, joint.position, at, u);
        // A band along the bar from the joint, straight and tangent on an arc.
        sys::Point2d bandStart = at;
        sys::Point2d bandEnd = at;
        if (magnitude == 2 || magnitude == 6) {
            bandEnd = at.Add(u.Multiply(50));
        } else if (magnitude == 3) {
            sys::Point2d middle, tangent;
            // A lap band is centred on the middle of the lap: position 1000 with lap 400 gives a
            // middle at 1200 and, on a straight edge, a band from 1000 to 1400.
            PointAlongEdge(P, Q, joint.position + joint.lapLength / 2.0, middle, tangent);
            bandStart = middle.Subtract(tangent.Multiply(joint.lapLength / 2.0));
            bandEnd = middle.Add(tangent.Multiply(joint.lapLength / 2.0));
            // From here on, normal, text and triangle follow the band, not the direction at the
            // joint itself.
            u = tangent;
        }
        const sys::Point2d normal = u.Perpendicular();
        switch (magnitude) {
        case 1:
            draw->DrawCircle(at.ToPoint3d(), 30);
            break;
        case 2:
        case 6:
            DrawStroke(draw, bandStart, bandEnd, 80);
            if (magnitude == 6)
                DrawStroke(draw, bandStart.Add(normal.Multiply(60)), bandEnd.Subtract(normal.Multiply(60)), 7);
            break;
        case 3: {
            DrawStroke(draw, bandStart, bandEnd, 50);
            double angle = 0.0;
            sys::Point2d offset;
            UprightText(u, 10, angle, offset);
            const sys::Point2d textAt = bandStart.Add(bandEnd).Multiply(0.5).Subtract(offset);
            const std::wstring text = L"搭" + Number(joint.lapLength);
            draw->DrawText(textAt.ToPoint3d(), text.c_str(), textHeight, static_cast<float>(angle), 9, 0.7f);
            break;
        }
        case 7:
            // Three strokes square to the bar, at the joint and 30 to either side.
            for (double s : {-30.0, 0.0, 30.0}) {
                const sys::Point2d c = at.Add(u.Multiply(s));
                DrawStroke(draw, c.Add(normal.Multiply(30)), c.Subtract(normal.Multiply(30)), 7);
            }
            break;
        default:
            break;
        }
        if (joint.kind < 0 && (magnitude == 2 || magnitude == 6 || magnitude == 3)) {
            // Measured from the band start: a along the band, b across it to its right; a lap's
            // triangle stands on the side away from its 搭 text, which turns over with the text.
            const double m = joint.lapLength / 2.0;
            sys::Point2d side = normal.Multiply(-1.0);
            if (magnitude == 3) {
                double angle = 0.0;
                sys::Point2d offset;
                // A gap of 1 makes the offset a unit vector, so the corner distances below hold in
                // drawing units.
                UprightText(u, 1, angle, offset);
                side = offset;
            }
            auto corner = [&](double along, double across) {
                return bandStart.Add(u.Multiply(along)).Add(side.Multiply(across));
            };
            sys::Point2d triangle[3];
            if (magnitude == 3) {
                // For a lap of 400, m is 200 and the corners are (200, 25), (240, 94.2) and (160,
                // 94.2): a nearly equilateral triangle with sides of 80 whose tip points at the
                // band.
                triangle[0] = corner(m, 25);
                triangle[1] = corner(m + 40, 94.2);
                triangle[2] = corner(m - 40, 94.2);
            } else {
                // Shifted by 25, half the 50 long band. With no lap length the tip stands over the
                // band's middle.
                triangle[0] = corner(m + 25, 25);
                triangle[1] = corner(m + 65, 94.2);
                triangle[2] = corner(m - 15, 94.2);
            }
            draw->DrawPolyline(triangle, 3, 5, true);
        }
    }

    // The lengths of the single bars between joints, per path edge.
    draw->SetColor(255, 0, 0);
    int lastRunPiece = 0, firstRunPiece = 0;
    const bool differ = FirstLastLengthsDiffer(bar, &lastRunPiece, &firstRunPiece);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double L = RoundedHalfUp(EdgeLength(path[k].ToPolyVertex(), path[k + 1].point));
        std::vector<double> bounds;
        std::vector<double> pieces;
        double f = 0.0;
        for (const QiangBarJoint& joint : bar.joints) {
            // A joint at position 0 lies on the edge's start and cuts nothing off.
            if (joint.segment != static_cast<std::int32_t>(k) || joint.position == 0) continue;
            // A joint whose lap ends within 10 of the edge's end makes no cut, so no tiny leftover
            // piece is labelled.
            if (std::abs(L - joint.position - joint.lapLength) > 10.0) {
                bounds.push_back(f);
                // Bars overlap in the lap: a piece runs to the lap's far end while the next begins
                // at the joint. On a 6000 edge, a joint at 2000 with lap 500 gives pieces of 2500
                // and 4000, with bounds 0, 2000 and 6000. Joints are taken in list order, so their
                // positions on an edge must rise.
                pieces.push_back(static_cast<double>(joint.position) + joint.lapLength - f);
                f = joint.position;
            }
        }
        // Closes the last piece, which leaves bounds with one entry more than pieces. An edge
        // without cuts yields one piece of full length.
        bounds.push_back(f);
        bounds.push_back(L);
        pieces.push_back(L - f);
        for (std::size_t l = 0; l < pieces.size(); ++l) {
            const std::int32_t rounded = RoundBarLength(RoundedHalfUp(pieces[l]));
            std::wstring text = Number(rounded);
            // Only the last piece of the first edge can show a range, since that is the piece
            // FirstLastLengthsDiffer measures. Last and first runs of 2700 and 3000 read
            // 2700～3000.
            if (k == 0 && l + 1 == pieces.size() && differ)
                text = Number(lastRunPiece) + L"～" + Number(firstRunPiece);
            // The caller's fraction moves the label on a bar without joints; otherwise each label
            // sits halfway between its bounds.
            const double t = l == 0 && bar.joints.empty() ? labelFraction : 0.5;
            const double s = bounds[l] + (bounds[l + 1] - bounds[l]) * t;
            sys::Point2d at, direction;
            PointAlongEdge(path[k], path[k + 1], s, at, direction);
            double angle = 0.0;
            sys::Point2d offset;
            UprightText(direction, 10, angle, offset);
            // Only pieces of a divided edge get a key: a set bit 56, then bar (16 bits), run, edge
            // and piece (8 bits each), with the low 16 bits zero. Bar 2, run 1, edge 0, piece 1
            // gives 0x0100020100010000.
            if (pieces.size() > 1)
                draw->SetTextKey((std::uint64_t{1} << 56) | (static_cast<std::uint64_t>(barIndex & 0xFFFF) << 40) |
                                 (static_cast<std::uint64_t>(run & 0xFF) << 32) | (static_cast<std::uint64_t>(k & 0xFF) << 24) |
                                 (static_cast<std::uint64_t>(l & 0xFF) << 16));
            draw->DrawText(at.Subtract(offset).ToPoint3d(), text.c_str(), textHeight, static_cast<float>(angle), 9, 0.7f);
        }
    }

    // The bend lengths beside their legs.
    auto bendLabel = [&](std::size_t from, std::size_t to, bool reverse, std::int32_t length) {
        // The label stands 60 from the middle of the leg. UprightText is called for the angle
        // alone, as the side comes from reverse, and the text height is fixed at 100 instead of
        // the module's setting.
        const sys::Point2d d = Unit(pts[from].point, pts[to].point);
        sys::Point2d normal = d.Perpendicular();
        if (reverse) normal = normal.Multiply(-1.0);
        const sys::Point2d middle = pts[from].point.Add(pts[to].point).Multiply(0.5);
        double angle = 0.0;
        sys::Point2d unused;
        UprightText(d, 0, angle, unused);
        const std::wstring text = Number(length);
        draw->DrawText(middle.Add(normal.Multiply(60)).ToPoint3d(), text.c_str(), 100.0f, static_cast<float>(angle), 5, 0.7f);
    };
    const std::size_t a = list.startBends.size();
    // In this mode the start bends get no labels, and at most three end bends do.
    if (hookMode != 2) {
        for (std::size_t j = 0; j < a; ++j) {
            // The same index as in BuildRunVertexList, so label and leg belong to the same bend.
            // idx + 2 exists because the path follows with at least two vertices.
            const std::size_t idx = static_cast<std::size_t>(list.hookStart) + a - 1 - j;
            const bool clockwise = SignedArea(pts[idx].point, pts[idx + 1].point, pts[idx + 2].point) < 0.0;
            bendLabel(idx + 1, idx, clockwise, list.startBends[j].length);
        }
    }
    const std::size_t e = hookMode == 2 ? std::min<std::size_t>(3, list.endBends.size()) : list.endBends.size();
    for (std::size_t j = 0; j < e; ++j) {
        const std::size_t idx = startPart + n + j;
        // The test is the opposite of the one for start bends because these three points are read
        // outwards and those inwards. Both put the label on the same side of the corner.
        const bool counterClockwise = SignedArea(pts[idx - 2].point, pts[idx - 1].point, pts[idx].point) > 0.0;
        bendLabel(idx - 1, idx, counterClockwise, list.endBends[j].length);
    }
}

// Gives 1 for an end on the wall's first row, -1 for one on its last row and 0 otherwise.
// DrawStraightRun turns this into a step up or down.
int QiangBarEndTouch(const sys::Point2d& end, const CQiangGouJian& wall, const QiangBarPath& points, bool atStart) {
    if (wall.path.size() < 2 || points.size() < 2) return 0;
    // The start is compared with the wall's first segment and the end with its last.
    const int segment = atStart ? 0 : static_cast<int>(wall.path.size()) - 2;
    sys::Bound2d wallBox;
    WallSegmentBoxQuery query;
    query.segment = segment;
    query.box = &wallBox;
    if (!wall.GetProperty(kWallSegmentBox, &query)) return 0;
    const std::size_t n = points.size();
    const sys::Bound2d barBox = atStart ? sys::Bound2d(points[0].point, points[1].point)
                                        : sys::Bound2d(points[n - 2].point, points[n - 1].point);
    // The boxes are a coarse test that rules out bars lying away from this segment before the row
    // is looked up.
    if (!wallBox.Intersects(barBox)) return 0;
    const std::int32_t row = QiangRowOffsetIndex(end, wall, segment);
    // Tested first, so in a wall with one row the answer is 1, not -1.
    if (row == 0) return 1;
    if (row == wall.RowCount() - 1) return -1;
    return 0;
}

namespace {

// A run with an arc edge, at every level: its two end parts (hooks and bends up to the first
// and from the last path vertex) as tubes, then each edge on its own, an arc edge as a bent
// tube about the arc's centre, a straight one at the heights its vertices' marks give.
void DrawArcRun(const QiangBarRun& run, const RunVertexList& list, sys::WorldDraw* draw) {
    // Both bounds are clamped to the list, so the loops below can't read past its end.
    const std::size_t first = std::min(static_cast<std::size_t>(std::max(list.pathFirst, 0)), list.points.size());
    const std::size_t last = std::min(first + run.path.size(), list.points.size());
    if (last < first + 2) return;
    std::vector<sys::Point3d> startPart, endPart;
    // Includes the first path vertex, so the tube meets the path. Without bends or a hook the part
    // is a single point and draws nothing.
    for (std::size_t k = 0; k <= first; ++k) startPart.emplace_back(list.points[k].point.x, list.points[k].point.y, 0);
    for (std::size_t k = last - 1; k < list.points.size(); ++k)
        endPart.emplace_back(list.points[k].point.x, list.points[k].point.y, 0);
    draw->PushMatrix();
    double at = 0.0;
    for (std::int32_t level : run.levels) {
        // Translations add up, so each step moves by the difference: levels 200 and 600 move by
        // 200 and then by 400.
        draw->Translate(0, 0, level - at);
        at = level;
        for (const std::vector<sys::Point3d>* part : {&startPart, &endPart})
            if (part->size() >= 2) draw->DrawTube(4, 8, part->data(), static_cast<int>(part->size()), kFacets, false);
    }
    draw->PopMatrix();
    for (std::size_t k = 0; k + 1 < run.path.size(); ++k) {
        const QiangBarVertex& a = run.path[k];
        const QiangBarVertex& b = run.path[k + 1];
        sys::Arc2d arc;
        const bool bent = IsArc(a.bulge) && sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc) && arc.Radius() > 0.0;
        for (std::int32_t level : run.levels) {
            if (bent) {
                // The bent tube reads the arc's start and end angles from its one point.
                const sys::Point3d angles(arc.StartAngle(), arc.EndAngle(), 0);
                draw->PushMatrix();
                draw->Translate(arc.Center().x, arc.Center().y, level);
                draw->DrawTube(4, arc.Radius(), &angles, -1, kFacets, false);
                draw->PopMatrix();
            } else {
                // The marks are added to the level, so an edge may slope from one vertex to the
                // next.
                const sys::Point3d edge[2] = {sys::Point3d(a.point.x, a.point.y, level + a.mark),
                                              sys::Point3d(b.point.x, b.point.y, level + b.mark)};
                draw->DrawTube(4, 8, edge, 2, kFacets, false);
            }
        }
    }
}

// An all-straight run, at every level one tube through the whole vertex list, with the
// end-joint marks at both ends.
void DrawStraightRun(const CQiang_SPGangJin& bar, const QiangBarRun& run, const RunVertexList& list,
                     sys::WorldDraw* draw, const std::uint8_t colour[3]) {
    std::vector<sys::Point2d> plan;
    for (const sys::PolyVertex& v : list.points) plan.push_back(v.point);
    // The bent end parts at the wall's free ends on its outermost rows step 8 up (first
    // row) or down (last row), clear of the crossing row's end parts.
    const std::size_t startPart = std::min(static_cast<std::size_t>(std::max(list.pathFirst, 0)), plan.size());
    const std::size_t endFrom = std::min(static_cast<std::size_t>(std::max(list.pathFirst, 0)) + run.path.size(),
                                         plan.size());
    double startLift = 0.0, endLift = 0.0;
    if (!run.path.empty()) {
        // Dereferenced without a test: DrawRuns must have found the wall first.
        const CQiangGouJian& wall = *OwnerWall(bar);
        // At level 200 the bent part lies at 208 on the first row and at 192 on the last.
        startLift = 8.0 * QiangBarEndTouch(run.path.front().point, wall, run.path, true);
        endLift = 8.0 * QiangBarEndTouch(run.path.back().point, wall, run.path, false);
    }
    for (std::int32_t level : run.levels) {
        std::vector<sys::Point3d> tube;
        tube.reserve(plan.size());
        for (std::size_t k = 0; k < plan.size(); ++k) {
            const double lift = k < startPart ? startLift : (k >= endFrom ? endLift : 0.0);
            tube.emplace_back(plan[k].x, plan[k].y, level + lift);
        }
        if (tube.size() >= 2) {
            // The sign only tells a hook's side, so the mark gets the absolute value. Each end
            // passes its inner neighbour as the direction.
            QiangDrawJointMark(tube.front(), tube[1], std::abs(list.startJoint), draw);
            QiangDrawJointMark(tube.back(), tube[tube.size() - 2], std::abs(list.endJoint), draw);
        }
        // Needed at each level, because the marks above have changed the colour.
        draw->SetColor(colour[0], colour[1], colour[2]);
        draw->DrawTube(4, 8, tube.data(), static_cast<int>(tube.size()), kFacets, false);
    }
}

} // namespace

void DrawRuns(const CQiang_SPGangJin& bar, sys::WorldDraw* draw, const std::uint8_t colour[3]) {
    // The owner check here is what DrawStraightRun relies on.
    if (draw == nullptr || bar.runs.empty() || OwnerWall(bar) == nullptr) return;
    draw->SetColor(colour[0], colour[1], colour[2]);
    for (std::size_t i = 0; i < bar.runs.size(); ++i) {
        const QiangBarRun& run = bar.runs[i];
        // Asks for the model form: no sketch bends, and hooks with the straight stretch of code 2.
        const RunVertexList list = BuildRunVertexList(bar, static_cast<int>(i), false, 0, true);
        if (list.points.empty()) continue;
        // One bulged vertex is enough to send the whole run to DrawArcRun, which draws edge by
        // edge and adds no end-joint marks.
        bool straight = true;
        for (const QiangBarVertex& v : run.path)
            if (IsArc(v.bulge)) straight = false;
        if (straight) DrawStraightRun(bar, run, list, draw, colour);
        else DrawArcRun(run, list, draw);
        // Splice joints at every level.
        draw->SetColor(116, 66, 66);
        for (const QiangBarJoint& joint : bar.joints) {
            if (joint.segment < 0 || static_cast<std::size_t>(joint.segment) + 1 >= run.path.size()) continue;
            const QiangBarVertex& P = run.path[static_cast<std::size_t>(joint.segment)];
            const QiangBarVertex& Q = run.path[static_cast<std::size_t>(joint.segment) + 1];
            // The sign of kind plays no part in the model; only the sketch marks it.
            const long long magnitude = joint.kind < 0 ? -static_cast<long long>(joint.kind) : joint.kind;
            sys::Point2d at, u;
            PointAlongEdge(P, Q, joint.position, at, u);
            for (std::int32_t level : run.levels) {
                if (magnitude == 1) {
                    draw->DrawSphere(sys::Point3d(at.x, at.y, level), 10, 8);
                } else if (magnitude == 2 || magnitude == 6) {
                    const sys::Point2d b = at.Add(u.Multiply(50));
                    const sys::Point3d tube[2] = {sys::Point3d(at.x, at.y, level), sys::Point3d(b.x, b.y, level)};
                    draw->DrawTube(12, 15, tube, 2, kFacets, false);
                } else if (magnitude == 3 && joint.lapLength != 0) {
                    // The lap tube starts at the joint and follows the direction there for the
                    // full lap. A zero lap is skipped because both ends of the tube would
                    // coincide.
                    const sys::Point2d b = at.Add(u.Multiply(joint.lapLength));
                    const sys::Point3d tube[2] = {sys::Point3d(at.x, at.y, level), sys::Point3d(b.x, b.y, level)};
                    draw->DrawTube(8, 12, tube, 2, kFacets, false);
                }
            }
        }
        // Sets the bar's colour back for the next run, since DrawArcRun doesn't set one itself.
        draw->SetColor(colour[0], colour[1], colour[2]);
    }
}

void CQiang_SPGangJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    const std::uint8_t plain[3] = {126, 216, 216};
    const std::uint8_t picked[3] = {255, 0, 0};
    // Mode 2 draws in red; any other mode gets the plain colour.
    DrawRuns(*this, draw, colorMode == 2 ? picked : plain);
}

} // namespace durvane
