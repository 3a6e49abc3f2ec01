#include "host/frame/view_bridge.h"

#include "host/frame/calculation_batch.h"
#include "host/frame/main_frame.h"
#include "host/view/cad_view.h"

namespace {

CADView* ActiveView() {
    return HostMainFrame ? dynamic_cast<CADView*>(HostMainFrame->GetActiveView()) : nullptr;
}

} // namespace

bool SaveProjectThroughView() {
    CADView* view = ActiveView();
    return !view || view->SaveProject();
}

void RememberLastFloorThroughView() {
    if (CADView* view = ActiveView()) view->RememberLastFloor();
}

bool OpenProjectThroughView(const wchar_t* path) {
    CADView* view = ActiveView();
    return view && view->OpenProject(path);
}

void RunCalculationBatchFromFrame() { RunCalculationBatch(); }

// The document does not yet keep the store's file time of the model it loaded, so a
// project is never reported as changed on the store.
bool RemoteModelNewer(sys::DocumentA*) { return false; }
