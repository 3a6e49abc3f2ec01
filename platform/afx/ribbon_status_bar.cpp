// CMFCRibbonStatusBar: a flat bar that lays out, paints and clicks ribbon elements.
#include "platform/afx/ribbon_status_bar.h"

#include <algorithm>

#include "platform/afx/ribbon_flat_look.h"
#include "platform/windows.h"

IMPLEMENT_DYNAMIC(CMFCRibbonStatusBar, CWnd)

BEGIN_MESSAGE_MAP(CMFCRibbonStatusBar, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(WM_ERASEBKGND, &CMFCRibbonStatusBar::OnEraseBkgnd)
    ON_MESSAGE(WM_CAPTURECHANGED, &CMFCRibbonStatusBar::OnCaptureChanged)
END_MESSAGE_MAP()

CMFCRibbonStatusBar::~CMFCRibbonStatusBar() {
    // The elements go before the window: a combo box closes its open list while the
    // window it hangs from still exists.
    m_pHot = m_pPressed = nullptr;
    m_elements.clear();
}

BOOL CMFCRibbonStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!pParentWnd || !pParentWnd->GetSafeHwnd() || m_hWnd) return FALSE;
    // Bar styles (CBRS_*) say where the bar goes, which is always the bottom here; the
    // window gets the window styles.
    const DWORD windowStyle = (dwStyle & 0xFFFF0000u) | WS_CHILD | WS_CLIPSIBLINGS;
    RECT client{};
    ::GetClientRect(pParentWnd->GetSafeHwnd(), &client);
    const LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
    if (!CWnd::CreateEx(0, cls, L"", windowStyle, 0, 0, 0, 0, pParentWnd->GetSafeHwnd(),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID))))
        return FALSE;
    for (const auto& element : m_elements) element->SetParentWnd(m_hWnd);
    const int height = CalcHeight();
    ::MoveWindow(m_hWnd, 0, std::max<LONG>(0, client.bottom - height), client.right - client.left, height, FALSE);
    RecalcLayout();
    return TRUE;
}

HFONT CMFCRibbonStatusBar::Font() const {
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

void CMFCRibbonStatusBar::AddElement(CMFCRibbonBaseElement* pElement, LPCWSTR, BOOL bIsVisible) {
    if (!pElement) return;
    m_elements.emplace_back(pElement);
    pElement->SetVisible(bIsVisible);
    pElement->SetParentWnd(m_hWnd);
    RecalcLayout();
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::GetElement(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_elements[static_cast<size_t>(nIndex)].get() : nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::HitTest(CPoint point) const {
    for (const auto& element : m_elements)
        if (element->IsVisible())
            if (CMFCRibbonBaseElement* hit = element->HitTest(point)) return hit;
    return nullptr;
}

int CMFCRibbonStatusBar::CalcHeight() const {
    int line = 12;
    if (HDC dc = ::GetDC(m_hWnd)) {
        HGDIOBJ old = ::SelectObject(dc, Font());
        TEXTMETRICW tm{};
        if (::GetTextMetricsW(dc, &tm)) line = tm.tmHeight;
        ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
    }
    // A line with the room the elements keep around their text, a margin and the top border.
    return line + 6 + 2 * kMargin + 1;
}

void CMFCRibbonStatusBar::RecalcLayout() {
    if (!m_hWnd) return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = dc ? ::SelectObject(dc, Font()) : nullptr;
    CDC cdc(dc);
    const int top = client.top + 1 + kMargin; // below the border line
    const int bottom = std::max(top, static_cast<int>(client.bottom) - kMargin);
    int x = client.left + kMargin;
    for (const auto& element : m_elements) {
        if (!element->IsVisible()) {
            element->SetRect(RECT{0, 0, 0, 0});
            continue;
        }
        // Every element takes the row's height; its own size gives the width.
        const SIZE size = element->GetRegularSize(&cdc);
        element->SetRect(RECT{x, top, x + std::max<LONG>(0, size.cx), bottom});
        x += std::max<LONG>(0, size.cx);
    }
    if (dc) {
        ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
    }
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

LRESULT CMFCRibbonStatusBar::OnEraseBkgnd(WPARAM, LPARAM) {
    return TRUE; // painting fills the whole bar
}

void CMFCRibbonStatusBar::OnPaint() {
    PAINTSTRUCT ps{};
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (!dc) return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    RibbonFlatLook::Fill(dc, client, RibbonFlatLook::kBarFace);
    RibbonFlatLook::Line(dc, client.left, client.top, client.right, client.top, RibbonFlatLook::kBorder);
    HGDIOBJ old = ::SelectObject(dc, Font());
    CDC cdc(dc);
    for (const auto& element : m_elements)
        if (element->IsVisible()) element->OnDraw(&cdc);
    ::SelectObject(dc, old);
    ::EndPaint(m_hWnd, &ps);
}

void CMFCRibbonStatusBar::OnSize(UINT, int, int) {
    Default();
    RecalcLayout();
}

void CMFCRibbonStatusBar::SetHot(CMFCRibbonBaseElement* pElement) {
    if (pElement == m_pHot) return;
    if (m_pHot) m_pHot->OnHighlight(FALSE);
    m_pHot = pElement;
    if (m_pHot) m_pHot->OnHighlight(TRUE);
}

void CMFCRibbonStatusBar::OnMouseMove(UINT, CPoint point) {
    if (m_pPressed) {
        m_pPressed->OnMouseMove(point);
        return;
    }
    CMFCRibbonBaseElement* hit = HitTest(point);
    SetHot(hit && !hit->IsDisabled() ? hit : nullptr);
    if (m_pHot && !m_trackingLeave) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        m_trackingLeave = ::TrackMouseEvent(&track) != FALSE;
    }
}

void CMFCRibbonStatusBar::OnMouseLeave() {
    m_trackingLeave = false;
    if (!m_pPressed) SetHot(nullptr);
}

void CMFCRibbonStatusBar::OnLButtonDown(UINT, CPoint point) {
    CMFCRibbonBaseElement* hit = HitTest(point);
    if (!hit || hit->IsDisabled()) return;
    SetHot(hit);
    // The bar holds the mouse until the release, unless the element takes it for a window
    // of its own (a combo box's list), which then handles the release itself.
    ::SetCapture(m_hWnd);
    m_pPressed = hit;
    hit->OnLButtonDown(point);
    if (::GetCapture() != m_hWnd) m_pPressed = nullptr;
}

void CMFCRibbonStatusBar::OnLButtonUp(UINT, CPoint point) {
    CMFCRibbonBaseElement* pressed = m_pPressed;
    m_pPressed = nullptr;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (pressed) pressed->OnLButtonUp(point);
}

LRESULT CMFCRibbonStatusBar::OnCaptureChanged(WPARAM, LPARAM lParam) {
    // The press ends without a click when another window takes the mouse.
    if (reinterpret_cast<HWND>(lParam) != m_hWnd && m_pPressed) {
        CMFCRibbonBaseElement* pressed = m_pPressed;
        m_pPressed = nullptr;
        pressed->SetPressed(FALSE);
        pressed->Redraw();
    }
    return 0;
}
