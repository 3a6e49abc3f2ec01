// CMFCVisualManagerVS2008: a look the application can choose; drawn as the flat look.
#include "platform/afx/visual_manager_vs2008.h"

IMPLEMENT_DYNCREATE(CMFCVisualManagerVS2008, CMFCVisualManagerVS2005)
