// CADView (placeholder bodies).
#include "host/view/cad_view.h"

#include "host/view/start_page.h"
#include "tolvek/sys/document/document_a.h"

IMPLEMENT_DYNCREATE(CADView, CView)

BEGIN_MESSAGE_MAP(CADView, CView)
END_MESSAGE_MAP()

ViewForms& HostViewForms() {
    static ViewForms forms;
    return forms;
}

CADView::CADView() = default;
CADView::~CADView() = default;

void CADView::SetDocument(std::unique_ptr<sys::DocumentA> document) { document_ = std::move(document); }
bool CADView::HasFloor() const { return document_ && document_->CurrentFloorId() != 0; }
void CADView::DestroyStartPage() {}
void CADView::ShowStartPage() {}
int CADView::RunFormModal(ui::Form*) { return 0; }
bool CADView::OpenProject(const wchar_t*) { return false; }
void CADView::NewProject() {}
void CADView::SaveProject() {}
void CADView::OpenProjectWithDialog() {}
void CADView::OnDraw(CDC*) {}
BOOL CADView::PreTranslateMessage(MSG* pMsg) { return CView::PreTranslateMessage(pMsg); }
LRESULT CADView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CView::WindowProc(message, wParam, lParam);
}
void CADView::OnViewUndo() {}
void CADView::OnViewRedo() {}
void CADView::OnLook3D() {}
void CADView::OnPlanRotation(UINT) {}
void CADView::OnStandardView(UINT) {}
void CADView::OnNamedCommand(UINT) {}
void CADView::OnComponentDisplay() {}
void CADView::OnDwgOpen() {}
void CADView::OnDwgPoint() {}
void CADView::OnDrawingCommand(UINT) {}
void CADView::OnDwgShowAll() {}
void CADView::OnDocumentCommand(UINT) {}
BOOL CADView::OnEraseBkgnd(CDC*) { return TRUE; }
void CADView::OnSize(UINT, int, int) {}
void CADView::OnButtonDown(UINT, CPoint) {}
void CADView::OnLButtonUp(UINT, CPoint) {}
void CADView::OnMButtonUp(UINT, CPoint) {}
void CADView::OnMouseMove(UINT, CPoint) {}
BOOL CADView::OnMouseWheel(UINT, short, CPoint) { return FALSE; }
void CADView::OnButtonDblClk(UINT, CPoint) {}
void CADView::OnKeyDown(UINT, UINT, UINT) {}
LRESULT CADView::OnViewService(WPARAM, LPARAM) { return 0; }
void CADView::DrawStartImage(CDC*, const RECT&) {}

void OnDocumentSelectionChanged(int, int) {}
void OnDocumentDataChanged(int) {}
