// DrawLoweredSlabs: the command of 绘制降板. The lowered area is drawn on an existing slab
// (the host); the host is cut back where the area reaches its edge, and a lowered slab with
// the host's number and thickness is made whose edges inside the host reach under it by the
// host's thickness (at least 150). Each lowered slab with its host's cut is one transaction.
#pragma once

namespace gravik {

void DrawLoweredSlabs();

} // namespace gravik
