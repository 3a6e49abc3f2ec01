// The extended application and frame.
#pragma once

#include "platform/afx/afxwin.h"
#include "platform/afx/frame_wnd_ex.h"
#include "platform/afx/win_app_ex.h"
#include "platform/afx/dialog_ex.h"
#include "platform/afx/visual_manager.h"
#include "platform/afx/visual_manager_office_xp.h"
#include "platform/afx/visual_manager_windows.h"
#include "platform/afx/visual_manager_office2003.h"
#include "platform/afx/visual_manager_vs2005.h"
#include "platform/afx/visual_manager_vs2008.h"
#include "platform/afx/visual_manager_office2007.h"
#include "platform/afx/visual_manager_windows7.h"
