// CTooltipManager: the class and parameters of each kind of tooltip.
#include "platform/afx/tooltip_manager.h"

void CTooltipManager::SetTooltipParams(UINT nTypes, const CRuntimeClass* pRTC,
                                       const CMFCToolTipInfo* pParams) {
    for (UINT bit = 1; bit <= AFX_TOOLTIP_TYPE_ALL; bit <<= 1) {
        if (!(nTypes & bit)) continue;
        m_kinds[bit] = Kind{pRTC, pParams ? *pParams : CMFCToolTipInfo{}};
    }
}

const CRuntimeClass* CTooltipManager::GetTooltipClass(UINT nType) const {
    const auto it = m_kinds.find(nType);
    return it == m_kinds.end() ? nullptr : it->second.pClass;
}

CMFCToolTipInfo CTooltipManager::GetTooltipParams(UINT nType) const {
    const auto it = m_kinds.find(nType);
    return it == m_kinds.end() ? CMFCToolTipInfo{} : it->second.params;
}
