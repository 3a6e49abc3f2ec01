// CFrameWndEx: loading, then the application's state; the docking panes' layout and state.
#include "platform/afx/frame_wnd_ex.h"

#include "platform/afx/dockable_pane.h"
#include "platform/afx/win_app_ex.h"

IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWndEx, CFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                            CCreateContext* pContext) {
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
    if (auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp())) app->LoadState(this);
    return TRUE;
}

void CFrameWndEx::DockPane(CDockablePane* pBar, UINT, LPCRECT) {
    // The pane goes to the side its style names.
    m_dockManager.DockPane(pBar, 0);
}

void CFrameWndEx::RecalcLayout(BOOL bNotify) {
    // The panes measure their room from where the plain layout put the view, so the two
    // steps run together once.
    if (m_inRecalcLayoutEx) return;
    m_inRecalcLayoutEx = true;
    CFrameWnd::RecalcLayout(bNotify);
    m_dockManager.AdjustDockingLayout();
    m_inRecalcLayoutEx = false;
}

void CFrameWndEx::OnClose() {
    // The main frame keeps where its panes are for the next start.
    if (auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp()); app && app->m_pMainWnd == this)
        app->SaveState(this);
    CFrameWnd::OnClose();
}
