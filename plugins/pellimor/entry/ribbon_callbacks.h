// What the module's callback buttons on the ribbon run. Those of the libraries and the
// side panels do nothing while no project is open.
//
// Stub: the windows they show come with their parts; until then the buttons make (once)
// and keep the window objects the project lifecycle resets, and show nothing.
#pragma once

namespace pellimor {

void ShowColumnDetailLibrary();  // "柱大样库"
void ShowConnectionSchematics(); // "连接示意"
void ShowColumnPlacementPanel(); // "放置柱"
void ShowColumnCapPanel();       // "柱帽"
void ShowRenFangLibrary();       // "人防库"
void ShowDoorPlacementPanel();   // "放置人防": the door member placement window (not a stub)
void ShowNodeLibrary();          // "节点库"
void ShowNodeDrawingPanel();     // "绘制节点"

} // namespace pellimor
