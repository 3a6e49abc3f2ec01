// The application framework in one include: application, message maps and command routing,
// windows, frames, documents, views and the single-document template.
#pragma once

#include "platform/afx/afx_ids.h"
#include "platform/afx/cmd_target.h"
#include "platform/afx/cmd_ui.h"
#include "platform/afx/command_line_info.h"
#include "platform/afx/dc.h"
#include "platform/afx/doc_template.h"
#include "platform/afx/document.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/message_box.h"
#include "platform/afx/object.h"
#include "platform/afx/ole_init.h"
#include "platform/afx/recent_file_list.h"
#include "platform/afx/single_doc_template.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"
#include "platform/afx/wnd.h"
#include "platform/windows.h"
#include "platform/afx/dialog.h"
#include "platform/afx/data_exchange.h"
#include "platform/afx/status_bar.h"
