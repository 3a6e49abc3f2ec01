/*
 * Answers which columns stand at the two ends of a span by asking that span's calculator in a
 * calculation context, either borrowed or owned. The function handed to the beams builds an owned
 * context: it prepares the floor caches, resets the beam's span caches, then constructs the
 * context and classifies its spans.
 */
#include "plugins/korvath/beamcalc/calculated_span_ends.h"

#include <cstddef>
#include <utility>

#include "plugins/korvath/beam/span_joint_zone_solids.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

ContextSpanEnds::ContextSpanEnds(const BeamCalcContext& context) : context_(&context) {}

// Members are initialised in the order they are declared, so context_ reads owned_ after the move;
// with the two declarations swapped it would read an unset pointer.
ContextSpanEnds::ContextSpanEnds(std::unique_ptr<BeamCalcContext> context)
    : owned_(std::move(context)), context_(owned_.get()) {}

// Defined here because the header only declares BeamCalcContext, and deleting owned_ needs the
// complete type.
ContextSpanEnds::~ContextSpanEnds() = default;

// On false, start and end keep what the caller passed in.
bool ContextSpanEnds::EndColumns(int spanIndex, JointColumn& start, JointColumn& end) const {
    if (context_ == nullptr || spanIndex < 0 || static_cast<std::size_t>(spanIndex) >= context_->calculators.size())
        return false;
    const BeamRebarCalculator* c = context_->calculators[static_cast<std::size_t>(spanIndex)].get();
    if (c == nullptr) return false;
    start.id = c->leftEnd.StrongestColumn(&start.grade);
    end.id = c->rightEnd.StrongestColumn(&end.grade);
    return true;
}

std::unique_ptr<BeamCalcContext> FormworkCalcContext(ZrdFoucs& beam, const BeamSupportList* supports) {
    auto context = std::make_unique<BeamCalcContext>(&beam, supports, ModuleBeamSettings().continuityFlags);
    // The spans are measured with the kinds and tops their supports give them, as a
    // calculation would leave them: a beam never calculated (the formwork edition's) has
    // none of its own.
    if (!context->calculators.empty() && context->calculators.front() != nullptr)
        context->calculators.front()->MarkSpanKinds();
    return context;
}

namespace {

std::unique_ptr<SpanEndColumns> MakeContextSpanEnds(ZrdFoucs& beam) {
    PrepareFloorCalcCaches(&beam, sys::OpenDatabase(), beam.BlockId(), false);
    beam.ResetSpanCaches();
    return std::make_unique<ContextSpanEnds>(FormworkCalcContext(beam, nullptr));
}

} // namespace

void HandSpanEndColumnsToBeams() {
    SpanEndColumnsOfCalculation() = &MakeContextSpanEnds;
}

} // namespace korvath
