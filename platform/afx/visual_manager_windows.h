// The Windows look; its tabs may be asked to take the XP theme's 3D form (remembered, drawn flat).
#pragma once

#include "platform/afx/visual_manager_office_xp.h"

class PLATFORM_API CMFCVisualManagerWindows : public CMFCVisualManagerOfficeXP {
    DECLARE_DYNCREATE(CMFCVisualManagerWindows)

public:
    static BOOL m_b3DTabsXPTheme;
};
