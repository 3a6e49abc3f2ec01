// The last step of a floor's support caches, shared over a batch's threads: the outline edges
// of every support part, and the plan index of the records.
#pragma once

#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_plan_index.h"

namespace korvath {

// Builds the edges of every part of `supports` on up to `threads` threads (0: as many as there
// are cores) while this thread files `index` from the records, then helps with the edges. Each
// part's edges read and write only that part, and the index reads only the records' plan
// boxes, so the two never touch the same data. Comes to the same records and index as building
// them one after the other; throws what a thread threw.
void BuildSupportEdgesAndIndex(BeamSupportList& supports, SupportPlanIndex& index, unsigned threads);

} // namespace korvath
