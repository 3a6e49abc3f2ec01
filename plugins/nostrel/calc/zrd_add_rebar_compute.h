// One bar group of a user-placed raft bar object made from a chain of computed bars: the
// chain's first run gives the joints and end legs (with the last run's lengths where they
// differ), the range, the inclined plane and the start and end extensions against the bar
// lines.
#pragma once

#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace nostrel {

// The alternate flag (a spec of two diameters) is taken and not read: the two groups of a
// chain carry no odd/even mark.
ZrdAddRebar::ChildRebar ChildRebarFromChain(ZrdAddRebar* owner, const RaftBarRun& first,
                                            const RaftBarRun& last, const sys::Point3d& barDir,
                                            const ZrdAddRebar::BarLine& firstLine,
                                            const ZrdAddRebar::BarLine& lastLine, bool alternate);

} // namespace nostrel
