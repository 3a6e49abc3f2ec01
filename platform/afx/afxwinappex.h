// The extended application and frame.
#pragma once

#include "platform/afx/afxwin.h"
#include "platform/afx/frame_wnd_ex.h"
#include "platform/afx/win_app_ex.h"
#include "platform/afx/dialog_ex.h"
#include "platform/afx/ribbon_base_element.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_button.h"
#include "platform/afx/ribbon_panel.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_main_panel.h"
#include "platform/afx/ribbon_application_button.h"
#include "platform/afx/ribbon_resource_loader.h"
#include "platform/afx/ribbon_cmd_ui.h"
