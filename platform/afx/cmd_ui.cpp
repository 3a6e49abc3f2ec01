// Update handlers' effects on menu items and controls, and the update walk itself.
#include "platform/afx/cmd_ui.h"

#include "platform/afx/cmd_target.h"
#include "platform/afx/wnd.h"
#include "platform/controls/commctrl.h"

void CCmdUI::Enable(BOOL bOn) {
    if (m_hMenu) {
        EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther && m_pOther->GetSafeHwnd()) {
        // The focus must not stay on a control that is being disabled.
        if (!bOn && GetFocus() == m_pOther->GetSafeHwnd()) {
            HWND parent = GetParent(m_pOther->GetSafeHwnd());
            if (parent) SetFocus(parent);
        }
        EnableWindow(m_pOther->GetSafeHwnd(), bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_hMenu) {
        CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther && m_pOther->GetSafeHwnd()) {
        SendMessageW(m_pOther->GetSafeHwnd(), BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn) {
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCWSTR lpszText) {
    if (!lpszText) return;
    if (m_hMenu) {
        const UINT state = GetMenuState(m_hMenu, m_nIndex, MF_BYPOSITION);
        if (state == static_cast<UINT>(-1)) return;
        ModifyMenuW(m_hMenu, m_nIndex,
                    MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)), m_nID,
                    lpszText);
    } else if (m_pOther && m_pOther->GetSafeHwnd()) {
        SetWindowTextW(m_pOther->GetSafeHwnd(), lpszText);
    }
}

void CCmdUI::ContinueRouting() {
    m_bContinueRouting = TRUE;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    if (m_nID == 0 || !pTarget) return TRUE;
    m_bEnableChanged = FALSE;
    const BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info{nullptr, nullptr};
        if (!pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info)) Enable(FALSE);
    }
    return handled;
}
