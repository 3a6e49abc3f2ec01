// One bar group of a user-placed raft bar object made from a chain of computed bars: the
// chain's first run gives the joints and end legs (with the last run's lengths where they
// differ), the range, the inclined plane and the start and end extensions against the bar
// lines.
#pragma once

#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace nostrel {

// With the alternate flag (bars of two diameters) the group holds the bars of its first
// run's position parity in the object: even positions the first diameter, odd the second.
ZrdAddRebar::ChildRebar ChildRebarFromChain(ZrdAddRebar* owner, const RaftBarRun& first,
                                            const RaftBarRun& last, const sys::Point3d& barDir,
                                            const ZrdAddRebar::BarLine& firstLine,
                                            const ZrdAddRebar::BarLine& lastLine, bool alternate);

} // namespace nostrel
