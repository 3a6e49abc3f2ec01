// CFrameWndEx: loading, then the application's state; the ribbon's and the docking panes'
// layout; the panes' state saved when the main frame closes.
#include "platform/afx/frame_wnd_ex.h"

#include <algorithm>

#include "platform/afx/dockable_pane.h"
#include "platform/afx/preview_view.h"
#include "platform/afx/ribbon_bar.h"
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
    // The panes measure their room from where the bars' layout put the view, so the steps
    // run together once.
    if (!m_hWnd || m_inRecalcLayoutEx) return;
    m_inRecalcLayoutEx = true;
    int top = 0;
    HWND ribbon = ::GetDlgItem(m_hWnd, AFX_IDW_RIBBON_BAR);
    // The ribbon's own style, not its visibility on screen: a frame laid out while still
    // hidden (its placement restored before it is shown) keeps the ribbon's room.
    if (ribbon && (::GetWindowLongW(ribbon, GWL_STYLE) & WS_VISIBLE)) {
        auto* bar = dynamic_cast<CMFCRibbonBar*>(FromHandlePermanent(ribbon));
        RECT client{};
        ::GetClientRect(m_hWnd, &client);
        RECT barRect{};
        ::GetWindowRect(ribbon, &barRect);
        top = bar ? bar->GetRibbonHeight() : static_cast<int>(barRect.bottom - barRect.top);
        top = std::min<int>(top, client.bottom - client.top);
        ::MoveWindow(ribbon, client.left, client.top, client.right - client.left, top, TRUE);
    }
    CFrameWnd::RecalcLayout(bNotify);
    // The plain frame gave the view the whole height above the status bar: it starts below
    // the ribbon instead.
    if (HWND view = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST); view && top > 0) {
        RECT r{};
        ::GetWindowRect(view, &r);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        if (r.top < top) ::MoveWindow(view, r.left, top, r.right - r.left, std::max<int>(0, r.bottom - top), TRUE);
    }
    m_dockManager.AdjustDockingLayout();
    m_inRecalcLayoutEx = false;
}

BOOL CFrameWndEx::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && ((pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) || pMsg->message == WM_LBUTTONDOWN ||
                 pMsg->message == WM_RBUTTONDOWN)) {
        if (auto* bar = dynamic_cast<CMFCRibbonBar*>(FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_RIBBON_BAR)));
            bar && bar->ProcessKeyMessage(pMsg))
            return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CFrameWndEx::OnClose() {
    // The main frame keeps where its panes are for the next start.
    if (auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp()); app && app->m_pMainWnd == this)
        app->SaveState(this);
    CFrameWnd::OnClose();
}

BOOL CFrameWndEx::IsPrintPreview() const {
    CWnd* pane = FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
    return pane && pane->IsKindOf(RUNTIME_CLASS(CPreviewView));
}
