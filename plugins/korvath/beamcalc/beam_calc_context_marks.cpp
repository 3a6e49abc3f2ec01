// BeamCalcContext: the stretches of the spans that get extra stirrups. With the setting for
// added stirrups at laps, the driver marks on every span the stretches where the laps of its
// top and bottom bars lie, then has each span sort and merge them; the stirrup step turns
// them into zones of their own.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

// A bar segment runs along a span segment when their directions agree this closely.
constexpr double kAlongCosine = 0.9997;

} // namespace

void BeamCalcContext::ClearSpanMarks() {
    for (auto& c : calculators) {
        if (c->span != nullptr) c->span->extraStirrupRanges.clear();
    }
}

void BeamCalcContext::CloseSpanMarks() {
    for (auto& c : calculators) {
        if (c->span != nullptr) c->span->MergeExtraStirrupRanges();
    }
}

void BeamCalcContext::MarkBarStretches(const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d ab = b.Subtract(a);
    const double abLength = ab.Length();
    if (abLength <= 0.0) return;
    const sys::Point2d abDir = ab.Divide(abLength);
    for (auto& calc : calculators) {
        BeamRebarCalculator& c = *calc;
        if (c.span == nullptr) continue;
        // A stretch on a later segment of a bent span lies that much further along it.
        double along = 0.0;
        for (std::size_t i = 1; i < c.centreLine.size(); ++i) {
            const sys::Point2d p = c.centreLine[i - 1];
            const sys::Point2d pq = c.centreLine[i].Subtract(p);
            const double pqLength = pq.Length();
            const double segmentStart = along;
            along += pqLength;
            if (pqLength <= 0.0) continue;
            const sys::Point2d u = pq.Divide(pqLength);
            if (u.Dot(abDir) < kAlongCosine) continue;
            const sys::Point2d ap = a.Subtract(p);
            if (std::abs(ap.x * u.y - ap.y * u.x) > c.section.width / 2.0) continue;
            const double projection = ap.Dot(u);
            const double from = std::max(0.0, projection);
            const double to = std::min(pqLength, projection + abLength);
            const long start = std::lround(segmentStart + from);
            const long length = std::lround(to - from);
            if (length <= 0) continue;
            c.span->extraStirrupRanges.push_back(
                {static_cast<std::int32_t>(start), static_cast<std::uint32_t>(length)});
        }
    }
}

void BeamCalcContext::MarkLapStretches(const std::vector<std::unique_ptr<sys::Entity>>& barOutput) {
    std::vector<sys::Segment3d> segments;
    for (const auto& entity : barOutput) {
        const auto* group = dynamic_cast<const ZrdGroupRebar*>(entity.get());
        if (group == nullptr) continue;
        if (group->kind != ZrdGroupRebar::kTopBars && group->kind != ZrdGroupRebar::kBottomBars) continue;
        for (const RebarShapeEdit& record : group->records)
            LapJointSegments(record, segments);
    }
    for (const sys::Segment3d& s : segments)
        MarkBarStretches({s.start.x, s.start.y}, {s.end.x, s.end.y});
}

} // namespace korvath
