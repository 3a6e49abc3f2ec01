// CMFCVisualManagerOfficeXP: a look the application can choose; drawn as the flat look.
#include "platform/afx/visual_manager_office_xp.h"

IMPLEMENT_DYNCREATE(CMFCVisualManagerOfficeXP, CMFCVisualManager)
