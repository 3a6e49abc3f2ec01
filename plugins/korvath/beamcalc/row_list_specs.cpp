/*
 * Reads specs and lengths off the bars of a row list without changing the list. The three spec
 * functions reach their row through one bounds-checked lookup, compare bars by whole-millimetre
 * diameter and write the result through a caller's pointer that must not be null. The length
 * function walks the rows itself and appends to the caller's vector.
 */
#include "plugins/korvath/beamcalc/row_list_specs.h"

#include <algorithm>
#include <cstdlib>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

namespace {

const BarRun* RowAt(const BarRunList& list, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= list.runs.size()) {
        return nullptr;
    }
    return &list.runs[static_cast<std::size_t>(row)];
}

int Millimetres(const RebarSpec& spec) {
    return RebarSpec::DiameterMm(spec.diameter);
}

} // namespace

bool MinRowSpec(const BarRunList& list, int row, RebarSpec* spec) {
    const BarRun* run = RowAt(list, row);
    if (run == nullptr) {
        return false;
    }
    for (const BeamBar* bar : run->bars) {
        if (bar == nullptr || bar->kindSpec.kind == KindSpec::kErection) {
            continue;
        }
        // A diameter of 0 marks an empty spec. A spec already set on entry acts as an upper limit:
        // with 20 passed in, bars of 22 and 25 leave it at 20.
        if (Millimetres(*spec) == 0 || Millimetres(bar->kindSpec.spec) < Millimetres(*spec)) {
            *spec = bar->kindSpec.spec;
        }
    }
    return true;
}

bool MaxRowSpec(const BarRunList& list, int row, RebarSpec* spec) {
    const BarRun* run = RowAt(list, row);
    if (run == nullptr) {
        return false;
    }
    // Makes the first bar overwrite whatever the caller passed in. A row without bars leaves *spec
    // alone and still gives true.
    bool first = true;
    for (const BeamBar* bar : run->bars) {
        if (bar == nullptr) {
            continue;
        }
        if (first || Millimetres(bar->kindSpec.spec) > Millimetres(*spec)) {
            *spec = bar->kindSpec.spec;
        }
        first = false;
    }
    return true;
}

void PickRowSpec(const BarRunList& list, int row, const BeamBar& bar, RebarSpec* spec, bool flag) {
    *spec = bar.kindSpec.spec;
    const BarRun* run = RowAt(list, row);
    if (run == nullptr) {
        return;
    }
    const BeamBar* nearest = nullptr;
    int best = 0;
    for (const BeamBar* other : run->bars) {
        if (other == nullptr ||
            (flag ? other->endKind != BeamBar::kStartSupport : other->startKind != BeamBar::kEndSupport)) {
            continue;
        }
        const int difference = std::abs(static_cast<int>(other->startSideOffset - bar.startSideOffset));
        if (nearest == nullptr || difference < best) {
            nearest = other;
            best = difference;
        }
        // An offset under 3 ends the search: with differences 40, 2 and 0 the second bar is taken.
        if (best < 3) {
            break;
        }
    }
    if (nearest != nullptr && Millimetres(nearest->kindSpec.spec) < Millimetres(*spec)) {
        *spec = nearest->kindSpec.spec;
    }
}

void SupportBarLengths(const BarRunList& list, std::vector<int>& out, int fixed) {
    // Row 0 is skipped, so the value for row i is the (i-1)th one appended.
    for (std::size_t i = 1; i < list.runs.size(); ++i) {
        int value = 0;
        bool whole = false;
        for (const BeamBar* bar : list.runs[i].bars) {
            if (bar == nullptr) {
                continue;
            }
            // One such bar settles the row, whatever lengths were gathered before it.
            if ((bar->startKind == 1 || bar->startKind == 2) && (bar->endKind == 1 || bar->endKind == 4)) {
                whole = true;
                break;
            }
            if (bar->startKind == 2 || bar->endKind == 4) {
                int length = 0;
                bar->Length(&length);
                value = std::max(value, length);
            }
        }
        out.push_back(whole ? fixed : value);
    }
}

} // namespace korvath
