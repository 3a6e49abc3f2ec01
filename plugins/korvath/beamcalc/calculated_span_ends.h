// The beam calculation's answer to the beam's formwork drawing (SpanEndColumns): the end
// columns a calculation context's calculators found.
#pragma once

#include <memory>

#include "plugins/korvath/beam/span_end_columns.h"

namespace korvath {

class BeamCalcContext;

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

// Hands the answer to the beams (SpanEndColumnsOfCalculation): each mold drawing then builds
// the beam's calculation context; the module does it when it loads.
void HandSpanEndColumnsToBeams();

} // namespace korvath
