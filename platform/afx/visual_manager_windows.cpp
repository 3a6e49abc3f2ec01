// CMFCVisualManagerWindows: a look the application can choose; drawn as the flat look.
#include "platform/afx/visual_manager_windows.h"

IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows, CMFCVisualManagerOfficeXP)

BOOL CMFCVisualManagerWindows::m_b3DTabsXPTheme = FALSE;
