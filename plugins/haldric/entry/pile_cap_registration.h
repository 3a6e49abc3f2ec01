// What the pile-cap module registers with the host while it is loaded (code 1), the same in
// every edition: its six entity classes, the display filter of the ramps, and the buttons
// 三桩承台 and 异形承台 in 基础/基础构件 and 坡道板 and 绘制坡度线 in 基础/坡道 with their
// commands. A command whose name is taken keeps its button out; loading goes on.
#pragma once

namespace haldric {

// Registers through the host kept; nothing without one.
void RegisterPileCapModule();

} // namespace haldric
