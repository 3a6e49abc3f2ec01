// BeamRebarCalculator::CollectSideBarOffsets: the depths of the side-bar rows below the top
// of the span, at which the tie bars are placed later.
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

namespace korvath {

namespace {

// Start code of side bars that take no tie.
constexpr std::uint32_t kNoTieStart = BeamBar::kNotJoined;

bool TakesTie(const BeamBar* bar) {
    return bar != nullptr && !bar->vertices.empty() && bar->startKind != kNoTieStart;
}

int TruncatedZ(const BeamBar& bar) {
    return static_cast<int>(bar.vertices.front().z);
}

} // namespace

void BeamRebarCalculator::CollectSideBarOffsets() {
    sideBarOffsets.clear();
    for (BeamRebarCalculator* member : members)
        member->sideBarOffsets.clear();
    if (!sideBars.runs.empty()) {
        const BarRun& firstRun = sideBars.runs.front();
        const std::vector<sys::Point3d>* profile =
            span != nullptr && span->topProfile.size() >= 2 ? &span->topProfile : nullptr;
        if (context != nullptr && context->OverrideMode() && profile != nullptr) {
            // Measured square to the sloped top: along the profile, across it in plan.
            const sys::Point3d& p0 = (*profile)[0];
            const sys::Point3d along = (*profile)[1].Subtract(p0).Normalized();
            const sys::Point3d across = sys::Point3d(-along.y, along.x, 0).Normalized();
            const sys::Point3d normal = along.Cross(across);
            for (const BeamBar* bar : firstRun.bars)
                if (TakesTie(bar))
                    sideBarOffsets.push_back(static_cast<int>((bar->vertices.front().z - p0.z) * normal.z));
        } else if (!members.empty()) {
            // Each run of a group serves the spans from its first bar's start to its end.
            for (const BarRun& run : sideBars.runs) {
                if (run.code != 2 || run.bars.empty() || run.bars.front() == nullptr) continue;
                BeamRebarCalculator* s = run.bars.front()->startCalc;
                BeamRebarCalculator* last = run.bars.front()->endCalc;
                if (s == nullptr) continue;
                for (const BeamBar* bar : run.bars)
                    if (TakesTie(bar)) s->sideBarOffsets.push_back(TruncatedZ(*bar) - s->topLevel);
                if (s == last) continue;
                for (BeamRebarCalculator* c = s->next; c != nullptr; c = c->next) {
                    c->sideBarOffsets = s->sideBarOffsets;
                    if (c == last) break;
                }
            }
        } else {
            for (const BeamBar* bar : firstRun.bars)
                if (TakesTie(bar)) sideBarOffsets.push_back(TruncatedZ(*bar) - topLevel);
        }
    }
    if (singleGroup != 0) return;
    if (BeamRebarCalculator* following = NextGroup()) following->CollectSideBarOffsets();
}

} // namespace korvath
