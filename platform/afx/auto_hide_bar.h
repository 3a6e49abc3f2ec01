// The strip along a side of the frame that holds one tab per auto-hidden pane of that side.
// Moving the mouse onto a tab or clicking it slides its pane out over the view; once the
// mouse has left both the pane and the strip for a moment, the pane slides back in.
#pragma once

#include <vector>

#include "platform/afx/wnd.h"

class CDockablePane;
class CDockingManager;

class PLATFORM_API CMFCAutoHideBar : public CWnd {
    DECLARE_DYNAMIC(CMFCAutoHideBar)

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    static constexpr UINT kSlideInCheckMs = 300;

    CMFCAutoHideBar(CDockingManager* pManager, int side) : m_pManager(pManager), m_side(side) {}

    BOOL Create(CWnd* pFrame);
    void SetPanes(const std::vector<CDockablePane*>& panes);
    const std::vector<CDockablePane*>& GetPanes() const { return m_panes; }
    int GetSide() const { return m_side; }
    // The pane's tab in screen coordinates; FALSE when it has none here.
    BOOL GetTabRect(const CDockablePane* pPane, RECT* rect) const;
    // Watches the mouse while a pane is slid out.
    void StartSlideWatch();
    void StopSlideWatch();

protected:
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    bool Vertical() const { return m_side == 0 || m_side == 2; }
    // Tabs in client coordinates, one per pane.
    std::vector<RECT> TabRects() const;
    CDockablePane* PaneAt(CPoint client) const;
    int TextLength(const CDockablePane* pPane) const;

    CDockingManager* m_pManager;
    int m_side;
    std::vector<CDockablePane*> m_panes;
    bool m_watching = false;
};
