// A pane that docks to a side of its frame, stacks below another pane, collapses to a tab on
// its side (auto-hide), floats in a small frame of its own, and is sized by the dividers
// next to it. Derived panes put their controls in its client area; the caption bar with the
// window text and the pin and close buttons (as its style allows) is its non-client area.
//
// The frame's docking manager places it; the pane only reports what the user does with its
// caption: a click on the pin or the close button, or a drag of the caption, which floats
// a docked pane once it moves and docks a floating one when it is let go near a side of the
// frame. Pane objects belong to their frame (usually as members) and outlive their windows.
#pragma once

#include <string>

#include "platform/afx/dock_styles.h"
#include "platform/afx/wnd.h"

class CDockingManager;
class CPaneFrameWnd;

// Hit codes of the caption buttons.
#define AFX_HTCLOSE HTCLOSE
#define AFX_HTPIN HTMINBUTTON

class PLATFORM_API CDockablePane : public CWnd {
    DECLARE_DYNCREATE(CDockablePane)

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    CDockablePane() = default;
    ~CDockablePane() override;

    // rect is in the parent frame's client coordinates; the low word of dwStyle holds the
    // side (CBRS_LEFT, CBRS_RIGHT, CBRS_TOP, CBRS_BOTTOM), dwControlBarStyle the AFX_CBRS_*
    // abilities. The pane is not placed until the frame docks it.
    virtual BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS,
                        DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE,
                        CCreateContext* pContext = nullptr);

    // The sides the user may dock the pane to (CBRS_ALIGN_*).
    void EnableDocking(DWORD dwAlignment) { m_dwEnabledAlignment = dwAlignment & CBRS_ALIGN_ANY; }
    DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }
    DWORD GetPaneStyle() const { return m_dwPaneStyle; }
    // The side the pane is docked, auto-hidden or was last docked to (CBRS_ALIGN_*).
    DWORD GetCurrentAlignment() const;

    // Docks the pane into the column of a docked target, before it (CBRS_ALIGN_TOP or
    // CBRS_ALIGN_LEFT) or after it (CBRS_ALIGN_BOTTOM or CBRS_ALIGN_RIGHT). It gets the length
    // its creation rectangle (or lpRect) gives it; the target keeps the rest. Answers the
    // pane, or null when the target is not docked.
    CDockablePane* DockToWindow(CDockablePane* pTargetWindow, DWORD dwAlignment, LPCRECT lpRect = nullptr);
    // Floats the pane in a small frame with that window rectangle (screen coordinates).
    BOOL FloatPane(const RECT& rectFloat);
    // Docks the pane as a new column on a side of the frame.
    BOOL DockToFrameWindow(DWORD dwAlignment);
    // bMode: collapse the docked pane to a tab on its side; else dock it again.
    BOOL SetAutoHideMode(BOOL bMode, DWORD dwAlignment = 0);

    BOOL IsDocked() const;
    BOOL IsFloating() const { return m_pMiniFrame != nullptr; }
    BOOL IsAutoHideMode() const { return m_bAutoHide; }
    // Shown (not closed or hidden by ShowPane), wherever it is; an auto-hidden pane counts
    // as shown while its tab is.
    virtual BOOL IsVisible() const;
    // Shows or hides the pane; the frame's layout follows at once unless bDelay.
    virtual void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate);
    // Lays out the pane's own content; called after each size change.
    virtual void AdjustLayout() {}
    virtual int GetCaptionHeight() const;

    // A caption button's rectangle in screen coordinates; FALSE when the pane shows none.
    BOOL GetCaptionButtonRect(UINT nHit, RECT* rect) const;
    CPaneFrameWnd* GetParentMiniFrame() const { return m_pMiniFrame; }
    CDockingManager* GetDockingManager() const { return m_pManager; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    friend class CDockingManager;
    friend class CPaneFrameWnd;

    bool HasCaption() const;
    bool ShowsButton(UINT nHit) const;
    // Caption and buttons in window coordinates.
    RECT CaptionRect() const;
    RECT ButtonRect(UINT nHit) const;
    UINT HitCaption(POINT screen) const;
    void PaintCaption();
    void RedrawCaption();

    void BeginTrack(UINT nHit, POINT screen);
    void TrackTo(POINT screen);
    void EndTrack(bool apply, POINT screen);

    CDockingManager* m_pManager = nullptr;
    CPaneFrameWnd* m_pMiniFrame = nullptr;
    DWORD m_dwPaneStyle = 0;       // CBRS_* bits of the creation style
    DWORD m_dwControlBarStyle = 0; // AFX_CBRS_*
    DWORD m_dwEnabledAlignment = 0;
    RECT m_rectCreate{}; // the creation rectangle: wanted size
    bool m_bShown = true;
    bool m_bAutoHide = false;
    int m_nLastSide = -1;       // side docked to last (index as CDockLayout)
    int m_nExtent = 0;          // wanted length in its column
    bool m_bExtentHeld = false; // the length it was docked or split at stays as its column changes
    int m_nDockSize = 0;        // wanted width (left, right) or height of its column
    // Where an auto-hidden pane goes back to: beside this neighbour in its column.
    CDockablePane* m_pAutoHideNeighbour = nullptr;
    bool m_bAutoHideAfter = true;
    size_t m_nAutoHideColumn = 0; // its own column's place when it had no neighbour
    bool m_bHasGripper = true;
    RECT m_rectFloat{}; // last floating window rectangle

    // A press on the caption or a button, until the button is let go.
    enum class TrackKind { None, Caption, Button };
    TrackKind m_track = TrackKind::None;
    UINT m_trackHit = 0;
    POINT m_trackStart{};
    RECT m_trackFrameStart{};
    bool m_dragging = false;
};
