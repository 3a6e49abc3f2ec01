// CMFCRibbonCmdUI: the update handler's calls land on the element.
#include "platform/afx/ribbon_cmd_ui.h"

#include "platform/afx/ribbon_base_element.h"

// Forwards each update call to the element in m_pUpdated, doing nothing to it when that is null;
// Enable still records that it was called. SetCheck clears the radio mark, and SetRadio sets it
// after the check state.
void CMFCRibbonCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    if (m_pUpdated) m_pUpdated->SetEnabledByUpdate(bOn);
}

void CMFCRibbonCmdUI::SetCheck(int nCheck) {
    if (!m_pUpdated) return;
    m_pUpdated->m_bIsRadio = FALSE;
    m_pUpdated->SetCheckedByUpdate(nCheck);
}

void CMFCRibbonCmdUI::SetRadio(BOOL bOn) {
    if (!m_pUpdated) return;
    m_pUpdated->SetCheckedByUpdate(bOn ? 1 : 0);
    m_pUpdated->m_bIsRadio = TRUE;
}

void CMFCRibbonCmdUI::SetText(LPCWSTR lpszText) {
    if (m_pUpdated) m_pUpdated->SetTextByUpdate(lpszText);
}
