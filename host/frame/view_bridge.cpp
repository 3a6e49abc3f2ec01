#include "host/frame/view_bridge.h"

#include "host/frame/calculation_batch.h"
#include "host/frame/main_frame.h"
#include "host/view/cad_view.h"
#include "platform/windows.h"
#include "tolvek/sys/document/document_a.h"

namespace {

CADView* ActiveView() {
    return HostMainFrame ? dynamic_cast<CADView*>(HostMainFrame->GetActiveView()) : nullptr;
}

} // namespace

bool SaveProjectThroughView() {
    CADView* view = ActiveView();
    return !view || view->SaveProject();
}

bool OpenProjectThroughView(const wchar_t* path) {
    CADView* view = ActiveView();
    return view && view->OpenProject(path);
}

void RunCalculationBatchFromFrame() { RunCalculationBatch(); }

// The document keeps the store's time stamp of the model it last loaded or saved and asks
// the store for the one there now.
bool RemoteModelNewer(sys::DocumentA* document) {
    return document && document->IsNetworkModelChanged();
}

void RedrawViewDrawing(CView* view) {
    if (view == nullptr || view->GetSafeHwnd() == nullptr) return;
    if (auto* drawn = dynamic_cast<CADView*>(view))
        drawn->InvalidateDrawing();
    else
        InvalidateRect(view->GetSafeHwnd(), nullptr, TRUE);
}
