// The Windows 7 look.
#pragma once

#include "platform/afx/visual_manager_windows.h"

// Differs from its base in the run-time class alone.
class PLATFORM_API CMFCVisualManagerWindows7 : public CMFCVisualManagerWindows {
    DECLARE_DYNCREATE(CMFCVisualManagerWindows7)
};
