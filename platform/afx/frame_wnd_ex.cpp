// CFrameWndEx: loading, then the application's state.
#include "platform/afx/frame_wnd_ex.h"

#include "platform/afx/preview_view.h"
#include "platform/afx/win_app_ex.h"

IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)

BOOL CFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                            CCreateContext* pContext) {
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
    if (auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp())) app->LoadState(this);
    return TRUE;
}

BOOL CFrameWndEx::IsPrintPreview() const {
    CWnd* pane = FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
    return pane && pane->IsKindOf(RUNTIME_CLASS(CPreviewView));
}
