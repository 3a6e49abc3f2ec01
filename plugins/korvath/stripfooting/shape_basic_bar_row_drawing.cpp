// ShapeBasicBarRow::Draw3d: the row's bars as tubes in the 3D rebar view.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/stripfooting/joint_marks.h"
#include "plugins/korvath/stripfooting/shape_basic_bar_row.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {

namespace {

constexpr double kBarRadius = 4.0;
constexpr double kMarkRadius = 6.0;
constexpr double kBendRadius = 8.0;
constexpr double kPointMarkRadius = 8.0;
constexpr int kTubeSides = 10;
constexpr int kSphereSides = 40;
// Staggered bars shift along themselves by this share of the bar, alternately.
constexpr double kStaggerShare = 0.111111111111111;

// A leg that is drawn: neither none nor an end given by its code.
bool DrawnLeg(const sys::Point3d& leg) {
    // Both tests compare exactly, so a very short leg still draws. A leg with DBL_MAX in x must
    // stay out of the bar, since q + leg would put a vertex at an unusably distant point.
    if (leg.x == 0.0 && leg.y == 0.0 && leg.z == 0.0) return false;
    return !(leg.x == DBL_MAX && leg.y == 0.0);
}

void Tube(sys::WorldDraw* draw, const std::vector<sys::Point3d>& points, double radius) {
    draw->DrawTube(radius, kBendRadius, points.data(), static_cast<int>(points.size()), kTubeSides, false);
}

// A mark of one point becomes a sphere and a longer one a tube, wider than the bar so that it
// shows around it; an empty mark draws nothing.
void DrawMark(sys::WorldDraw* draw, const std::vector<sys::Point3d>& mark) {
    if (mark.size() == 1)
        draw->DrawSphere(mark.front(), kPointMarkRadius, kSphereSides);
    else if (mark.size() > 1)
        Tube(draw, mark, kMarkRadius);
}

// Only the bit of value 2 counts: modes 2 and 3 give red, modes 0, 1 and 4 white.
void SetBarColour(sys::WorldDraw* draw, int colorMode) {
    if ((colorMode & 2) != 0)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(255, 255, 255);
}

constexpr double kMainBarAt = 0.5;
constexpr double kDistributionBarAt = 0.45;
constexpr double kPlanBarWidth = 60.0;
constexpr double kPlanBendRadius = 10.0;
constexpr double kPlanMarkWidth = 70.0;
constexpr std::size_t kSpecTextCapacity = 49;

float Angle(const sys::Point2d& u) {
    return std::atan2(static_cast<float>(u.y), static_cast<float>(u.x));
}

void Text(sys::WorldDraw* draw, const sys::Point2d& at, const std::wstring& text, float height, float angle,
          int alignment, float widthFactor) {
    draw->DrawText(sys::Point3d(at.x, at.y, 0.0), text.c_str(), height, angle, alignment, widthFactor);
}

void PlanBar(sys::WorldDraw* draw, const std::vector<sys::Point2d>& r) {
    std::vector<sys::PolyVertex> vertices;
    for (const sys::Point2d& p : r) vertices.emplace_back(p);
    draw->DrawStrokedPolyline(vertices.data(), static_cast<int>(vertices.size()), kPlanBarWidth, kPlanBendRadius, 0,
                              0, false);
}

// A length label beside the segment a-b, on its right.
void LengthText(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b, long long length) {
    // The text runs from a towards b, so swapping the two ends turns the label round and moves it
    // to the other side of the segment.
    const sys::Point2d u = (b - a).Normalized();
    Text(draw, sys::Point2d::MidPoint(a, b) - u.Perpendicular() * 10.0, std::to_wstring(length), 120.0F, Angle(u), 9,
         0.8F);
}

// A bent bar folded into the plan: turned a quarter about the plan line from its first to its
// last vertex.
std::vector<sys::Point2d> FoldedIntoPlan(const std::vector<sys::Point3d>& v) {
    std::vector<sys::Point2d> out;
    // The list must not be empty. The axis drops its height, so a U of (0,0,300), (0,0,0),
    // (1000,0,0), (1000,0,300) has the axis (1,0,0) and comes out as (0,0), (0,-300), (1000,-300),
    // (1000,0): its legs lie flat at full length.
    sys::Point3d k(v.back().x - v.front().x, v.back().y - v.front().y, 0.0);
    const double length = k.Length();
    // When the first and last vertices coincide in plan there is no axis to turn about, and the
    // scaling below would divide by zero; the points are projected as they are.
    if (length <= 0.0) {
        for (const sys::Point3d& p : v)
            out.push_back(PlanPoint(p));
        return out;
    }
    k = k * (1.0 / length);
    for (const sys::Point3d& p : v) {
        const sys::Point3d q = p - v.front();
        // By -90 degrees: q cos + (k x q) sin + k (k . q)(1 - cos), cos 0 and sin -1.
        const sys::Point3d cross(k.y * q.z - k.z * q.y, k.z * q.x - k.x * q.z, k.x * q.y - k.y * q.x);
        const sys::Point3d turned = k * k.Dot(q) - cross;
        out.push_back(PlanPoint(v.front() + turned));
    }
    return out;
}

} // namespace

