// CMFCVisualManagerOffice2003: a look the application can choose; drawn as the flat look.
#include "platform/afx/visual_manager_office2003.h"

IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2003, CMFCVisualManagerOfficeXP)
