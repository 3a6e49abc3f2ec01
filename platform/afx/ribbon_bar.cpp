// CMFCRibbonBar.
#include "platform/afx/ribbon_bar.h"

IMPLEMENT_DYNAMIC(CMFCRibbonBar, CWnd)
