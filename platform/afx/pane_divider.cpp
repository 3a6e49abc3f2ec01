// CPaneDivider: a thin child of the frame that sizes docked panes by a drag.
#include "platform/afx/pane_divider.h"

#include "platform/afx/docking_manager.h"
#include "platform/windows.h"

IMPLEMENT_DYNAMIC(CPaneDivider, CWnd)

BEGIN_MESSAGE_MAP(CPaneDivider, CWnd)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_PAINT()
    ON_MESSAGE(WM_CAPTURECHANGED, &CPaneDivider::OnCaptureChanged)
END_MESSAGE_MAP()

BOOL CPaneDivider::Create(CWnd* pFrame) {
    LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    return CreateEx(0, cls, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, pFrame->GetSafeHwnd(), nullptr);
}

void CPaneDivider::Place(const RECT& rect, bool across, const Target& target) {
    m_across = across;
    if (!m_tracking)
        m_target = target;
    else
        m_target.size = target.size;
    ::SetWindowPos(m_hWnd, HWND_TOP, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

BOOL CPaneDivider::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT) {
    if (pWnd == this && nHitTest == HTCLIENT) {
        ::SetCursor(::LoadCursorW(nullptr, m_across ? IDC_SIZEWE : IDC_SIZENS));
        return TRUE;
    }
    return static_cast<BOOL>(Default());
}

int CPaneDivider::Along(CPoint client) const {
    // Screen coordinates: the divider moves while it is dragged.
    POINT p = client;
    ::ClientToScreen(m_hWnd, &p);
    return m_across ? static_cast<int>(p.x) : static_cast<int>(p.y);
}

void CPaneDivider::OnLButtonDown(UINT, CPoint point) {
    if (m_tracking) return;
    m_tracking = true;
    m_start = m_target;
    m_startPos = Along(point);
    ::SetCapture(m_hWnd);
}

void CPaneDivider::Apply(CPoint point) {
    const int delta = Along(point) - m_startPos;
    if (m_start.first < 0) {
        // A column on the right or at the bottom grows as its inner edge moves out.
        const bool grows = m_start.side == 0 || m_start.side == 1;
        m_pManager->ResizeColumn(m_start.column, m_start.size + (grows ? delta : -delta));
    } else {
        m_pManager->SplitPanes(m_start.column, static_cast<size_t>(m_start.first), m_start.size + delta,
                               m_start.total);
    }
}

void CPaneDivider::OnMouseMove(UINT, CPoint point) {
    if (m_tracking) Apply(point);
}

void CPaneDivider::OnLButtonUp(UINT, CPoint point) {
    if (!m_tracking) return;
    Apply(point);
    m_tracking = false;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

LRESULT CPaneDivider::OnCaptureChanged(WPARAM, LPARAM lParam) {
    if (reinterpret_cast<HWND>(lParam) != m_hWnd) m_tracking = false;
    return 0;
}

void CPaneDivider::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client{};
    GetClientRect(&client);
    HBRUSH face = ::CreateSolidBrush(RGB(214, 219, 226));
    ::FillRect(dc, &client, face);
    ::DeleteObject(face);
    ::EndPaint(m_hWnd, &ps);
}
