// LapLengthMemo and the thinnest bar of a row that decides a lap.
#include "plugins/korvath/beamcalc/lap_length_memo.h"

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/kind_spec.h"

namespace korvath {

namespace {

// Half millimetres, so that a 6.5 bar sorts between 6 and 7.
int HalfMillimetres(RebarSpec s) {
    // A whole diameter of 6 with the half flag gives 13, between 12 for 6 and 14 for 7.
    return s.DiameterMm() * 2 + ((s.diameter & RebarSpec::kHalfMillimetre) != 0 ? 1 : 0);
}

} // namespace

// Returns an empty spec when the row does not exist or holds no usable bar. Of equally thin bars
// the first one is kept.
RebarSpec RowSmallestSpec(const BarGroup& group, std::size_t row) {
    RebarSpec best;
    if (row >= group.runs.size()) return best;
    for (const BeamBar* bar : group.runs[row].bars) {
        if (bar == nullptr || bar->kindSpec.kind == KindSpec::kErection) continue;
        const RebarSpec s = bar->kindSpec.spec;
        if (s.IsEmpty()) continue;
        if (best.IsEmpty() || HalfMillimetres(s) < HalfMillimetres(best)) best = s;
    }
    return best;
}

int LapLengthMemo::Get(std::size_t row, bool atStart, bool erection, BeamKind kind, int grade,
                       const BarGroup& through, const BarGroup& support) {
    // The slot depends on atStart and erection alone, so later calls get the first answer whatever
    // row, kind, grade or groups they pass.
    std::int32_t& slot = slots_[(atStart ? 0 : 2) + (erection ? 1 : 0)];
    // Zero means not yet computed; a computed lap of zero is stored as -1, so that it is not
    // worked out again.
    if (slot != 0) return slot < 0 ? 0 : slot;
    RebarSpec spec = RowSmallestSpec(support, row);
    const RebarSpec other = RowSmallestSpec(through, row);
    // The through bar decides only when it is strictly thinner or the support row has none.
    if (!other.IsEmpty() && (spec.IsEmpty() || HalfMillimetres(other) < HalfMillimetres(spec))) spec = other;
    int lap = 0;
    const BeamSettings& settings = ModuleBeamSettings();
    if (erection)
        settings.ErectionBarLap(grade, spec, &lap);
    else
        settings.ThroughBarLap(grade, spec, kind, &lap);
    slot = lap == 0 ? -1 : lap;
    return lap;
}

} // namespace korvath
