#include "plugins/korvath/beamcalc/row_context.h"

#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

namespace korvath {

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
    const BeamRebarCalculator* owner = Facts(calculator).owner;
    return owner != nullptr ? owner->spanIndex : calculator->spanIndex;
}

} // namespace korvath
