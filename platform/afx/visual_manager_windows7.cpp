// CMFCVisualManagerWindows7: a look the application can choose; drawn as the flat look.
#include "platform/afx/visual_manager_windows7.h"

IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows7, CMFCVisualManagerWindows)
