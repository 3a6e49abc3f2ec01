/*
 * Carries what an update handler decides over to one toolbar button, found by m_nIndex at each
 * call. State changes go through ChangeStyle, which repaints only on a real difference, so
 * repeated updates do not flicker.
 */
#include "platform/afx/tool_bar_cmd_ui.h"

#include "platform/afx/tool_bar.h"
#include "platform/windows.h"

void CMFCToolBarCmdUI::ChangeStyle(UINT mask, UINT bits) {
    CMFCToolBarButton* button = m_pToolBar ? m_pToolBar->GetButton(static_cast<int>(m_nIndex)) : nullptr;
    if (!button) return;
    // Bits outside mask survive: setting the check state leaves TBBS_DISABLED as it was.
    const UINT style = (button->m_nStyle & ~mask) | (bits & mask);
    if (style == button->m_nStyle) return;
    button->m_nStyle = style;
    m_pToolBar->InvalidateButton(static_cast<int>(m_nIndex));
}

void CMFCToolBarCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    // A button disabled while the mouse holds it down must not stay pressed.
    ChangeStyle(TBBS_DISABLED | (bOn ? 0u : TBBS_PRESSED), bOn ? 0u : TBBS_DISABLED);
    CMFCToolBarButton* button = m_pToolBar ? m_pToolBar->GetButton(static_cast<int>(m_nIndex)) : nullptr;
    if (HWND control = button ? button->GetHwnd() : nullptr) {
        // Focus moves to the toolbar first, since a disabled window that kept it would swallow the
        // keyboard.
        if (!bOn && (::GetFocus() == control || ::IsChild(control, ::GetFocus()))) ::SetFocus(m_pToolBar->GetSafeHwnd());
        ::EnableWindow(control, bOn);
    }
}

void CMFCToolBarCmdUI::SetCheck(int nCheck) {
    // Values other than 1 and 2 clear both bits.
    const UINT bits = nCheck == 1 ? TBBS_CHECKED : nCheck == 2 ? TBBS_INDETERMINATE : 0u;
    ChangeStyle(TBBS_CHECKED | TBBS_INDETERMINATE, bits);
}

void CMFCToolBarCmdUI::SetText(LPCWSTR lpszText) {
    if (!lpszText || !m_pToolBar) return;
    m_pToolBar->SetButtonText(static_cast<int>(m_nIndex), lpszText);
}
