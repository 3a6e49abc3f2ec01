// BeamRebarCalculator: construction, chain and group accessors and the reset of the groups.
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/common/polyline_length.h"

namespace korvath {

namespace {

// An empty haunch record: no haunch, both-end form.
constexpr std::uint8_t kEmptyHaunchFlags = 2;

} // namespace

// Must run before the context appends the new calculator: the list's last entry is taken as
// predecessor, so an object already in the list would be linked to itself. Without a span the
// centre line stays empty, and the section and top level keep their defaults.
BeamRebarCalculator::BeamRebarCalculator(BeamCalcContext* ctx, ZrdFoucs* owningBeam, int index)
    : beam(owningBeam), context(ctx), spanIndex(index) {
    haunch.flags = kEmptyHaunchFlags;
    span = beam != nullptr ? beam->GetSpan(index) : nullptr;
    if (span != nullptr) {
        span->CollectEdgePoints(centreLine, true);
        hasArc = span->HasArcSegment() ? 1 : 0;
        // One span with an arc is enough to mark the whole context; spans without arcs leave the
        // flag as it is.
        if (hasArc != 0 && context != nullptr) context->arcFlag = 1;
        QueryBeamSpan(*span, kSpanSection, beam, &section);
        QueryBeamSpan(*span, kSpanTop, beam, &topLevel);
    }
    length = PolylineLength(centreLine);
    if (context != nullptr && !context->calculators.empty()) {
        previous = context->calculators.back().get();
        previous->next = this;
    }
    // The station along the beam axis, from the chain as far as it exists now.
    station.owner = this;
    // Needs the previous link set just above. For the first span this is the calculator itself, so
    // its own start becomes the origin. All later spans measure along the straight line from the
    // first span's start to its end, even where the beam turns afterwards.
    BeamRebarCalculator* first = First();
    if (!first->centreLine.empty()) {
        station.origin = first->centreLine.front();
        station.direction = first->centreLine.back().Subtract(first->centreLine.front()).Normalized();
    }
    if (!centreLine.empty()) {
        // The start point projected onto that direction, with the fraction cut off: with origin
        // (0, 0) and direction (1, 0), a span starting at (6000.7, 0) gets 6000.
        station.start = static_cast<std::int32_t>(
            centreLine.front().Subtract(station.origin).Dot(station.direction));
    }
    // No members are joined yet at this point, so the group length is this span's own length.
    station.end = station.start + static_cast<std::int32_t>(GroupLength());
    startExtensionOpen = 1;
    endExtensionOpen = 1;
}

BeamRebarCalculator::~BeamRebarCalculator() = default;

bool BeamRebarCalculator::OnFoundationBeam() const {
    return context != nullptr && context->isFoundationBeam != 0;
}

BeamRebarCalculator* BeamRebarCalculator::First() {
    BeamRebarCalculator* c = this;
    while (c->previous != nullptr)
        c = c->previous;
    return c;
}

BeamRebarCalculator* BeamRebarCalculator::Last() {
    BeamRebarCalculator* c = this;
    while (c->next != nullptr)
        c = c->next;
    return c;
}

BeamRebarCalculator* BeamRebarCalculator::NextGroup() {
    // A member asks its owner, so every calculator of a group gives the same answer. With B joined
    // to A and C following, both A and B return C, the link behind the last member.
    if (owner != nullptr) return owner->NextGroup();
    if (!members.empty()) return members.back()->next;
    return next;
}

BeamRebarCalculator* BeamRebarCalculator::PreviousGroup() {
    // The result is the neighbour in the chain, which may be a member of the group before; use
    // Owner() on it to reach that group's first calculator.
    if (owner != nullptr) return owner->previous;
    return previous;
}

BeamRebarCalculator* BeamRebarCalculator::GroupLast() {
    if (!members.empty()) return members.back();
    if (owner != nullptr && !owner->members.empty()) return owner->members.back();
    return this;
}

double BeamRebarCalculator::GroupLength() const {
    // Members report 0 so that a sum over the whole chain counts each group once: 3000 with a
    // joined 2000 gives 5000 for the owner and 0 for the member.
    if (owner != nullptr) return 0.0;
    double total = length;
    for (const BeamRebarCalculator* m : members)
        total += m->length;
    return total;
}

void BeamRebarCalculator::AppendGroupCentreLine(std::vector<sys::Point2d>& list) const {
    list.insert(list.end(), centreLine.begin(), centreLine.end());
    for (const BeamRebarCalculator* m : members) {
        if (m->centreLine.empty()) continue;
        // Drops the joint as the end of the run so far, and the insert below skips it as the
        // member's start: (0,0), (5,0) joined with (5,0), (9,0) leaves (0,0), (9,0).
        if (!list.empty()) list.pop_back();
        list.insert(list.end(), m->centreLine.begin() + 1, m->centreLine.end());
    }
}

void BeamRebarCalculator::JoinedAxis(std::vector<sys::Point2d>& out) const {
    out = centreLine;
    for (const BeamRebarCalculator* m : members) {
        if (m->centreLine.empty()) continue;
        // Each joint once: a member starts where the run so far ends.
        const bool sharesJoint = !out.empty() && out.back() == m->centreLine.front();
        // Only an exactly equal point counts as shared; otherwise both the end of the run and the
        // member's start are kept.
        out.insert(out.end(), m->centreLine.begin() + (sharesJoint ? 1 : 0), m->centreLine.end());
    }
}

// Finds the adjoining calculator by span index in the context's list, then compares widths and
// levels. Any missing neighbour, missing context or unknown code gives false.
bool BeamRebarCalculator::NeighbourContinues(int code) {
    if (context == nullptr) return false;
    const int count = static_cast<int>(context->calculators.size());
    BeamRebarCalculator* reference = this;
    BeamRebarCalculator* neighbour = nullptr;
    if (code == 1 || code == 3) {
        if (spanIndex > 0 && spanIndex - 1 < count) neighbour = context->calculators[spanIndex - 1].get();
    } else if (code == 2 || code == 4) {
        if (spanIndex < count - 1) {
            // At the end side the group's last member touches the neighbour, so its index, section
            // and level are compared instead of the owner's.
            if (!members.empty()) reference = members.back();
            const int index = reference->spanIndex + 1;
            if (index >= 0 && index < count) neighbour = context->calculators[index].get();
        }
    } else {
        return false;
    }
    if (neighbour == nullptr) return false;
    // Widths must match exactly for every code, while the level tests below accept a difference of
    // up to 9.
    if (neighbour->section.width != reference->section.width) return false;
    if (code == 1 || code == 2) {
        if (context->OptionBit1()) return true;
        return std::abs(neighbour->topLevel - reference->topLevel) < 10;
    }
    // Outside foundation beams, equal width is enough for bottom bars. In a foundation beam the
    // undersides must also agree: tops at 0 and -5 with heights of 600 give -600 and -605, so the
    // bars continue.
    if (!context->isFoundationBeam) return true;
    const int bottomA = neighbour->topLevel - neighbour->section.MaxHeight();
    const int bottomB = reference->topLevel - reference->section.MaxHeight();
    return std::abs(bottomA - bottomB) < 10;
}

void BeamRebarCalculator::ResetBarGroups() {
    struct Slot {
        BarGroup* group;
        std::int32_t kind;
    };
    const Slot slots[] = {
        {&topMidBars, 1},    {&topLeftBars, 1},    {&topRightBars, 1},          {&sideBars, 3},
        {&bottomMidBars, 2}, {&bottomLeftBars, 2}, {&bottomRightBars, 2},       {&singleLegBars, 9},
        {&sideBarTies, 10},  {&haunchBars, 7},     {&couplingDiagonalBars, 12}, {&couplingCrossBars, 11},
        {&spacerBars, 0},
    };
    for (const Slot& s : slots) {
        s.group->runs.clear();
        s.group->kind = s.kind;
    }
    stirrupRings.clear();
    keyedStirrupRings.clear();
    topLevelRuns.clear();
    bottomLevelRuns.clear();
    sideBarRuns.clear();
    stirrupRuns.clear();
}

// Unlike ResetBarGroups, this keeps the group kinds, the rings, the run lists and the tie,
// single-leg, haunch and coupling groups.
void BeamRebarCalculator::ClearBarGroups() {
    for (BarGroup* g : {&topMidBars, &topLeftBars, &topRightBars, &sideBars, &bottomMidBars, &bottomLeftBars,
                        &bottomRightBars, &spacerBars})
        g->runs.clear();
}

BarGroup* BeamRebarCalculator::GroupAt(std::uint32_t position, int category) {
    const bool top = category == 1;
    switch (position) {
    case 2:
        return top ? &topLeftBars : &bottomLeftBars;
    case 3:
        return top ? &topMidBars : &bottomMidBars;
    case 4:
        return top ? &topRightBars : &bottomRightBars;
    default:
        return nullptr;
    }
}

void ReplaceBarInRows(BeamRebarCalculator* calculator, BeamBar* merged, const BeamBar* absorbed,
                      std::uint32_t startKind, int category) {
    if (calculator == nullptr || absorbed == nullptr) {
        return;
    }
    std::uint32_t kind = startKind;
    for (;;) {
        if (BarGroup* group = calculator->GroupAt(kind, category)) {
            for (BarRun& run : group->runs) {
                auto it = std::find(run.bars.begin(), run.bars.end(), absorbed);
                if (it != run.bars.end()) {
                    *it = merged;
                    // Leaves the loop over the runs, so at most one entry per group is replaced;
                    // the later groups are still searched.
                    break;
                }
            }
        }
        // Tested after the group is handled, so the end position's own group is included: start 2
        // and end 4 visit the left, mid and right groups, and start 3 with end 3 only the mid
        // group.
        if (kind >= absorbed->endKind) {
            break;
        }
        // Only the three zone positions follow each other; past the end support there is no
        // further group, and going on would never reach the absorbed bar's end position.
        if (kind < 2 || kind > 3) {
            break;
        }
        ++kind;
    }
}

std::uint16_t BeamRebarCalculator::LeftSupportWidth() const {
    // Clamped before narrowing, because the cast alone would wrap: a depth of 70000 would become
    // 4464, and -1 would become 65535.
    return static_cast<std::uint16_t>(std::clamp(leftEnd.Depth(), 0, 65535));
}

std::uint16_t BeamRebarCalculator::RightSupportWidth() const {
    return static_cast<std::uint16_t>(std::clamp(rightEnd.Depth(), 0, 65535));
}

} // namespace korvath
