// The beam calculation's answer to the beam's formwork drawing (SpanEndColumns): the end
// columns a calculation context's calculators found.
#pragma once

#include <memory>

#include "plugins/korvath/beam/span_end_columns.h"
#include "plugins/korvath/supports/beam_support.h"

namespace korvath {

class BeamCalcContext;
class ZrdFoucs;

class ContextSpanEnds final : public SpanEndColumns {
public:
    // The context is borrowed.
    explicit ContextSpanEnds(const BeamCalcContext& context);
    explicit ContextSpanEnds(std::unique_ptr<BeamCalcContext> context);
    ~ContextSpanEnds() override;

    bool EndColumns(int spanIndex, JointColumn& start, JointColumn& end) const override;

private:
    std::unique_ptr<BeamCalcContext> owned_;
    const BeamCalcContext* context_;
};

// The calculation context a formwork drawing measures the beam with (the supports of its
// floor when none are given), its spans classified as a calculation leaves them.
std::unique_ptr<BeamCalcContext> FormworkCalcContext(ZrdFoucs& beam, const BeamSupportList* supports);

// Hands the answer to the beams (SpanEndColumnsOfCalculation): each mold drawing then builds
// the beam's calculation context; the module does it when it loads.
void HandSpanEndColumnsToBeams();

} // namespace korvath