// A path of one vector is a straight bar set along the span; a longer path is folded from its own
// start and not moved along the span. After the whole bar is drawn, r holds the part not yet
// labelled, and the joint loop consumes it from the front.
void ShapeBasicBarRow::DrawPlan(sys::WorldDraw* draw, const std::vector<RebarJoint>& joints, bool mainBar) const {
    if (draw == nullptr || path.empty()) return;
    draw->SetColor(0, 128, 0);
    std::vector<sys::Point2d> r;
    if (path.size() == 1) {
        const sys::Point2d e = PlanPoint(path.front());
        if (kind == kRowStaggered) {
            // The staggered bar is drawn at half the span, with its count and spacing on one side
            // and its length on the other; it returns before the joint loop, so joints are not
            // drawn on it.
            const sys::Point2d p = PlanPoint(start + direction * (span * 0.5));
            const sys::Point2d n = e.Normalized().Perpendicular();
            PlanBar(draw, {p, p + e});
            std::wstring count = std::to_wstring(this->count);
            spec.AppendSpacingText(count, true);
            Text(draw, p + n * 50.0 + e * 0.4, count, 200.0F, Angle(e), 1, 0.7F);
            Text(draw, p - n * 50.0 + e * 0.4, std::to_wstring(static_cast<long long>(path.front().Length())),
                 200.0F, Angle(e), 9, 0.7F);
            return;
        }
        // An edge pair has no bar between its two ends, so its first bar is shown. In a plain row
        // with a span of 2000, a main bar stands at 1000 and a distribution bar at 900.
        const sys::Point2d p =
            kind == kRowEdgePair
                ? PlanPoint(start)
                : PlanPoint(start + direction * (span * (mainBar ? kMainBarAt : kDistributionBarAt)));
        r = {p, p + e};
    } else {
        r = FoldedIntoPlan(Vertices());
    }
    if (r.size() < 2) return;
    PlanBar(draw, r);
    const sys::Point2d u0 = (r[1] - r[0]).Normalized();
    std::wstring specText = std::to_wstring(count) + spec.spec.Format(!joints.empty());
    if (specText.size() > kSpecTextCapacity) specText.resize(kSpecTextCapacity);
    Text(draw, sys::Point2d::MidPoint(r[0], r[1]) + u0.Perpendicular() * 20.0, specText, 100.0F, Angle(u0), 1, 0.8F);
    // The number comes from the 3D path vector and the place from the plan: a single vector (300,
    // 0, 400) is drawn 300 long and labelled 500.
    if (joints.empty()) {
        for (std::size_t j = 1; j < r.size() && j - 1 < path.size(); ++j)
            LengthText(draw, r[j - 1], r[j], static_cast<long long>(path[j - 1].Length()));
        return;
    }
    // Each joint cuts the bar: the stretch before it is labelled and the bar goes on from it.
    for (std::size_t k = 0; k < joints.size(); ++k) {
        const RebarJoint& joint = joints[k];
        // The mark is twice this long, so it never falls below 50: a length of 30 gives 50, a
        // length of 600 gives 600.
        const int half = std::max(joint.length / 2, 25);
        long long rem = joint.gap;
        // rem is the distance still to go to the joint, and whole segments are used up first: a
        // gap of 4000 over a first segment of 300 leaves 3700 in the next. A joint beyond the end
        // leaves one vertex in r, and then neither later joints nor the closing loop draw
        // anything.
        while (rem > 0 && r.size() >= 2) {
            const sys::Point2d h = r[0];
            const sys::Point2d m = (r[1] - h).Normalized();
            const long long segment = static_cast<long long>((r[1] - h).Length());
            if (rem < segment) {
                rem += joint.EffectiveLength();
                const sys::Point2d t = h + m * static_cast<double>(rem);
                const sys::Point2d o = t + m * (2.0 * half);
                // Added after t and o are fixed, so the previous joint's effective length extends
                // the label and the new start of the bar but not the position of this mark.
                if (k > 0) rem += joints[k - 1].EffectiveLength();
                r[0] = h + m * static_cast<double>(rem);
                Text(draw, h + m * (rem * 0.5) - m.Perpendicular() * 10.0, std::to_wstring(rem), 120.0F, Angle(m), 9,
                     0.8F);
                if (joint.IsMarked())
                    draw->SetColor(255, 128, 64);
                else
                    draw->SetColor(0, 255, 255);
                const sys::Point2d mark[2] = {t, o};
                draw->DrawPolyline(mark, 2, kPlanMarkWidth, false);
                draw->SetColor(0, 128, 0);
                wchar_t label[RebarJoint::kLabelCapacity] = {};
                joint.FormatLabel(label, nullptr);
                Text(draw, sys::Point2d::MidPoint(t, o) - m.Perpendicular() * 30.0, label, 120.0F, Angle(m), 9, 0.8F);
                // rem held the label's length by now; zero ends the loop, so a joint cuts the bar
                // once.
                rem = 0;
            } else {
                rem -= segment;
                LengthText(draw, h, r[1], segment);
                r.erase(r.begin());
            }
        }
    }
    // The cuts moved r[0] forward by the effective lengths, and the first remaining stretch gets
    // them back. With a bar of 10000, one joint at gap 4000 and an effective length of 500, the
    // labels read 4500 and 5500 + 500 = 6000, the bar plus one lap.
    const long long laps = static_cast<long long>(joints.back().EffectiveLength()) * static_cast<long long>(joints.size());
    for (std::size_t j = 1; j < r.size(); ++j) {
        const long long length = static_cast<long long>((r[j] - r[j - 1]).Length()) + (j == 1 ? laps : 0);
        LengthText(draw, r[j - 1], r[j], length);
    }
}

