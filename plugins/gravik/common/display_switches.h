// The module's two display switches: 网格显示 (slabs in plan drawn with a grid hatch) and
// 显示布筋线 (chairs and bar groups draw their layout lines in 3D). Every slab record carries
// both, and reading a slab sets them, so a loaded model keeps those of its last slab.
#pragma once

namespace gravik {

struct DisplaySwitches {
    bool ShowSlabGrid = false;
    bool ShowBarLayoutLines = true;
};

DisplaySwitches& ModuleDisplaySwitches();

} // namespace gravik
