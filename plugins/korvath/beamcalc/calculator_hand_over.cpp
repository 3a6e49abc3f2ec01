// BeamRebarCalculator: handing the finished runs over to the context, the queries that tell
// a step which group and which kind of end it has at a span end, the slab over the span and
// the span kinds written into the beam.
#include <algorithm>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/row_context.h"
#include "plugins/korvath/beamcalc/row_list_operations.h"
#include "plugins/korvath/beamcalc/staggered_run_split.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

// Appends the group's runs to the target, each split into rows of like bars; a bar that
// several groups share goes over once. Single-leg ties with a context keep the first row
// of a span whose legs differ in length whole (their merging with the stirrups).
void AppendRunsTo(const BarGroup& group, BarGroup& target, const RowContext* context) {
    const RowContext none;
    CollectRowGroups(group, target, context != nullptr ? *context : none);
}

// Appends the group's runs as they are.
void AppendRunsUnsplit(const BarGroup& group, BarGroup& target) {
    target.runs.insert(target.runs.end(), group.runs.begin(), group.runs.end());
}

// The slab band around a span is this much wider than the beam on each side.
constexpr double kSlabBandMargin = 3.0;

} // namespace

void BeamRebarCalculator::SetBarStatus(BarGroup& group, std::uint8_t value) {
    for (BarRun& run : group.runs) {
        for (BeamBar* bar : run.bars) {
            if (bar != nullptr && bar->status != value && bar->status != 2) bar->status = value;
        }
    }
}

void BeamRebarCalculator::HandOverBars(int flags, bool force) {
    if (context == nullptr) return;
    const bool all = flags == -1;
    const BeamSettings& settings = ModuleBeamSettings();
    if (all || (flags & 1) != 0) {
        SetBarStatus(topLeftBars, 1);
        SetBarStatus(topMidBars, 1);
        SetBarStatus(topRightBars, 1);
        BarGroup& target = context->TopBars();
        const std::size_t n = target.runs.size();
        AppendRunsTo(topLeftBars, target, nullptr);
        AppendRunsTo(topMidBars, target, nullptr);
        AppendRunsTo(topRightBars, target, nullptr);
        if (!(settings.TopBarJointZoned() && !force)) SplitStaggeredRuns(target, static_cast<int>(n));
    }
    if (all || (flags & 4) != 0) {
        SetBarStatus(sideBars, 1);
        BarGroup& target = context->SideBars();
        const std::size_t n = target.runs.size();
        AppendRunsTo(sideBars, target, nullptr);
        SplitStaggeredRuns(target, static_cast<int>(n));
    }
    if (all || (flags & 2) != 0) {
        BarGroup& target = context->BottomBars();
        const std::size_t n = target.runs.size();
        AppendRunsTo(bottomLeftBars, target, nullptr);
        AppendRunsTo(bottomMidBars, target, nullptr);
        AppendRunsTo(bottomRightBars, target, nullptr);
        if (!(settings.BottomBarJointZoned() && !force)) SplitStaggeredRuns(target, static_cast<int>(n));
    }
    if (all) {
        AppendRunsUnsplit(couplingCrossBars, context->GroupList(BeamCalcContext::kCrossSlot));
        AppendRunsUnsplit(couplingDiagonalBars, context->GroupList(BeamCalcContext::kDiagonalSlot));
        AppendRunsUnsplit(spacerBars, context->GroupList(BeamCalcContext::kSpacerSlot));
    }
    if (singleGroup == 0) {
        if (BeamRebarCalculator* following = NextGroup()) following->HandOverBars(flags, force);
    }
}

void BeamRebarCalculator::HandOverTieGroups(int flags) {
    if (context == nullptr) return;
    if (flags == -1 || (flags & 8) != 0) {
        AppendRunsTo(singleLegBars, context->GroupList(BeamCalcContext::kSingleLegSlot), &context->rowContext);
        AppendRunsTo(sideBarTies, context->GroupList(BeamCalcContext::kSideTieSlot), &context->rowContext);
        AppendRunsTo(haunchBars, context->GroupList(BeamCalcContext::kHaunchSlot), nullptr);
    }
    if (singleGroup == 0) {
        if (BeamRebarCalculator* following = NextGroup()) following->HandOverTieGroups(flags);
    }
}

BarGroup& BeamRebarCalculator::EndGroup(int kind, bool atStart) {
    if (kind == 1 || kind == 2) {
        BarGroup& startGroup = kind == 1 ? topLeftBars : bottomLeftBars;
        BarGroup& endGroup = kind == 1 ? topRightBars : bottomRightBars;
        if (atStart) {
            const bool tip = members.empty() && IsFree(leftEnd) && PreviousGroup() == nullptr;
            return tip ? endGroup : startGroup;
        }
        const bool tip = members.empty() && IsFree(rightEnd) && NextGroup() == nullptr;
        return tip ? startGroup : endGroup;
    }
    if (kind == 11) return couplingCrossBars;
    if (kind == 12) return couplingDiagonalBars;
    return sideBars;
}

int BeamRebarCalculator::EndCondition(bool atStart) {
    if (atStart) {
        const SpanEnd& here = leftEnd;
        if (IsFree(here)) return 0;
        if (IsFree(rightEnd) && NextGroup() == nullptr && members.empty()) return 3;
        if (PreviousGroup() == nullptr) return 1;
        return 2;
    }
    const SpanEnd& here = GroupLast()->rightEnd;
    if (IsFree(here)) return 0;
    if (IsFree(leftEnd) && PreviousGroup() == nullptr) return 3;
    if (NextGroup() == nullptr) return 1;
    return 2;
}

void BeamRebarCalculator::FindSlabThickness() {
    slabThickness = 0;
    const BeamSettings& settings = ModuleBeamSettings();
    if (context != nullptr && context->OptionBit1()) {
        slabThickness = settings.slabThickness;
        return;
    }
    const double d = section.width * 0.5 + kSlabBandMargin;
    std::vector<sys::Point2d> band;
    std::vector<sys::Point2d> other;
    OffsetPolyline(centreLine, d, band);
    OffsetPolyline(centreLine, -d, other);
    band.insert(band.end(), other.rbegin(), other.rend());
    int thickness = 0;
    if (context != nullptr) context->SlabThicknessOver(&thickness, band, topLevel);
    slabThickness = thickness != 0 ? thickness : settings.slabThickness;
}

void BeamRebarCalculator::MarkSpanKinds() {
    if (span != nullptr && (context == nullptr || !context->OptionBit1())) span->topProfile.clear();
    int kind = 3;
    if (PreviousGroup() == nullptr && members.empty() && IsFree(leftEnd))
        kind = 1;
    else if (NextGroup() == nullptr && members.empty() && IsFree(GroupLast()->rightEnd))
        kind = 2;
    if (beam != nullptr) beam->SetSpanKind(spanIndex, kind);
    // Every group of the beam is classified, one after the other.
    if (BeamRebarCalculator* following = NextGroup()) following->MarkSpanKinds();
}

} // namespace korvath
