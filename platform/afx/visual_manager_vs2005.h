// The Visual Studio 2005 look.
#pragma once

#include "platform/afx/visual_manager_office2003.h"

// Inherits its drawing unchanged; the run-time class sets it apart.
class PLATFORM_API CMFCVisualManagerVS2005 : public CMFCVisualManagerOffice2003 {
    DECLARE_DYNCREATE(CMFCVisualManagerVS2005)
};
