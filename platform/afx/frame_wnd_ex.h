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
    // Whether a print preview takes the place of the frame's view.
    BOOL IsPrintPreview() const;
};
