// The Visual Studio 2008 look.
#pragma once

#include "platform/afx/visual_manager_vs2005.h"

class PLATFORM_API CMFCVisualManagerVS2008 : public CMFCVisualManagerVS2005 {
    DECLARE_DYNCREATE(CMFCVisualManagerVS2008)
};
