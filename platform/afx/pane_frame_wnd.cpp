// CPaneFrameWnd: a tool window around one floating pane.
#include "platform/afx/pane_frame_wnd.h"

#include "platform/afx/dockable_pane.h"
#include "platform/windows.h"

IMPLEMENT_DYNAMIC(CPaneFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CPaneFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CPaneFrameWnd::CreateFor(CDockablePane* pPane, CWnd* pOwner, const RECT& rect) {
    m_pPane = pPane;
    const std::wstring title = pPane->GetWindowText();
    if (!CreateEx(0, nullptr, title.c_str(), WS_POPUP | MFS_THICKFRAME | WS_CLIPCHILDREN, rect, pOwner, 0)) {
        m_pPane = nullptr;
        return FALSE;
    }
    return TRUE;
}

void CPaneFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd || !m_pPane || !m_pPane->GetSafeHwnd()) return;
    if (::GetParent(m_pPane->GetSafeHwnd()) != m_hWnd) return;
    RECT client{};
    GetClientRect(&client);
    ::SetWindowPos(m_pPane->GetSafeHwnd(), nullptr, 0, 0, client.right, client.bottom,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPaneFrameWnd::OnClose() {
    // Closing the small frame hides its pane; the pane stays floating.
    if (m_pPane)
        m_pPane->ShowPane(FALSE, FALSE, FALSE);
    else
        DestroyWindow();
}

void CPaneFrameWnd::PostNcDestroy() {
    // The pane went with the frame's window (the main frame is going): it floats no more.
    if (m_pPane && m_pPane->m_pMiniFrame == this) m_pPane->m_pMiniFrame = nullptr;
    m_pPane = nullptr;
    CMiniFrameWnd::PostNcDestroy();
}
