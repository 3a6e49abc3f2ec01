/*
 * Flattens a bar group's first bar into the plan and converts between label percentages and points
 * on that flattened path. LabelPoint and MoveLabelTo both measure along PlanOutline without legs,
 * so a percentage means the same place when it is drawn and when it is dragged. The outline itself
 * depends on the across percentage, which therefore has to be settled before the along one.
 */
#include "plugins/korvath/pilecaps/pile_bar_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tolvek/sys/geometry/matrix44.h"

namespace korvath {

sys::Point2d ReadableDirection(sys::Point2d d) {
    // A direction within 1e-9 of vertical is judged by y instead, so (0, -1) becomes (0, 1) and
    // rounding noise in x cannot flip the text.
    if (d.x < -1e-9 || (std::fabs(d.x) <= 1e-9 && d.y < 0.0)) d = d * -1.0;
    return d;
}

std::vector<sys::Point2d> PlanOutline(const PileBarGroup& g, bool withLegs) {
    std::vector<sys::Point2d> out;
    if (g.segments.empty()) return out;
    const sys::Point3d p = g.start + g.direction * (g.length * g.LabelPos(0) / 100.0);
    std::vector<sys::Point3d> v{p};
    for (const sys::Point3d& s : g.segments)
        v.push_back(v.back() + s);
    if (withLegs && g.startLeg.Length() > 0.0) v.insert(v.begin(), p + g.startLeg);
    if (withLegs && g.endLeg.Length() > 0.0) v.push_back(v.back() + g.endLeg);
    sys::Point3d axis = g.segments.front();
    axis.z = 0.0;
    const double n = axis.Length();
    // A quarter turn about the first segment's horizontal run lays the bar's height flat: a
    // segment 400 straight down shows as 400 at right angles to that run. A vertical first segment
    // gives no axis, so nothing is turned.
    const sys::Matrix44 r = n > 0.0 ? sys::Matrix44::Rotation(axis * (1.0 / n), -std::numbers::pi / 2.0)
                                    : sys::Matrix44::Translation(0.0, 0.0, 0.0);
    for (const sys::Point3d& q : v) {
        const sys::Point3d turned = p + r.TransformPoint3d(q - p);
        out.emplace_back(turned.x, turned.y);
    }
    return out;
}

bool LabelPoint(const PileBarGroup& g, sys::Point2d* point, sys::Point2d* direction) {
    const std::vector<sys::Point2d> w = PlanOutline(g, false);
    if (w.size() < 2) return false;
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < w.size(); ++i)
        total += (w[i + 1] - w[i]).Length();
    double r = total * g.LabelPos(1) * 0.01;
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        const sys::Point2d d = w[i + 1] - w[i];
        const double l = d.Length();
        const sys::Point2d u = l > 0.0 ? d * (1.0 / l) : sys::Point2d(1.0, 0.0);
        // With pieces of 300, 900 and 300 at 50 percent, r starts at 750, the first piece uses 300
        // and the label lies 450 along the second. The last piece takes whatever is left, so a
        // percentage of 100 or more ends on the last vertex.
        if (l > r || i + 2 == w.size()) {
            *point = l > r ? w[i] + u * r : w[i + 1];
            *direction = ReadableDirection(u);
            return true;
        }
        r -= l;
    }
    return false;
}

void MoveLabelTo(PileBarGroup& g, const sys::Point2d& q) {
    const sys::Point2d spread(g.direction.x, g.direction.y);
    const double n = spread.Length();
    if (g.length != 0 && n > 0.0) {
        const double t =
            std::clamp((spread * (1.0 / n)).Dot(q - sys::Point2d(g.start.x, g.start.y)) / g.length, 0.0, 1.0);
        g.SetLabelPos(0, static_cast<int>(t * 100.0));
    }
    // Built only now, since the across position just set moves the whole outline.
    const std::vector<sys::Point2d> w = PlanOutline(g, false);
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < w.size(); ++i)
        total += (w[i + 1] - w[i]).Length();
    if (total <= 0.0) return;
    double acc = 0.0;
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        const sys::Point2d d = w[i + 1] - w[i];
        const double l = d.Length();
        if (l <= 0.0) continue;
        const double h = (d * (1.0 / l)).Dot(q - w[i]);
        // The first piece on which q projects between the ends takes the label; when none does,
        // the along percentage stays as it was.
        if (h >= 0.0 && h <= l) {
            acc += h;
            g.SetLabelPos(1, static_cast<int>(std::clamp(acc / total, 0.0, 1.0) * 100.0));
            return;
        }
        acc += l;
    }
}

} // namespace korvath
