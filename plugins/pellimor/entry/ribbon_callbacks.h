// What the module's callback buttons on the ribbon run: each shows its window, made once and
// kept for the project lifecycle to reset. Those of the libraries and the side panels do
// nothing while no project is open.
#pragma once

namespace pellimor {

void ShowColumnDetailLibrary();  // "柱大样库"
void ShowConnectionSchematics(); // "连接示意"
void ShowColumnPlacementPanel(); // "放置柱"
void ShowColumnCapPanel();       // "柱帽"
void ShowRenFangLibrary();       // "人防库"
void ShowDoorPlacementPanel();   // "放置人防": the door member placement window
void ShowNodeLibrary();          // "节点库"
void ShowNodeDrawingPanel();     // "绘制节点"

} // namespace pellimor
