// The bar between a column of docked panes and the view, or between two panes of a column,
// that the user drags to size them. The panes follow the drag as it goes; the docking
// manager keeps the sizes within their limits.
#pragma once

#include "platform/afx/wnd.h"

class CDockingManager;

class PLATFORM_API CPaneDivider : public CWnd {
    DECLARE_DYNAMIC(CPaneDivider)

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    // What a divider sizes: a whole column (its outer edge stays), or the split between
    // pane `first` and the one after it.
    struct Target {
        size_t column = 0;
        int first = -1; // -1: the column itself
        int side = 0;   // the column's side
        int size = 0;   // column size, or the first pane's length
        int total = 0;  // both panes' lengths together (splits only)
    };

    explicit CPaneDivider(CDockingManager* pManager) : m_pManager(pManager) {}

    BOOL Create(CWnd* pFrame);
    // Moves the divider and tells it what it now sizes. `across` is true for a divider that
    // is dragged left and right.
    void Place(const RECT& rect, bool across, const Target& target);
    bool IsTracking() const { return m_tracking; }

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int Along(CPoint client) const;
    void Apply(CPoint client);

    CDockingManager* m_pManager;
    bool m_across = true;
    Target m_target;
    Target m_start;
    bool m_tracking = false;
    int m_startPos = 0;
};