void ShapeBasicBarRow::Draw3d(sys::WorldDraw* draw, int colorMode, const std::vector<RebarJoint>& joints) const {
    if (draw == nullptr || path.empty()) return;
    const double s = Spacing();
    if (path.size() == 1) {
        const sys::Point3d& d = path.front();
        if (kind == kRowStaggered) {
            // A bar of 900 shifts by 100, so bars 0, 2, ... cover 0 to 900 and bars 1, 3, ...
            // cover 100 to 1000 of a full length of 1000.
            const sys::Point3d e = d * kStaggerShare;
            sys::Point3d q = start;
            for (int i = 0; i < count; ++i) {
                Tube(draw, {q, q + d}, kBarRadius);
                q = i % 2 == 0 ? q + e : q - e;
                // The step to the last bar is what remains of the span: with span 1000, spacing
                // 300 and 5 bars, the offsets are 0, 300, 600, 900 and then 1000.
                q = q + direction * (count == i + 2 ? span - s * i : s);
            }
            return;
        }
        if (kind == kRowEdgePair) {
            Tube(draw, {start, start + d}, kBarRadius);
            const sys::Point3d far = start + direction * static_cast<double>(span);
            Tube(draw, {far, far + d}, kBarRadius);
            return;
        }
        sys::Point3d q = start;
        std::vector<std::vector<sys::Point3d>> marks;
        for (int j = 0; j < count; ++j) {
            // The last step again closes on the span, here counted from the bar being reached; a
            // single bar stays at the start.
            if (j > 0) q = q + direction * (j == count - 1 ? span - (j - 1) * s : s);
            std::vector<sys::Point3d> bar;
            if (DrawnLeg(startLeg)) bar.push_back(q + startLeg);
            // A start leg shifts the straight run by one index, so the range given to JointMarks
            // covers q and q + d and leaves both legs out.
            const std::size_t main = bar.size();
            bar.push_back(q);
            bar.push_back(q + d);
            if (DrawnLeg(endLeg)) bar.push_back(q + d + endLeg);
            // Set again for each bar, because the marks of the previous one changed the sink's
            // colour.
            SetBarColour(draw, colorMode);
            JointMarks(bar, main, main + 2, joints, &marks);
            Tube(draw, bar, kBarRadius);
            for (std::size_t k = 0; k < marks.size(); ++k) {
                if (joints[k].IsMarked())
                    draw->SetColor(255, 128, 64);
                else
                    draw->SetColor(0, 255, 255);
                DrawMark(draw, marks[k]);
            }
        }
        return;
    }
    // A bent bar: one polyline, translated to each bar of the row.
    const std::vector<sys::Point3d> bar = Vertices();
    std::vector<std::vector<sys::Point3d>> marks;
    JointMarks(bar, 0, bar.size(), joints, &marks);
    for (int l = 0; l < count; ++l) {
        // The last bar sits at the span even when that is no multiple of the spacing. The test for
        // two bars keeps a single bar at offset 0 instead of at the far end.
        const double along = count >= 2 && l == count - 1 ? static_cast<double>(span) : l * s;
        // Each offset is measured from the first bar, so the matrix must be restored after each
        // bar; otherwise offsets of 300 and 600 would add up to 900.
        draw->PushMatrix();
        const sys::Point3d offset = direction * along;
        draw->Translate(offset.x, offset.y, offset.z);
        SetBarColour(draw, colorMode);
        Tube(draw, bar, kBarRadius);
        draw->SetColor(0, 255, 255);
        for (const std::vector<sys::Point3d>& mark : marks) DrawMark(draw, mark);
        draw->PopMatrix();
    }
}

} // namespace korvath
