// 钢筋编号: picked slab bar groups get number texts from the slab rebar panel's pattern, kind by
// kind: the whole pattern, one number each ("+"), one number for all ("++"), one number per set
// of equal bars ("+?"), or none ("0"); after a run with marks the panel's box shows the next
// start.
#pragma once

namespace gravik {

void NumberBarGroups();

} // namespace gravik
