// CMFCVisualManagerVS2005: a look the application can choose; drawn as the flat look.
#include "platform/afx/visual_manager_vs2005.h"

IMPLEMENT_DYNCREATE(CMFCVisualManagerVS2005, CMFCVisualManagerOffice2003)
