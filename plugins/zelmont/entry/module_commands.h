// The module's commands and the ribbon callback that shows its drawing panel.
#pragma once

namespace zelmont {

void OnMBBDrawPT();
void OnMBAutoDraw();
void OnMBBDUI();
void OnMBBCONN();
void OnMBBBRK();
void OnMBBZH();
void OnShowDrawBeamPanel();
// Code 2: the panel, when it was ever shown, is deleted.
void DeleteDrawBeamPanel();

} // namespace zelmont
