/*
 * Ties the life of a control window to the button's place in a toolbar. OnChangeParentWnd records
 * the parent, and the first SetRect after it creates the control there; later calls move it and
 * show or hide it. Changing the parent or destroying the button destroys the window, so SetRect
 * needs the parent to be set first.
 */
#include "platform/afx/tool_bar_control_button.h"

#include <algorithm>

#include "platform/afx/wnd.h"
#include "platform/windows.h"

namespace {
constexpr int kDefaultWidth = 150;
}

IMPLEMENT_DYNAMIC(CMFCToolBarControlButton, CMFCToolBarButton)

CMFCToolBarControlButton::CMFCToolBarControlButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CMFCToolBarButton(uiID, iImage), m_dwStyle(dwStyle), m_iWidth(iWidth > 0 ? iWidth : kDefaultWidth) {}

CMFCToolBarControlButton::~CMFCToolBarControlButton() {
    // The derived part is already gone here, so the base SaveControlState runs, which does
    // nothing.
    DestroyControl();
}

void CMFCToolBarControlButton::CopyFrom(const CMFCToolBarButton& src) {
    CMFCToolBarButton::CopyFrom(src);
    if (const auto* other = dynamic_cast<const CMFCToolBarControlButton*>(&src)) {
        m_dwStyle = other->m_dwStyle;
        m_iWidth = other->m_iWidth;
    }
}

SIZE CMFCToolBarControlButton::OnCalculateSize(CDC*, const SIZE& sizeDefault, BOOL bHorz) {
    if (!IsVisible()) return SIZE{0, 0};
    return bHorz ? SIZE{m_iWidth, sizeDefault.cy} : sizeDefault;
}

void CMFCToolBarControlButton::OnDraw(CDC*, const RECT&, CMFCToolBarImages*, BOOL, BOOL, BOOL, BOOL, BOOL) {
    // The control draws itself.
}

BOOL CMFCToolBarControlButton::OnClick(CWnd*, BOOL) {
    if (m_hWndControl) ::SetFocus(m_hWndControl);
    return TRUE; // the control's own notifications send the command
}

void CMFCToolBarControlButton::OnChangeParentWnd(CWnd* pWndParent) {
    // A child window belongs to its old parent, so it is destroyed here and made anew by the next
    // SetRect; the same parent keeps it.
    if (pWndParent != m_pWndParent) DestroyControl();
    CMFCToolBarButton::OnChangeParentWnd(pWndParent);
}

void CMFCToolBarControlButton::SetRect(const RECT& rect) {
    CMFCToolBarButton::SetRect(rect);
    HWND parent = m_pWndParent ? m_pWndParent->GetSafeHwnd() : nullptr;
    if (!parent) return;
    const int height = std::max(1, ControlHeight(rect.bottom - rect.top));
    // Centred vertically: in a button 22 high, a control of height 18 starts 2 pixels down.
    const RECT place{rect.left + 1, rect.top + (rect.bottom - rect.top - height) / 2, rect.right - 1,
                     rect.top + (rect.bottom - rect.top - height) / 2 + height};
    if (!m_hWndControl) {
        m_hWndControl = CreateControl(parent, place);
        if (!m_hWndControl) return;
        const LRESULT font = ::SendMessageW(parent, WM_GETFONT, 0, 0);
        ::SendMessageW(m_hWndControl, WM_SETFONT,
                       font ? static_cast<WPARAM>(font) : reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                       FALSE);
        ::EnableWindow(m_hWndControl, !(m_nStyle & TBBS_DISABLED));
    } else {
        ::MoveWindow(m_hWndControl, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
    }
    ::ShowWindow(m_hWndControl, IsVisible() && rect.right > rect.left ? SW_SHOWNA : SW_HIDE);
}

void CMFCToolBarControlButton::DestroyControl() {
    if (!m_hWndControl) return;
    SaveControlState();
    HWND control = m_hWndControl;
    // Cleared before the window is destroyed, so that notifications arriving meanwhile find no
    // control.
    m_hWndControl = nullptr;
    // The window may have gone already, together with its parent.
    if (::IsWindow(control)) ::DestroyWindow(control);
}
