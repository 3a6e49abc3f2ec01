// The ribbon bar: a window along the top of the frame.
#pragma once

#include "platform/afx/wnd.h"

class PLATFORM_API CMFCRibbonBar : public CWnd {
    DECLARE_DYNAMIC(CMFCRibbonBar)

public:
    CMFCRibbonBar() = default;
};
