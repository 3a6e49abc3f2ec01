#include "plugins/zelmont/entry/module_commands.h"

namespace zelmont {

// stub: filled in with the drawing panel and span drawing (points, window recognition).
void OnMBBDrawPT() {}
void OnMBAutoDraw() {}
void OnShowDrawBeamPanel() {}
void DeleteDrawBeamPanel() {}

// stub: filled in with the span editing commands (align, connect, break, straight/arc).
void OnMBBDUI() {}
void OnMBBCONN() {}
void OnMBBBRK() {}
void OnMBBZH() {}

} // namespace zelmont
