// The extended frame that the ribbon, the status bar and the docking panes attach to. Until
// those exist it lays out like the plain frame; once loaded it lets the extended application
// restore its state, and it saves that state when it closes.
#pragma once

#include "platform/afx/docking_manager.h"
#include "platform/afx/frame_wnd.h"

class CDockablePane;

class PLATFORM_API CFrameWndEx : public CFrameWnd {
    DECLARE_DYNCREATE(CFrameWndEx)

public:
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    // Docking panes: the sides the user may dock them to and the sides that take
    // auto-hidden tabs (CBRS_ALIGN_*), and docking a pane on the side its style names.
    BOOL EnableDocking(DWORD dwDockStyle) { return m_dockManager.EnableDocking(dwDockStyle); }
    BOOL EnableAutoHidePanes(DWORD dwDockStyle) { return m_dockManager.EnableAutoHidePanes(dwDockStyle); }
    void DockPane(CDockablePane* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    CDockingManager* GetDockingManager() { return &m_dockManager; }
    // The ribbon bar (window id AFX_IDW_RIBBON_BAR) takes its height along the top first,
    // then the plain frame's bars; the docked panes take their sides of what the view got.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The ribbon's key tips see the keys first.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CDockingManager m_dockManager{this};
    bool m_inRecalcLayoutEx = false; // a view that sizes the frame again waits for this pass

public:
    // Whether a print preview takes the place of the frame's view.
    BOOL IsPrintPreview() const;
};
