// The framework's fixed numbers: standard command ids, window ids of the frame's parts,
// string ids and the framework's private messages, with their documented values.
#pragma once

#include "platform/types.h"

// ---- standard commands ----
#define ID_FILE_NEW 0xE100  // 57600
#define ID_FILE_OPEN 0xE101 // 57601
#define ID_FILE_CLOSE 0xE102
#define ID_FILE_SAVE 0xE103 // 57603
#define ID_FILE_SAVE_AS 0xE104
#define ID_FILE_PAGE_SETUP 0xE105
#define ID_FILE_PRINT_SETUP 0xE106 // 57606
#define ID_FILE_PRINT 0xE107
#define ID_FILE_PRINT_DIRECT 0xE108
#define ID_FILE_PRINT_PREVIEW 0xE109 // 57609
#define ID_FILE_MRU_FILE1 0xE110     // 57616
#define ID_FILE_MRU_FILE16 0xE11F    // 57631
#define ID_EDIT_COPY 0xE122          // 57634
#define ID_EDIT_CUT 0xE123           // 57635
#define ID_EDIT_PASTE 0xE125         // 57637
#define ID_APP_ABOUT 0xE140          // 57664
#define ID_APP_EXIT 0xE141

// ---- print preview commands (answered by the preview frame) ----
#define AFX_ID_PREVIEW_CLOSE 0xE300 // 58112
#define AFX_ID_PREVIEW_PRINT 0xE304 // 58116
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303

// ---- window ids of the frame's parts ----
#define AFX_IDW_STATUS_BAR 0xE801 // 59393
#define AFX_IDW_RIBBON_BAR 0xE806 // 59398
#define AFX_IDW_PANE_FIRST 0xE900 // the frame's view
#define AFX_IDW_PANE_SAVE 0xEA21  // the frame's view while a print preview takes its place

// ---- strings ----
#define AFX_IDS_APP_TITLE 0xE000 // 57344: the application's name

// ---- notification codes of command routing ----
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (static_cast<int>(-1))

// ---- the framework's own messages ----
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI 0x0363 // wParam TRUE: disable commands without handlers
#define WM_INITIALUPDATE 0x0364
#define WM_KICKIDLE 0x036A

// ---- frame styles ----
#define FWS_ADDTOTITLE 0x00008000L // the document's title is put before the frame's
