// Splitting staggered runs: in a run of bars cut by stock length, every second bar is
// re-cut from its other end and moved into a run of its own, so that the joints of
// neighbouring bars do not line up across the beam.
#pragma once

namespace korvath {

struct BarRunList;

// For every run from index firstRun on whose second bar has joints, fewer than two
// sections and a start shape unlike the first bar's end shape: that bar is re-cut allowing
// for its end shape first, and the bars at the odd places move, in order, into a new run
// inserted just before the run.
void SplitStaggeredRuns(BarRunList& list, int firstRun);

} // namespace korvath
