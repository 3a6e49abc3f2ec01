// Splitting a row of computed bars into rows of like bars.
#include <cmath>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

namespace {

// The bar's status (0 open, 1 handed over) becomes 2 once the bar was put into a row of
// like bars: a bar that several groups of a span share (a bar through the span) is grouped
// once, and the hand-over marking leaves it alone from then on.
constexpr std::uint8_t kGrouped = 2;

std::uint8_t& GroupMark(BeamBar& bar) {
    return bar.status;
}

bool HasUnjoinedEnd(const BeamBar& bar) {
    return bar.startKind == BeamBar::kNotJoined || bar.endKind == BeamBar::kNotJoined;
}

// The plan unit vector of the segment from a to b; zero for a vertical or empty segment.
sys::Point2d BarRunSplitPlanUnit(const sys::Point3d& a, const sys::Point3d& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double n = std::hypot(dx, dy);
    return n > 0.0 ? sys::Point2d{dx / n, dy / n} : sys::Point2d{};
}

double PlanDot(const sys::Point3d& a, const sys::Point3d& b, const sys::Point2d& u) {
    return (b.x - a.x) * u.x + (b.y - a.y) * u.y;
}

// Bars with an end that is never joined at a support are alike only when their ends lie
// within 5 mm of each other along the bar.
bool EndsApart(const BeamBar& p, const BeamBar& g) {
    const std::size_t n = p.vertices.size();
    const sys::Point2d u = BarRunSplitPlanUnit(p.vertices[0], p.vertices[1]);
    if (std::fabs(PlanDot(p.vertices.front(), g.vertices.front(), u)) > 5.0) {
        return true;
    }
    const sys::Point2d w = BarRunSplitPlanUnit(p.vertices[n - 2], p.vertices[n - 1]);
    return std::fabs(PlanDot(p.vertices.back(), g.vertices.back(), w)) > 5.0;
}

} // namespace

void BarRun::SplitInto(BarRunList& list) const {
    const int category = list.kind;
    // A copy: the list may hold this row, and it grows below.
    const std::vector<BeamBar*> own = bars;
    for (BeamBar* p : own) {
        if (p == nullptr || GroupMark(*p) == kGrouped || p->vertices.size() < 2) {
            continue;
        }
        bool taken = false;
        for (BarRun& q : list.runs) {
            if (q.bars.empty() || q.bars.front() == nullptr || q.points != points) {
                continue;
            }
            if (category == 3 && (q.direction.x != direction.x || q.direction.y != direction.y ||
                                  q.direction.z != direction.z)) {
                continue;
            }
            const BeamBar& g = *q.bars.front();
            if (category >= 1 && category <= 3 && HasUnjoinedEnd(*p) && HasUnjoinedEnd(g) &&
                !g.vertices.empty() && EndsApart(*p, g)) {
                continue;
            }
            if (g.SameAs(*p, true)) {
                q.bars.push_back(p);
                GroupMark(*p) = kGrouped;
                taken = true;
                break;
            }
        }
        if (!taken) {
            BarRun run(code, direction);
            run.points = points;
            run.index = index;
            run.bars.push_back(p);
            list.runs.push_back(std::move(run));
            GroupMark(*p) = kGrouped;
        }
    }
}

} // namespace korvath
