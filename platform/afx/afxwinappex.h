// The extended application and frame.
#pragma once

#include "platform/afx/afxwin.h"
#include "platform/afx/frame_wnd_ex.h"
#include "platform/afx/win_app_ex.h"
#include "platform/afx/dialog_ex.h"
#include "platform/afx/ribbon_base_element.h"
#include "platform/afx/accessibility_data.h"
#include "platform/afx/ribbon_check_box.h"
#include "platform/afx/ribbon_combo_box.h"
#include "platform/afx/ribbon_label.h"
#include "platform/afx/ribbon_separator.h"
#include "platform/afx/ribbon_status_bar.h"
