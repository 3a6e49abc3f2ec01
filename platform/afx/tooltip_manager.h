// Which tooltip class and parameters each kind of tooltip (toolbar, ribbon, tab, ...) uses.
// Bars and the ribbon ask it when they make their tooltips; kinds never set use the plain
// tooltip with default parameters.
#pragma once

#include <map>

#include "platform/afx/runtime_class.h"
#include "platform/afx/tool_tip_info.h"

#define AFX_TOOLTIP_TYPE_DEFAULT 0x0001
#define AFX_TOOLTIP_TYPE_TOOLBAR 0x0002
#define AFX_TOOLTIP_TYPE_TAB 0x0004
#define AFX_TOOLTIP_TYPE_MINIFRAME 0x0008
#define AFX_TOOLTIP_TYPE_DOCKBAR 0x0010
#define AFX_TOOLTIP_TYPE_EDIT 0x0020
#define AFX_TOOLTIP_TYPE_BUTTON 0x0040
#define AFX_TOOLTIP_TYPE_TOOLBOX 0x0080
#define AFX_TOOLTIP_TYPE_PLANNER 0x0100
#define AFX_TOOLTIP_TYPE_RIBBON 0x0200
#define AFX_TOOLTIP_TYPE_CAPTIONBAR 0x0400
#define AFX_TOOLTIP_TYPE_ALL 0xFFFF

class PLATFORM_API CTooltipManager {
public:
    // For every kind whose bit nTypes holds: the class (null: the plain tooltip) and a copy of
    // the parameters (null: the defaults).
    void SetTooltipParams(UINT nTypes, const CRuntimeClass* pRTC = nullptr,
                          const CMFCToolTipInfo* pParams = nullptr);
    // What one kind (a single AFX_TOOLTIP_TYPE_* bit) was given.
    const CRuntimeClass* GetTooltipClass(UINT nType) const;
    CMFCToolTipInfo GetTooltipParams(UINT nType) const;

private:
    struct Kind {
        const CRuntimeClass* pClass = nullptr;
        CMFCToolTipInfo params;
    };
    std::map<UINT, Kind> m_kinds;
};
