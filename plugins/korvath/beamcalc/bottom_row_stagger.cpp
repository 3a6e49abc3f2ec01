// BeamRebarCalculator: staggering the straight ends of the bottom support bars of the second
// and further rows, so that the bends of equal bars in different rows do not meet.
#include <cstddef>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

using SubRuns = std::vector<BarRun>;

// A bar takes part when it is bent at exactly one end by a single segment that the level
// change has not made.
bool Staggers(const BeamBar& bar) {
    if (bar.kindSpec.kind == KindSpec::kNotIntoSupport) return false;
    if (bar.startKind == BeamBar::kNotJoined || bar.endKind == BeamBar::kNotJoined) return false;
    if (bar.HasArc()) return false;
    const int a = bar.startShape.SegmentCount();
    const int b = bar.endShape.SegmentCount();
    if (a > 1 || b > 1 || (a != 0 && b != 0) || a == b) return false;
    if (a != 0 && bar.startKind == 7) return false;
    if (b != 0 && bar.endKind == 7) return false;
    return true;
}

bool SameSpec(const BarRun& run, const BeamBar& bar) {
    return !run.bars.empty() && run.bars.front()->kindSpec.spec == bar.kindSpec.spec;
}

// The lowest row below j holding a sub-run of the spec, else j.
std::size_t FirstRowWithSpec(const std::vector<SubRuns>& rows, std::size_t j, const BeamBar& bar) {
    for (std::size_t i = 0; i < j && i < rows.size(); ++i) {
        for (const BarRun& sub : rows[i])
            if (SameSpec(sub, bar)) return i;
    }
    return j;
}

void StaggerRows(BarGroup& group) {
    std::vector<SubRuns> rows(group.runs.size());
    for (std::size_t i = 0; i < group.runs.size(); ++i) {
        const BarRun& run = group.runs[i];
        for (BeamBar* bar : run.bars) {
            if (bar == nullptr || bar->visited != 0) continue;
            bar->visited = 1;
            if (!Staggers(*bar)) continue;
            BarRun* into = nullptr;
            for (BarRun& sub : rows[i])
                if (SameSpec(sub, *bar)) {
                    into = &sub;
                    break;
                }
            if (into == nullptr) into = &rows[i].emplace_back(run.code, run.direction);
            into->bars.push_back(bar);
        }
    }
    const int indent = ModuleBeamSettings().rowIndent;
    for (std::size_t j = 1; j < rows.size(); ++j) {
        for (BarRun& sub : rows[j]) {
            const BeamBar& first = *sub.bars.front();
            const std::size_t b = FirstRowWithSpec(rows, j, first);
            const int shift = indent * static_cast<int>(j - b);
            if (shift == 0) continue;
            // The straight end: the end without a bend.
            ShiftRowEnds(sub, shift, first.endShape.SegmentCount() == 0);
        }
    }
}

} // namespace

void BeamRebarCalculator::StaggerBottomRows() {
    if (bottomLeftBars.runs.size() > 1) StaggerRows(bottomLeftBars);
    if (!members.empty() && bottomRightBars.runs.size() > 1) StaggerRows(bottomRightBars);
    if (BeamRebarCalculator* following = NextGroup()) following->StaggerBottomRows();
}

} // namespace korvath
