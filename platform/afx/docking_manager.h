// The docking of one frame's panes: which sides accept panes and auto-hidden tabs, the
// columns of docked panes in docking order, the floating panes, the dividers and tab
// strips, and the layout of all of it inside the room the frame's other bars leave. The
// frame owns its manager; panes register when they are first docked and leave when they go.
//
// The state (side, column, size, floating rectangle, auto-hide and the place it goes back
// to, shown) of every registered pane is saved under a profile section as one text value
// per pane, and restored only when every pane's value is present and sound, so that a
// damaged profile gives the default layout.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx/dock_layout.h"
#include "platform/afx/dock_styles.h"
#include "platform/types.h"

class CDockablePane;
class CFrameWnd;
class CPaneDivider;
class CMFCAutoHideBar;
class CWnd;

class PLATFORM_API CDockingManager {
public:
    explicit CDockingManager(CFrameWnd* pFrame);
    ~CDockingManager();
    CDockingManager(const CDockingManager&) = delete;
    CDockingManager& operator=(const CDockingManager&) = delete;

    // The mode every frame uses when the user drags a pane.
    static void SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME theme = AFX_SDT_DEFAULT);
    static AFX_DOCK_TYPE GetDockingMode();
    static AFX_SMARTDOCK_THEME GetSmartDockingTheme();

    BOOL EnableDocking(DWORD dwDockStyle);
    BOOL EnableAutoHidePanes(DWORD dwDockStyle);
    DWORD GetEnabledDockingSides() const { return m_dwDockSides; }
    DWORD GetEnabledAutoHideSides() const { return m_dwAutoHideSides; }

    // Docks the pane as a new column on its own side (the one its style names).
    BOOL DockPane(CDockablePane* pPane, DWORD dwAlignment = 0);
    // Into the target's column before or after it (or a new column beside it, for the other
    // two alignments), with the length or size that rect gives along the column.
    BOOL DockPaneBeside(CDockablePane* pPane, CDockablePane* pTarget, DWORD dwAlignment, const RECT& rect);
    BOOL FloatPane(CDockablePane* pPane, const RECT& rectFloat);
    BOOL SetAutoHide(CDockablePane* pPane, bool bAutoHide);
    void ShowPane(CDockablePane* pPane, bool bShow, bool bDelay, bool bActivate);
    // Leaves no trace of the pane (its object or window is going).
    void RemovePane(CDockablePane* pPane);
    bool IsDocked(const CDockablePane* pPane) const;

    // Places everything after the frame laid out its other bars and gave the view the rest.
    void AdjustDockingLayout();
    // The frame's room for panes (client coordinates) at the last layout.
    const RECT& GetDockingRoom() const { return m_room; }
    const CDockLayout& GetLayout() const { return m_layout; }

    // Auto-hidden panes: the one slid out, if any.
    CDockablePane* GetSlidOutPane() const { return m_pSlidOut; }
    void SlideOut(CDockablePane* pPane);
    void SlideIn();
    CMFCAutoHideBar* GetAutoHideBar(DWORD dwAlignment) const;

    // A pane being dragged: the side it would dock to at a screen point, or -1; shows the
    // side's highlight in smart docking mode.
    int DockSideAt(const CDockablePane* pPane, POINT screen) const;
    void ShowDockHighlight(const CDockablePane* pPane, int side);

    // Dividers report drags: the new size of a column or the new split of two panes.
    void ResizeColumn(size_t column, int size);
    void SplitPanes(size_t column, size_t first, int firstLength, int total);

    BOOL SaveState(LPCWSTR lpszProfileSection) const;
    BOOL LoadState(LPCWSTR lpszProfileSection);
    // One pane's saved value, and the parsing of one (false for anything unsound). A value
    // of the earlier eleven integers (without place) reads with place 0.
    struct PaneState {
        int state = 0; // 0 docked, 1 floating, 2 auto-hidden
        int side = 0;
        int column = 0;
        int index = 0;
        int size = 0;
        int extent = 0;
        RECT floatRect{};
        bool shown = true;
        // Docked: 1 when its length in the column is held. Auto-hidden: 1 or 2 when it goes
        // back after or before the docked pane at column and index, 0 when it goes back as
        // a column of its own at that place among the columns.
        int place = 0;
    };
    static std::wstring FormatPaneState(const PaneState& state);
    static bool ParsePaneState(const std::wstring& text, PaneState& state);

    CFrameWnd* GetFrame() const { return m_pFrame; }

private:
    struct Column {
        int side = 0;
        int size = 0;
        std::vector<CDockablePane*> panes;
    };
    void Register(CDockablePane* pPane);
    void Unplace(CDockablePane* pPane); // out of its column, tab strip or mini frame
    void DropEmptyColumns();
    void RecalcFrame();
    RECT RoomOfFrame() const;
    void PlaceDividers(size_t& used, const RECT& rect, bool vertical, size_t column, int first);
    void UpdateAutoHideBars();
    CDockablePane* FindPane(UINT nID) const;
    PaneState StateOf(const CDockablePane* pPane) const;

    CFrameWnd* m_pFrame;
    DWORD m_dwDockSides = 0;
    DWORD m_dwAutoHideSides = 0;
    std::vector<CDockablePane*> m_panes; // registered, in order of registration
    std::vector<Column> m_columns;       // docking order: the earlier sit outside
    std::vector<CDockablePane*> m_autoHidden[4];
    CDockablePane* m_pSlidOut = nullptr;
    std::vector<std::unique_ptr<CPaneDivider>> m_dividers;
    std::unique_ptr<CMFCAutoHideBar> m_autoHideBars[4];
    std::unique_ptr<CWnd> m_highlight;
    RECT m_room{};
    CDockLayout m_layout;
    bool m_inLayout = false;
};
