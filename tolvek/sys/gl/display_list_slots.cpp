// Releasing the document's two shared display lists.
#include "tolvek/sys/gl/display_list_slots.h"

#include "tolvek/sys/gl/gl_context.h"

namespace sys {

namespace {

void Release(GLContext* context, int& slot) {
    if (slot == 0) return;
    if (context != nullptr) {
        // The view makes its context current only for a frame; a release between frames
        // must reach the context the list lives in.
        context->MakeCurrent();
        context->DeleteList(slot);
    }
    slot = 0;
}

} // namespace

void ReleaseFloorList(GLContext* context) {
    Release(context, GLContext::sharedModelList);
}

void ReleaseReferenceFloorList(GLContext* context) {
    Release(context, GLContext::sharedNeighbourList);
}

} // namespace sys
