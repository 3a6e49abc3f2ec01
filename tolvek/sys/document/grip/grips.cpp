// The document's side of grip drags: a command's drag started from its thread, the click
// that picks a grip, and putting a grip down or typing its value, each a change of the model
// that waits for no command.
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

namespace sys {

namespace {

struct GripDragStart {
    DocumentA* document;
    std::uint64_t entityId;
    Grip* grip;
};

LRESULT StartGripDragOnView(LPARAM argument) {
    auto* start = reinterpret_cast<GripDragStart*>(argument);
    start->document->Grips().StartDrag(start->entityId, start->grip);
    return 1;
}

} // namespace

void DocumentA::StartGripDrag(std::uint64_t entityId, Grip* grip) {
    if (GetCurrentThreadId() == uiThreadId_) {
        grips_.StartDrag(entityId, grip);
        return;
    }
    // The grip list is the UI thread's: the command thread hands the drag over.
    GripDragStart start{this, entityId, grip};
    if (!CallOnViewThread(&StartGripDragOnView, reinterpret_cast<LPARAM>(&start)))
        delete grip; // the view is gone: nobody took the grip over
}

bool DocumentA::GripHitTest(int x, int y) {
    ViewProjection view;
    if (grips_.IsEmpty() || !MakeViewProjection(&view)) return false;
    // The positions of the last frame may be of an older view: a frame is skipped while a
    // command holds the model.
    grips_.UpdatePositions(view);
    return grips_.HitTest(x, y);
}

void DocumentA::MoveGrip(const Point3d& point, bool snapped, bool commit) {
    const ViewState* view = View();
    if (!database_ || !view || !grips_.HasActive()) return;
    if (!commit) {
        grips_.MoveTo(*database_, view->scale, point, snapped, false);
        return;
    }
    ModelHold hold;
    if (CanChangeModelFromView(hold)) grips_.MoveTo(*database_, view->scale, point, snapped, true);
}

void DocumentA::CommitGripText(const wchar_t* text) {
    ModelHold hold;
    if (database_ && grips_.HasActive() && CanChangeModelFromView(hold)) grips_.Commit(*database_, text);
}

} // namespace sys
