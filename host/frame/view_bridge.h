// What the frame asks of the 3D view and the calculation batch, in one place: the project
// operations of the active view, the rebar calculation batch, and whether the open
// project's model on the network store changed since it was loaded.
#pragma once

class CView;

namespace sys {
class DocumentA;
} // namespace sys

// Saves the open project through the active view.
// False when a file of the project could not be written (the view has said which).
bool SaveProjectThroughView();
// Opens the project through the active view; false when it fails.
bool OpenProjectThroughView(const wchar_t* path);
// The rebar calculation batch over the chosen members.
void RunCalculationBatchFromFrame();
// Whether the project's model file on the network store is newer than the one loaded.
bool RemoteModelNewer(sys::DocumentA* document);
// Has the view draw the model anew at its next paint: what a module draws may have changed
// with no change of the model (a value of its own, read while it draws). Another kind of view
// is only painted again.
void RedrawViewDrawing(CView* view);
