// How far the rows of support bars reach into a span, and the largest bar spec of a row:
// what the spacer bars between the rows are measured from.
#include <algorithm>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/spacer_bars.h"

namespace korvath {

namespace {

bool RunsThrough(const BeamBar& bar) {
    const bool fromStart = bar.startKind == BeamBar::kBeamEnd || bar.startKind == BeamBar::kStartSupport;
    const bool toEnd = bar.endKind == BeamBar::kBeamEnd || bar.endKind == BeamBar::kEndSupport;
    return fromStart && toEnd;
}

} // namespace

// Row 0 is skipped, so entry k belongs to run k + 1, and a group with fewer than two runs gives an
// empty list.
std::vector<int> SupportRowExtents(const BarGroup& group, int length) {
    std::vector<int> extents;
    for (std::size_t row = 1; row < group.runs.size(); ++row) {
        int extent = 0;
        for (const BeamBar* bar : group.runs[row].bars) {
            if (bar == nullptr) continue;
            if (RunsThrough(*bar)) {
                // One through bar settles the row at the full span, whatever the others measure.
                extent = length;
                break;
            }
            if (bar->startKind == BeamBar::kStartSupport || bar->endKind == BeamBar::kEndSupport) {
                int barLength = 0;
                bar->Length(&barLength);
                extent = std::max(extent, barLength);
            }
        }
        // Rows that reach no support are still entered, as 0, to keep the indexes in step.
        extents.push_back(extent);
    }
    return extents;
}

// spec is written only on success; a row that is out of range, empty or holds only null bars
// returns false and leaves it alone.
bool RowLargestSpec(const BarGroup& group, std::size_t row, RebarSpec& spec) {
    if (row >= group.runs.size()) return false;
    const BeamBar* largest = nullptr;
    for (const BeamBar* bar : group.runs[row].bars) {
        if (bar == nullptr) continue;
        // On equal diameters the earlier bar wins.
        if (largest == nullptr || bar->kindSpec.spec.DiameterMm() > largest->kindSpec.spec.DiameterMm())
            largest = bar;
    }
    if (largest == nullptr) return false;
    spec = largest->kindSpec.spec;
    return true;
}

} // namespace korvath
