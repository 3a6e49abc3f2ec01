// The raft rebar object's derived geometry: its outline, how many bars its spread holds, the
// line of every bar and the point its label goes to.
#include <cmath>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/geometry/plan_points.h"

namespace nostrel {

namespace {

constexpr int kNarrow = 51;          // mm: a narrower spread holds one bar (two with two groups)
constexpr double kLastSpace = 0.45;  // of the spacing: a larger remainder adds a bar

int AddRebarTruncate(double v) { return std::fabs(v) < 2e9 ? static_cast<int>(v) : 0; }

} // namespace

void ZrdAddRebar::Outline(std::vector<sys::Point2d>* out) const {
    out->clear();
    out->push_back(sys::PlanPoint(firstStart));
    out->push_back(sys::PlanPoint(firstStart + barDir * static_cast<double>(firstLength)));
    out->push_back(sys::PlanPoint(lastStart + barDir * static_cast<double>(lastLength)));
    out->push_back(sys::PlanPoint(lastStart));
}

int ZrdAddRebar::BarCount() const {
    if (RebarKind() == kRadialBars) return defaultGroup.rangeFirst;
    const int s = spec.Spacing();
    if (s == 0) return 0;
    const int w = AddRebarTruncate((lastStart - firstStart).Dot(spreadDir));
    if (w < kNarrow) return groups.size() >= 2 ? 2 : 1;
    int b = w / s;
    if (b == 0) b = 1;
    b += 1;
    const int r = w - (b - 1) * s;
    if (r > kLastSpace * s) b += 1;
    return b;
}

void ZrdAddRebar::BarLines(std::vector<BarLine>* out, bool shiftedEnds) const {
    if (RebarKind() == kRadialBars) {
        const unsigned n = defaultGroup.rangeFirst;
        const sys::Point3d startStep = n > 1 ? barDir * static_cast<double>(firstLength / (n - 1)) : sys::Point3d();
        const sys::Point3d endStep = n > 1 ? barDir * static_cast<double>(lastLength / (n - 1)) : sys::Point3d();
        for (unsigned i = 0; i < n; ++i)
            out->push_back({firstStart + startStep * static_cast<double>(i), lastStart + endStep * static_cast<double>(i)});
        return;
    }
    const int n = BarCount();
    const sys::Point3d a1 = firstStart, b1 = a1 + barDir * static_cast<double>(firstLength);
    const sys::Point3d a2 = lastStart, b2 = a2 + barDir * static_cast<double>(lastLength);
    if (n <= 1) {
        out->push_back({(a1 + a2) * 0.5, (b1 + b2) * 0.5});
        return;
    }
    const sys::Point3d g = shiftedEnds ? sys::Point3d(-barDir.y, barDir.x, 0) : sys::Point3d();
    out->push_back({a1 + g, b1 + g});
    if (n > 2) {
        // n > 2 only for a spread of 51 mm or more, so l is never 0 here.
        const double l = (a2 - a1).Dot(spreadDir);
        const double s = spec.Spacing();
        const sys::Point3d stepStart = (a2 - a1) * (s / l);
        const sys::Point3d stepEnd = (b2 - b1) * (s / l);
        sys::Point3d start = a1, end = b1;
        for (int i = 1; i <= n - 2; ++i) {
            start = start + stepStart;
            end = end + stepEnd;
            out->push_back({start, end});
        }
    }
    out->push_back({a2 - g, b2 - g});
}

sys::Point2d ZrdAddRebar::LabelPoint() const {
    if (RebarKind() == kRadialBars) return sys::PlanPoint(firstStart + barDir * (firstLength * 0.5));
    std::vector<BarLine> lines;
    BarLines(&lines, false);
    if (lines.empty()) return sys::PlanPoint(firstStart);
    const BarLine& middle = lines[lines.size() / 2];
    return sys::PlanPoint((middle.start + middle.end) * 0.5);
}

} // namespace nostrel
