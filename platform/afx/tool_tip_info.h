// How the framework's tooltips look: bold label, description and icon, and whether they take
// the visual manager's look instead of their own.
#pragma once

#include "platform/afx/afx_common.h"

class CMFCToolTipInfo {
public:
    BOOL m_bBoldLabel = TRUE;
    BOOL m_bDrawDescription = TRUE;
    BOOL m_bDrawIcon = TRUE;
    BOOL m_bVislManagerTheme = FALSE;
};
