// The extended application and frame.
#pragma once

#include "platform/afx/afxwin.h"
#include "platform/afx/frame_wnd_ex.h"
#include "platform/afx/win_app_ex.h"
#include "platform/afx/dialog_ex.h"
#include "platform/afx/dockable_pane.h"
#include "platform/afx/docking_manager.h"
#include "platform/afx/pane_frame_wnd.h"
#include "platform/afx/auto_hide_bar.h"
#include "platform/afx/pane_divider.h"
