// The framework's tooltip window class: a tooltip that draws with the parameters it was given.
// The tooltip manager names it for the kinds of tooltips that should use it.
#pragma once

#include "platform/afx/tool_tip_info.h"
#include "platform/afx/wnd.h"

class PLATFORM_API CMFCToolTipCtrl : public CWnd {
    DECLARE_DYNCREATE(CMFCToolTipCtrl)

public:
    explicit CMFCToolTipCtrl(const CMFCToolTipInfo* pParams = nullptr);

    void SetParams(const CMFCToolTipInfo* pParams) { m_Params = pParams ? *pParams : CMFCToolTipInfo{}; }
    const CMFCToolTipInfo& GetParams() const { return m_Params; }

private:
    CMFCToolTipInfo m_Params;
};
