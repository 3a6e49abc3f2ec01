// 钢筋编号 and 板编号 of the slab rebar panel. 钢筋编号: picked slab bar groups get number texts from the slab rebar panel's pattern, kind by
// kind: the whole pattern, one number each ("+"), one number for all ("++"), one number per set
// of equal bars ("+?"), or none ("0"); after a run with marks the panel's box shows the next
// start.
#pragma once

namespace gravik {

void NumberBarGroups();

// 板编号 of the slab rebar panel: picked slabs of the current layer numbered from the panel's
// pattern in plan order (or one number per pick with "++"); with 编号按板块显示 the picked bottom,
// distribution and strengthening groups take the number of the slab they lie in.
void NumberSlabsAndBars();

} // namespace gravik
