/*
 * Walks a beam's spans by index and hands each one standing over a point to the caller's visitor,
 * with whatever height the beam answers.
 */
#include "plugins/durvane/common/beam_span_queries.h"

#include "tolvek/sys/entity/handled_object.h"

namespace durvane {

void ForEachBeamSpanOver(const sys::HandledObject& beam, const sys::Point2d& p,
                         const std::function<bool(const BeamSpanOver&)>& visit) {
    // Stays 0, so nothing is visited, when the beam leaves the count unwritten.
    std::int32_t spans = 0;
    beam.GetProperty(kBeamSpanCountKey, &spans);
    for (std::int32_t j = 0; j < spans; ++j) {
        BeamSpanOver over;
        over.span = j;
        BeamSpanBoxQuery query{j, &over.box};
        if (!beam.GetProperty(kBeamSpanBoxKey, &query) || !over.box.Contains(p)) continue;
        over.height.span = j;
        over.heightTold = beam.GetProperty(kBeamSpanHeightKey, &over.height);
        if (!visit(over)) return;
    }
}

} // namespace durvane
