// The recalculation of one calculator group after the user edited a span's stirrup zones in
// the beam rebar editor: the stored zones are kept and the transverse bars are made again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"

namespace korvath {

class BeamCalcContext;
class BeamRebarCalculator;
class ZrdGroupRing;

// `extraRanges`, when given, holds per span index the extra stirrup ranges that replace the
// span's own. The span's rings are merged into `ringGroups`, the beam's stirrup groups, when
// given (new groups are owned by `ownerId`). Null when the context has no calculator at that
// index.
BeamRebarCalculator*
RecomputeGroup(BeamCalcContext& context, int spanIndex, std::uint64_t ownerId,
               const std::vector<std::vector<BeamSpanModel::ExtraStirrupRange>>* extraRanges,
               std::vector<std::unique_ptr<ZrdGroupRing>>* ringGroups = nullptr);

} // namespace korvath
