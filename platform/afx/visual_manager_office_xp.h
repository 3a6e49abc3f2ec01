// The Office XP look.
#pragma once

#include "platform/afx/visual_manager.h"

class PLATFORM_API CMFCVisualManagerOfficeXP : public CMFCVisualManager {
    DECLARE_DYNCREATE(CMFCVisualManagerOfficeXP)
};
