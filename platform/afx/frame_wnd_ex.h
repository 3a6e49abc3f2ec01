// The extended frame that the ribbon, the status bar and the docking panes attach to. Until
// those exist it lays out like the plain frame; once loaded it lets the extended application
// restore its state.
#pragma once

#include "platform/afx/frame_wnd.h"

class PLATFORM_API CFrameWndEx : public CFrameWnd {
    DECLARE_DYNCREATE(CFrameWndEx)

public:
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // The ribbon bar (window id AFX_IDW_RIBBON_BAR) takes its height along the top first.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The ribbon's key tips see the keys first.
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
