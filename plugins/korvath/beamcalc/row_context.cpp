/*
 * Copies the few facts that row naming needs out of the span calculators into lookups by
 * calculator and by span index, with defaults for unknown spans.
 */
#include "plugins/korvath/beamcalc/row_context.h"

#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

namespace korvath {

// The map is keyed by raw calculator pointers and also stores owners as such, so the result must
// not outlive the calculators.
RowContext RowContext::FromCalculators(const std::vector<std::unique_ptr<BeamRebarCalculator>>& calculators,
                                       std::uint8_t flagByte) {
    RowContext out;
    out.flagByte = flagByte;
    for (const auto& c : calculators) {
        if (c == nullptr) continue;
        SpanChainFacts facts;
        facts.leftCantilever = IsFree(c->leftEnd);
        facts.rightCantilever = IsFree(c->rightEnd);
        facts.owner = c->owner;
        facts.hasMembers = !c->members.empty();
        out.spans[c.get()] = facts;
        if (c->spanIndex >= 0) {
            const auto i = static_cast<std::size_t>(c->spanIndex);
            // Calculators may come in any index order: index 2 first makes three entries, with 0
            // and 1 staying 0 until their spans arrive.
            if (out.stirrupFlags.size() <= i) out.stirrupFlags.resize(i + 1, 0);
            out.stirrupFlags[i] = c->sideBarsTorsion & 1;
        }
    }
    return out;
}

SpanChainFacts RowContext::Facts(const BeamRebarCalculator* calculator) const {
    const auto it = spans.find(calculator);
    return it != spans.end() ? it->second : SpanChainFacts{};
}

int RowContext::StirrupFlag(int spanIndex) const {
    if (spanIndex < 0 || static_cast<std::size_t>(spanIndex) >= stirrupFlags.size()) {
        return 0;
    }
    return stirrupFlags[static_cast<std::size_t>(spanIndex)];
}

int RowContext::OwnerSpanIndex(const BeamRebarCalculator* calculator) const {
    if (calculator == nullptr) {
        return -1;
    }
    // Follows one step only: a span at index 3 owned by the one at index 1 gives 1, and an owner's
    // own owner is not looked up.
    const BeamRebarCalculator* owner = Facts(calculator).owner;
    return owner != nullptr ? owner->spanIndex : calculator->spanIndex;
}

} // namespace korvath
