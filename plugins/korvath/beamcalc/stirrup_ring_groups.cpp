// BeamRebarCalculator: span labels of the stirrup rings, their collection into bundles across
// spans, the forming of the stirrup-group entities, and the merge of one recomputed span into
// the beam's existing groups.
#include "plugins/korvath/beamcalc/stirrup_ring_groups.h"

#include <string>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

namespace korvath {

namespace {

// Side bits of the ring flags: the beam is a foundation beam.
constexpr std::uint32_t kFoundationMark = 4;

// The calculator of a span index; null outside the list.
const BeamRebarCalculator* CalculatorAt(const BeamCalcContext& context, int spanIndex) {
    if (spanIndex < 0 || static_cast<std::size_t>(spanIndex) >= context.calculators.size()) return nullptr;
    return context.calculators[static_cast<std::size_t>(spanIndex)].get();
}

// Whether the calculators of two span indices have the same side-bar torsion byte; a span
// index without a calculator matches nothing.
bool SameTorsion(const BeamCalcContext& context, int a, int b) {
    const BeamRebarCalculator* ca = CalculatorAt(context, a);
    const BeamRebarCalculator* cb = CalculatorAt(context, b);
    return ca != nullptr && cb != nullptr && ca->sideBarsTorsion == cb->sideBarsTorsion;
}

// Rings that lie the same way along the span: size, stirrup positions and axis.
bool SamePlacement(const StirrupRing& a, const StirrupRing& b) {
    return a.width == b.width && a.height == b.height && a.positions == b.positions &&
           a.direction == b.direction;
}

bool IsLeftCantilever(const BeamRebarCalculator& c) {
    return IsFree(c.leftEnd) && !IsFree(c.rightEnd);
}
bool IsRightCantilever(const BeamRebarCalculator& c) {
    return !IsFree(c.leftEnd) && IsFree(c.rightEnd);
}

std::wstring Cut(std::wstring text) {
    if (text.size() > StirrupSet::kLabelLength) text.resize(StirrupSet::kLabelLength);
    return text;
}

} // namespace

void BeamRebarCalculator::SpanLabel(std::wstring& text, int& kind) {
    if (owner != nullptr) {
        owner->SpanLabel(text, kind);
        return;
    }
    if (members.empty() && IsLeftCantilever(*this)) {
        text = L"左挑";
        kind = 1;
        return;
    }
    if (members.empty() && IsRightCantilever(*this)) {
        text = L"右挑";
        kind = 2;
        return;
    }
    // A leading cantilever is not counted among the spans.
    const BeamRebarCalculator* start = this;
    while (start->previous != nullptr)
        start = start->previous;
    const int number = IsLeftCantilever(*start) ? spanIndex : spanIndex + 1;
    text = Cut(std::to_wstring(number) + L"跨");
}

void BeamRebarCalculator::CollectRings(std::vector<RingBundle>& bundles) {
    for (KeyedStirrupRing& keyed : keyedStirrupRings) {
        StirrupRing& ring = keyed.ring;
        if (ring.positions.empty()) continue;
        RingBundle* found = nullptr;
        for (RingBundle& bundle : bundles) {
            if (bundle.key != keyed.key || bundle.rings.empty()) continue;
            const StirrupRing& first = bundle.rings.front();
            const BeamRebarCalculator* other =
                context != nullptr ? CalculatorAt(*context, first.spanIndex) : nullptr;
            if (other == nullptr || other->sideBarsTorsion != sideBarsTorsion) continue;
            if (SamePlacement(first, ring) && first.spec == ring.spec && first.kind == ring.kind) {
                found = &bundle;
                break;
            }
        }
        int labelKind = 0;
        SpanLabel(ring.label, labelKind);
        if (found != nullptr) {
            found->rings.push_back(ring);
            continue;
        }
        if (labelKind != 0 || ring.flags != 0)
            ring.AddSideFlags(static_cast<std::uint32_t>(labelKind) |
                              (OnFoundationBeam() ? kFoundationMark : 0));
        bundles.push_back(RingBundle{keyed.key, {ring}});
    }
}

void FormRingGroups(const BeamCalcContext& context, std::vector<RingBundle>& bundles, std::uint64_t ownerId,
                    std::vector<std::unique_ptr<sys::Entity>>& out) {
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        const RingBundle& bundle = bundles[i];
        if (bundle.rings.empty()) continue;
        ZrdGroupRing group;
        group.SetOwnerId(ownerId);
        group.Sets() = bundle.rings;
        const int firstSpan = bundle.rings.front().spanIndex;
        // The bundle that moves into a removed one's place is tested too.
        for (std::size_t j = i + 1; j < bundles.size();) {
            RingBundle& later = bundles[j];
            if (later.key == bundle.key && !later.rings.empty() &&
                SameTorsion(context, firstSpan, later.rings.front().spanIndex) &&
                group.TryAddSet(later.rings.front())) {
                group.Sets().insert(group.Sets().end(), later.rings.begin() + 1, later.rings.end());
                bundles.erase(bundles.begin() + static_cast<std::ptrdiff_t>(j));
                continue;
            }
            ++j;
        }
        out.push_back(std::make_unique<ZrdGroupRing>(group));
    }
}

void BeamRebarCalculator::MakeRingGroups(std::vector<std::unique_ptr<ZrdGroupRing>>& groups,
                                         std::uint64_t ownerId) {
    for (std::size_t i = 0; i < stirrupRings.size(); ++i) {
        StirrupRing& first = stirrupRings[i];
        if (first.positions.empty()) continue;
        int labelKind = 0;
        SpanLabel(first.label, labelKind);
        // Equal rings of the span side by side become locations of the first one.
        for (std::size_t j = i + 1; j < stirrupRings.size(); ++j) {
            StirrupRing& other = stirrupRings[j];
            if (other.positions.empty() || !SamePlacement(first, other)) continue;
            if (!other.locations.empty()) first.AddLocation(other.locations.front());
            other.positions.clear();
        }
        if (labelKind != 0)
            first.AddSideFlags(static_cast<std::uint32_t>(labelKind) |
                               (OnFoundationBeam() ? kFoundationMark : 0));
        bool taken = false;
        for (std::unique_ptr<ZrdGroupRing>& group : groups) {
            if (group != nullptr && group->TryAddSet(first)) {
                taken = true;
                break;
            }
        }
        if (!taken) groups.push_back(std::make_unique<ZrdGroupRing>(ownerId, first));
    }
}

} // namespace korvath
