// A child window that divides its area between two existing windows, a left and a right
// pane, with a vertical bar between them that the user drags. The division is kept as a
// percentage of the width, so the panes keep their proportion when the splitter is resized.
// Commands and notifications of the panes go on to the splitter's parent, so the panes
// behave as if they were its children.
#pragma once

#include "platform/afx/afxwin.h"

class CSplitter : public CWnd {
public:
    using CWnd::Create;
    CSplitter() = default;

    // Covers the parent's whole client rectangle; the bar width is given at 96 DPI.
    BOOL Create(CWnd* pParentWnd, int barWidth, DWORD dwStyle, UINT nID);
    // Null keeps the pane already set.
    void SetPanes(HWND left, HWND right);
    // 0 hides the left pane, 100 the right one; other values outside 0-100 are ignored.
    void SetSplitPercent(int n);

    int Percent() const { return percent; }
    int BarWidth() const { return barWidth; }
    // The x of the bar's left edge, which is also the left pane's width.
    int BarPosition() const;
    int TrackX() const { return trackX; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void Layout(int cx, int cy);
    int ClampTrack(int x) const;
    void DrawTrackBar(int x);
    void InvertBar(int x);

    HWND leftPane = nullptr;  // not owned
    HWND rightPane = nullptr; // not owned
    int percent = 30;
    int barWidth = 4;
    POINT dragStart{0, 0};
    int trackX = -1;
};
