// The two process-wide slots of compiled display lists that the document's redraw fills and
// calls: the floor list (GLContext::sharedModelList, the current floor's drawing) and the
// reference-floor list (GLContext::sharedNeighbourList, the floor above or below in grey).
// The redraw compiles a list while its slot is 0; releasing a slot makes the next redraw
// compile it afresh. Only one document exists at a time, so one slot of each kind serves
// the whole program. UI thread only: the thread that owns the context.
#pragma once

namespace sys {

class GLContext;

// When the slot holds a list, the list is deleted through the context (made current for
// it) and the slot becomes 0; an empty slot does nothing and makes no OpenGL call. Without a
// context the name is only forgotten: a list must be released before the context it was
// compiled in goes away, so there is nothing left to delete it from.
void ReleaseFloorList(GLContext* context);
void ReleaseReferenceFloorList(GLContext* context);

} // namespace sys
