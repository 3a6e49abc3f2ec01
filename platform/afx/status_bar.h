// A status bar of panes over the layer's status bar control. Its indicators name the panes:
// an indicator 0 is a pane that takes the room the others leave (shared when there are
// several), any other id a fixed pane whose text starts as that string of the resources and
// whose width fits it. The bar's owner places it: a frame's RecalcLayout puts it along the
// frame's bottom, a dialog moves it where it wants it.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/afx_ids.h"
#include "platform/afx/wnd.h"

// Where a bar goes and which edge has a border (kept by the bar, not given to its window).
#ifndef CBRS_ALIGN_BOTTOM
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#endif

// Pane styles.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

class PLATFORM_API CStatusBar : public CWnd {
    DECLARE_DYNAMIC(CStatusBar)

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    CStatusBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // dwCtrlStyle: styles of the status bar control (SBARS_SIZEGRIP).
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);

    // Replaces the panes; FALSE (and no panes) for a null list with a positive count.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    // The index of the first pane with that indicator, or -1.
    int CommandToIndex(UINT nIDFind) const;

    BOOL SetPaneText(int nIndex, LPCWSTR lpszNewText, BOOL bUpdate = TRUE);
    std::wstring GetPaneText(int nIndex) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    // The pane's rectangle in the bar's client coordinates (empty for no such pane).
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    DWORD GetBarStyle() const { return m_dwBarStyle; }
    // The height the bar wants: a line of its font and the borders.
    int CalcHeight() const;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int cxWidth = 0;
        std::wstring text;
    };
    // Gives the control the panes' edges and texts.
    void UpdateParts();
    int TextWidth(const std::wstring& text) const;

    std::vector<Pane> m_panes;
    DWORD m_dwBarStyle = 0;
};
