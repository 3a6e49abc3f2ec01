// CMFCRibbonPanelMenu: creation, painting, mouse routing and closing.
#include "platform/afx/ribbon_panel_menu.h"

#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/windows.h"

IMPLEMENT_DYNAMIC(CMFCRibbonPanelMenu, CWnd)

BEGIN_MESSAGE_MAP(CMFCRibbonPanelMenu, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_CAPTURECHANGED, &CMFCRibbonPanelMenu::OnCaptureChanged)
END_MESSAGE_MAP()

// A folded group at the right end of the ribbon would open past the screen's edge, where its
// last buttons cannot be reached: the pop-up moves left (and up) into the work area instead.
POINT CMFCRibbonPanelMenu::KeptOnScreen(POINT pt, SIZE size) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetMonitorInfoW(::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &info)) return pt;
    const RECT& work = info.rcWork;
    if (pt.x + size.cx > work.right) pt.x = work.right - size.cx;
    if (pt.x < work.left) pt.x = work.left;
    if (pt.y + size.cy > work.bottom) pt.y = work.bottom - size.cy;
    if (pt.y < work.top) pt.y = work.top;
    return pt;
}

CMFCRibbonPanelMenu* CMFCRibbonPanelMenu::Show(CMFCRibbonBar* pRibbonBar, POINT ptScreen, SIZE size,
                                               std::vector<CMFCRibbonBaseElement*> elements, Painter painter,
                                               Closed onClosed) {
    if (!pRibbonBar || !pRibbonBar->GetSafeHwnd()) return nullptr;
    pRibbonBar->ClosePopup();
    auto* menu = new CMFCRibbonPanelMenu; // owned by its window from CreateEx on
    menu->m_pRibbonBar = pRibbonBar;
    menu->m_elements = std::move(elements);
    menu->m_painter = std::move(painter);
    menu->m_onClosed = std::move(onClosed);
    HWND owner = ::GetAncestor(pRibbonBar->GetSafeHwnd(), GA_ROOT);
    ptScreen = KeptOnScreen(ptScreen, size);
    LPCWSTR cls = AfxRegisterWndClass(CS_SAVEBITS, LoadCursorW(nullptr, IDC_ARROW));
    if (!menu->CreateEx(WS_EX_TOOLWINDOW, cls, L"", WS_POPUP | WS_BORDER, ptScreen.x, ptScreen.y, size.cx, size.cy,
                        owner, nullptr)) {
        return nullptr; // PostNcDestroy has deleted the object

    }
    for (CMFCRibbonBaseElement* elem : menu->m_elements) elem->SetParentWnd(menu->m_hWnd);
    ::ShowWindow(menu->m_hWnd, SW_SHOWNOACTIVATE);
    ::UpdateWindow(menu->m_hWnd);
    ::SetCapture(menu->m_hWnd);
    pRibbonBar->SetActivePopup(menu);
    return menu;
}

void CMFCRibbonPanelMenu::ClosePopup() {
    if (m_closing || !m_hWnd) return;
    m_closing = true;
    DestroyWindow();
}

void CMFCRibbonPanelMenu::PostNcDestroy() {
    delete this;
}

void CMFCRibbonPanelMenu::OnDestroy() {
    m_closing = true;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    for (CMFCRibbonBaseElement* elem : m_elements) {
        elem->OnHighlight(FALSE);
        elem->SetParentWnd(nullptr);
    }
    if (m_pRibbonBar) m_pRibbonBar->OnPopupDestroyed(this);
    if (m_onClosed) m_onClosed();
    Default();
}

void CMFCRibbonPanelMenu::OnPaint() {
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    CDC dc(hdc);
    HGDIOBJ oldFont = nullptr;
    if (m_pRibbonBar) oldFont = ::SelectObject(hdc, m_pRibbonBar->GetFont());
    RibbonFlatLook::Fill(hdc, client, RibbonFlatLook::kCategoryFace);
    if (m_painter)
        m_painter(&dc, client);
    else
        for (CMFCRibbonBaseElement* elem : m_elements) elem->OnDraw(&dc);
    if (m_pRibbonBar) m_pRibbonBar->DrawKeyTips(&dc, m_hWnd);
    if (oldFont) ::SelectObject(hdc, oldFont);
    ::EndPaint(m_hWnd, &ps);
}

CMFCRibbonBaseElement* CMFCRibbonPanelMenu::HitTest(CPoint point) const {
    for (CMFCRibbonBaseElement* elem : m_elements)
        if (CMFCRibbonBaseElement* hit = elem->HitTest(point)) return hit;
    return nullptr;
}

void CMFCRibbonPanelMenu::SetHighlighted(CMFCRibbonBaseElement* pElem) {
    if (m_pHighlighted == pElem) return;
    if (m_pHighlighted) m_pHighlighted->OnHighlight(FALSE);
    m_pHighlighted = pElem;
    if (m_pHighlighted) m_pHighlighted->OnHighlight(TRUE);
}

void CMFCRibbonPanelMenu::OnMouseMove(UINT, CPoint point) {
    CMFCRibbonBaseElement* hit = HitTest(point);
    SetHighlighted(hit);
    if (hit) hit->OnMouseMove(point);
}

void CMFCRibbonPanelMenu::OnLButtonDown(UINT, CPoint point) {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    if (point.x < client.left || point.y < client.top || point.x >= client.right || point.y >= client.bottom) {
        ClosePopup();
        return;
    }
    CMFCRibbonBaseElement* hit = HitTest(point);
    m_pPressed = hit;
    if (!hit || hit->IsDisabled()) return;
    m_inNestedMenu = true;
    hit->OnLButtonDown(point);
    m_inNestedMenu = false;
    if (hit->IsPressed()) {
        // The element waits for the release; keep the mouse.
        if (::GetCapture() != m_hWnd) ::SetCapture(m_hWnd);
        return;
    }
    // The element showed a menu of its own (and has run what was chosen there).
    m_pPressed = nullptr;
    ClosePopup();
}

void CMFCRibbonPanelMenu::OnLButtonUp(UINT, CPoint point) {
    CMFCRibbonBaseElement* pressed = m_pPressed;
    m_pPressed = nullptr;
    if (!pressed || !pressed->IsPressed()) return;
    const RECT& r = pressed->GetRect();
    const bool over = point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
    if (!over) {
        pressed->OnLButtonUp(point); // releases the press without a click
        return;
    }
    // The pop-up goes before the element acts: what it runs may open a dialog or change the
    // ribbon. `this` is gone after ClosePopup.
    ClosePopup();
    pressed->OnLButtonUp(point);
}

LRESULT CMFCRibbonPanelMenu::OnCaptureChanged(WPARAM, LPARAM lParam) {
    // Another window took the mouse (not a menu of one of the elements): the pop-up is done.
    if (!m_inNestedMenu && !m_closing && reinterpret_cast<HWND>(lParam) != m_hWnd) {
        ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    }
    return 0;
}
