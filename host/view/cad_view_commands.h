// The command functions of the 3D view's ribbon commands: positioning and editing the
// floor's drawing sheet, its layers, and the member and range choices of printing and
// statistics. Each runs on the document's command thread and reaches the document through
// the host-services object.
#pragma once

void PositionDrawing();
void KeepPickedDrawingEntities();
void EnableMainWindowAfterCommand();
void DeletePickedDrawingEntities();
void MovePickedDrawingEntities();
// Mode 1 shows only the picked entities' layers, -1 hides them.
void SetDrawingLayersFromPick(int mode);
void ShowPickedDrawingLayers();
void HidePickedDrawingLayers();
void PrintPickedMembers();
void PrintPickedRange();
void QueryPickedMembers();
void QueryAllFloors();
void QuerySelectedFloors();
