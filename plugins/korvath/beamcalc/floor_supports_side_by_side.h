// A batch floor's support records, the beams' and columns' records gathered on the batch's threads.
#pragma once

#include "plugins/korvath/supports/beam_support.h"

namespace korvath {

// Appends to `out` the records CollectBeamSupports(nullptr, nullptr, out, flags) appends, in
// its order, the beams' and columns' records gathered on up to `threads` threads (0: as many as
// there are cores). A beam's answers to the gathering's questions fill only the caches of its
// own spans and read the floors, a column's read its own fields and its floor, so records
// gathered side by side share no written data. The other classes' answers are not known to be
// so: their records are gathered on this thread before any other starts. Throws what a thread
// threw, after all are joined.
void CollectFloorSupportsSideBySide(BeamSupportList* out, int flags, unsigned threads);

} // namespace korvath
