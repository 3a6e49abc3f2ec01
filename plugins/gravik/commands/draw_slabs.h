// DrawSlabs: the command of the panel's button 绘制板. Each outline drawn becomes a slab in its
// own transaction (so one undo takes one slab away), and the command starts again until an
// outline ends without a usable shape. Drawn slabs are not tested for overlaps.
#pragma once

namespace gravik {

void DrawSlabs();

} // namespace gravik
