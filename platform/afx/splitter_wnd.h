// A static splitter: a child window divided into a grid of panes (up to 16 rows and 16
// columns) with bars between them that the user drags to share the room differently.
//
// Each row and column has an ideal size and a minimum. Laying out gives every row and
// column but the last its ideal size (as far as the room allows, leaving room for the bars);
// the last one gets the rest. One that would be smaller than its minimum is hidden (size 0),
// its bar staying where the user can grab it. A drag on a bar sets the ideal size of the
// row or column before it.
//
// Panes made by CreateView that are not views are owned by the splitter and deleted with it;
// views delete themselves when their window goes, as everywhere in the framework.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/afx_ids.h"
#include "platform/afx/wnd.h"

struct CRuntimeClass;

class PLATFORM_API CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)

public:
    static constexpr int kMaxPanes = 16;

    CSplitterWnd() = default;
    ~CSplitterWnd() override;

    // Creates the splitter as a child of the parent filling the parent's client area.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // Creates the pane (row, col) from its runtime class; sizeInit gives the ideal width of
    // its column and the ideal height of its row.
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                            CCreateContext* pContext);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }
    // The current and the minimum size of a row or column.
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    // Sets the ideal and minimum size; takes effect at the next RecalcLayout.
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    virtual void RecalcLayout();

    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * kMaxPanes + col; }

    // Width of the vertical bars and height of the horizontal ones, in pixels.
    int m_cxSplitter = 6;
    int m_cySplitter = 6;

    // One row or column: where it starts after layout, its current, ideal and minimum size.
    struct Info {
        int ideal = 0;
        int min = 0;
        int cur = 0;
        int pos = 0;
    };
    // Lays out one direction: the sizes and places of the rows or columns in `total` pixels
    // with bars of `bar` pixels between them.
    static void Layout(std::vector<Info>& infos, int total, int bar);

protected:
    void PostNcDestroy() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // A bar under a point: the index of the column (or row) before it, -1 when none.
    int ColumnBarAt(int x) const;
    int RowBarAt(int y) const;
    // The tracking position limited to the room of the row or column being sized.
    int TrackLimit(int p) const;
    void InvertTracker();
    void EndTracking(bool apply);

    std::vector<Info> m_rows;
    std::vector<Info> m_cols;
    std::vector<std::unique_ptr<CWnd>> m_ownedPanes;

    // The drag of a bar: which one, where it is drawn and the grip offset inside the bar.
    bool m_tracking = false;
    bool m_trackColumn = true;
    int m_trackIndex = -1;
    int m_trackPos = 0;
    int m_trackGrip = 0;
    bool m_trackerShown = false;
    HWND m_focusBefore = nullptr;
};
