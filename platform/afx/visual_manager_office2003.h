// The Office 2003 look.
#pragma once

#include "platform/afx/visual_manager_office_xp.h"

// Adds just a run-time class, through which SetDefaultManager can create it.
class PLATFORM_API CMFCVisualManagerOffice2003 : public CMFCVisualManagerOfficeXP {
    DECLARE_DYNCREATE(CMFCVisualManagerOffice2003)
};
