// CFrameWndEx: loading, then the application's state.
#include "platform/afx/frame_wnd_ex.h"

#include <algorithm>

#include "platform/afx/ribbon_bar.h"
#include "platform/afx/win_app_ex.h"

IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)

BOOL CFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                            CCreateContext* pContext) {
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
    if (auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp())) app->LoadState(this);
    return TRUE;
}

void CFrameWndEx::RecalcLayout(BOOL bNotify) {
    if (!m_hWnd) return;
    int top = 0;
    HWND ribbon = ::GetDlgItem(m_hWnd, AFX_IDW_RIBBON_BAR);
    if (ribbon && ::IsWindowVisible(ribbon)) {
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
