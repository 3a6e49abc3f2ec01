// CDockingManager: the frame's columns of docked panes, floating and auto-hidden panes, the
// layout of all of them, and their state in the profile.
#include "platform/afx/docking_manager.h"

#include <algorithm>
#include <map>

#include "platform/afx/afx_ids.h"
#include "platform/afx/auto_hide_bar.h"
#include "platform/afx/dockable_pane.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/pane_divider.h"
#include "platform/afx/pane_frame_wnd.h"
#include "platform/afx/win_app.h"
#include "platform/windows.h"

namespace {

AFX_DOCK_TYPE g_dockMode = DT_STANDARD;
AFX_SMARTDOCK_THEME g_dockTheme = AFX_SDT_DEFAULT;

constexpr int kDockZone = 40;         // how near a side of the room a dragged pane docks
constexpr int kMaxSavedSize = 100000; // sizes and coordinates beyond this are not ours
constexpr int kMaxSavedColumns = 64;

int DockWidth(const RECT& r) {
    return static_cast<int>(r.right - r.left);
}
int DockHeight(const RECT& r) {
    return static_cast<int>(r.bottom - r.top);
}
bool InsideDock(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void MoveTo(HWND hwnd, const RECT& r, HWND after, UINT flags) {
    ::SetWindowPos(hwnd, after, r.left, r.top, DockWidth(r), DockHeight(r), flags | SWP_NOACTIVATE);
}

// The pane's length along a column on that side, from its window.
int LengthOf(const CDockablePane* pane, int side) {
    RECT r{};
    pane->GetWindowRect(&r);
    return CDockLayout::IsVerticalSide(side) ? DockHeight(r) : DockWidth(r);
}

// A floating frame saved on a screen that is no longer there comes back near the frame.
RECT OnScreen(const RECT& r, HWND frame) {
    const RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (r.right > screen.left && r.left < screen.right && r.bottom > screen.top && r.top < screen.bottom)
        return r;
    RECT near{};
    ::GetWindowRect(frame, &near);
    const LONG x = near.left + 40, y = near.top + 40;
    return RECT{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
}

} // namespace

CDockingManager::CDockingManager(CFrameWnd* pFrame) : m_pFrame(pFrame) {}

CDockingManager::~CDockingManager() {
    for (CDockablePane* pane : m_panes)
        pane->m_pManager = nullptr;
}

void CDockingManager::SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME theme) {
    g_dockMode = dockMode;
    g_dockTheme = theme;
}

AFX_DOCK_TYPE CDockingManager::GetDockingMode() {
    return g_dockMode;
}

AFX_SMARTDOCK_THEME CDockingManager::GetSmartDockingTheme() {
    return g_dockTheme;
}

BOOL CDockingManager::EnableDocking(DWORD dwDockStyle) {
    m_dwDockSides |= dwDockStyle & CBRS_ALIGN_ANY;
    return TRUE;
}

BOOL CDockingManager::EnableAutoHidePanes(DWORD dwDockStyle) {
    m_dwAutoHideSides |= dwDockStyle & CBRS_ALIGN_ANY;
    return TRUE;
}

// ---- where panes are ----

void CDockingManager::Register(CDockablePane* pPane) {
    if (std::find(m_panes.begin(), m_panes.end(), pPane) == m_panes.end()) m_panes.push_back(pPane);
    pPane->m_pManager = this;
}

bool CDockingManager::IsDocked(const CDockablePane* pPane) const {
    for (const Column& column : m_columns)
        if (std::find(column.panes.begin(), column.panes.end(), pPane) != column.panes.end()) return true;
    return false;
}

void CDockingManager::DropEmptyColumns() {
    m_columns.erase(
        std::remove_if(m_columns.begin(), m_columns.end(), [](const Column& c) { return c.panes.empty(); }),
        m_columns.end());
}

void CDockingManager::Unplace(CDockablePane* pPane) {
    for (Column& column : m_columns)
        column.panes.erase(std::remove(column.panes.begin(), column.panes.end(), pPane), column.panes.end());
    DropEmptyColumns();
    for (auto& list : m_autoHidden)
        list.erase(std::remove(list.begin(), list.end(), pPane), list.end());
    if (m_pSlidOut == pPane) SlideIn();
    pPane->m_bAutoHide = false;
    for (CDockablePane* other : m_panes)
        if (other->m_pAutoHideNeighbour == pPane) other->m_pAutoHideNeighbour = nullptr;
    if (CPaneFrameWnd* mini = pPane->m_pMiniFrame) {
        mini->GetWindowRect(&pPane->m_rectFloat);
        mini->ReleasePane();
        pPane->m_pMiniFrame = nullptr;
        if (pPane->m_hWnd && m_pFrame->GetSafeHwnd()) {
            ::ShowWindow(pPane->m_hWnd, SW_HIDE);
            ::SetParent(pPane->m_hWnd, m_pFrame->GetSafeHwnd());
        }
        mini->DestroyWindow(); // deletes itself
    }
}

void CDockingManager::RemovePane(CDockablePane* pPane) {
    Unplace(pPane);
    m_panes.erase(std::remove(m_panes.begin(), m_panes.end(), pPane), m_panes.end());
    pPane->m_pManager = nullptr;
}

BOOL CDockingManager::DockPane(CDockablePane* pPane, DWORD dwAlignment) {
    if (!pPane || !pPane->GetSafeHwnd() || !m_pFrame->GetSafeHwnd()) return FALSE;
    int side = CDockLayout::SideIndex(dwAlignment ? dwAlignment : pPane->m_dwPaneStyle);
    if (side < 0) side = pPane->m_nLastSide >= 0 ? pPane->m_nLastSide : 0;
    Register(pPane);
    Unplace(pPane);
    if (CDockLayout::IsVerticalSide(side) != CDockLayout::IsVerticalSide(pPane->m_nLastSide)) {
        // Docked across the other way: its size comes from the other edge of its rectangle.
        const RECT& r = pPane->m_rectCreate;
        pPane->m_nDockSize = CDockLayout::IsVerticalSide(side) ? DockWidth(r) : DockHeight(r);
    }
    pPane->m_nLastSide = side;
    pPane->m_bExtentHeld = false;
    m_columns.push_back(Column{side, pPane->m_nDockSize, {pPane}});
    RecalcFrame();
    return TRUE;
}

BOOL CDockingManager::DockPaneBeside(CDockablePane* pPane, CDockablePane* pTarget, DWORD dwAlignment,
                                     const RECT& rect) {
    if (!pPane || !pPane->GetSafeHwnd() || pPane == pTarget || !IsDocked(pTarget)) return FALSE;
    Register(pPane);
    Unplace(pPane);
    auto column = std::find_if(m_columns.begin(), m_columns.end(), [&](const Column& c) {
        return std::find(c.panes.begin(), c.panes.end(), pTarget) != c.panes.end();
    });
    if (column == m_columns.end()) return FALSE;
    const int side = column->side;
    const bool vertical = CDockLayout::IsVerticalSide(side);
    const bool along = vertical ? (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0
                                : (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
    pPane->m_nLastSide = side;
    if (!along) {
        pPane->m_nDockSize = vertical ? DockWidth(rect) : DockHeight(rect);
        pPane->m_bExtentHeld = false;
        m_columns.insert(column + 1, Column{side, pPane->m_nDockSize, {pPane}});
        RecalcFrame();
        return TRUE;
    }
    // The new pane takes its length out of the target's; the others keep theirs.
    for (CDockablePane* other : column->panes)
        if (other->m_bShown) other->m_nExtent = std::max(LengthOf(other, side), 1);
    const int length = std::max(vertical ? DockHeight(rect) : DockWidth(rect), 1);
    pTarget->m_nExtent = std::max(pTarget->m_nExtent - length - CDockLayout::kDivider, 1);
    // The length asked for holds when the frame grows or shrinks later; the target takes
    // the change.
    pPane->m_nExtent = length;
    pPane->m_bExtentHeld = true;
    pPane->m_nDockSize = column->size;
    auto at = std::find(column->panes.begin(), column->panes.end(), pTarget);
    const bool before = (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT)) != 0;
    column->panes.insert(before ? at : at + 1, pPane);
    RecalcFrame();
    return TRUE;
}

BOOL CDockingManager::FloatPane(CDockablePane* pPane, const RECT& rectFloat) {
    if (!pPane || !pPane->GetSafeHwnd() || !m_pFrame->GetSafeHwnd()) return FALSE;
    if (DockWidth(rectFloat) <= 0 || DockHeight(rectFloat) <= 0) return FALSE;
    Register(pPane);
    if (CPaneFrameWnd* mini = pPane->m_pMiniFrame) {
        MoveTo(mini->GetSafeHwnd(), rectFloat, nullptr, SWP_NOZORDER);
        pPane->m_rectFloat = rectFloat;
        return TRUE;
    }
    Unplace(pPane);
    auto* mini = new CPaneFrameWnd; // a frame: it deletes itself when its window goes
    if (!mini->CreateFor(pPane, m_pFrame, rectFloat)) {
        // No small frame: the pane goes back to its side rather than nowhere.
        DockPane(pPane, CDockLayout::SideAlignment(pPane->m_nLastSide));
        return FALSE;
    }
    pPane->m_pMiniFrame = mini;
    pPane->m_rectFloat = rectFloat;
    ::SetParent(pPane->GetSafeHwnd(), mini->GetSafeHwnd());
    mini->RecalcLayout();
    if (pPane->m_bShown) {
        ::ShowWindow(pPane->GetSafeHwnd(), SW_SHOWNA);
        ::SetWindowPos(mini->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    RecalcFrame();
    return TRUE;
}

BOOL CDockingManager::SetAutoHide(CDockablePane* pPane, bool bAutoHide) {
    if (!pPane || !pPane->GetSafeHwnd()) return FALSE;
    if (bAutoHide == pPane->m_bAutoHide) return TRUE;
    if (bAutoHide) {
        auto column = std::find_if(m_columns.begin(), m_columns.end(), [&](const Column& c) {
            return std::find(c.panes.begin(), c.panes.end(), pPane) != c.panes.end();
        });
        if (column == m_columns.end()) return FALSE;
        const int side = column->side;
        if (!(m_dwAutoHideSides & CDockLayout::SideAlignment(side))) return FALSE;
        // Remember a neighbour to go back beside, and the size to slide out with.
        auto at = std::find(column->panes.begin(), column->panes.end(), pPane);
        CDockablePane* neighbour = nullptr;
        bool after = true;
        if (at != column->panes.begin())
            neighbour = *(at - 1);
        else if (at + 1 != column->panes.end())
            neighbour = *(at + 1), after = false;
        const int size = column->size;
        const auto place = static_cast<size_t>(column - m_columns.begin());
        Unplace(pPane);
        pPane->m_nAutoHideColumn = place;
        pPane->m_pAutoHideNeighbour = neighbour;
        pPane->m_bAutoHideAfter = after;
        pPane->m_nDockSize = size;
        pPane->m_nLastSide = side;
        pPane->m_bAutoHide = true;
        m_autoHidden[side].push_back(pPane);
        ::ShowWindow(pPane->GetSafeHwnd(), SW_HIDE);
        RecalcFrame();
        return TRUE;
    }
    const int side = pPane->m_nLastSide;
    CDockablePane* neighbour = pPane->m_pAutoHideNeighbour;
    const bool after = pPane->m_bAutoHideAfter;
    Unplace(pPane);
    pPane->m_pAutoHideNeighbour = nullptr;
    if (neighbour && IsDocked(neighbour) && neighbour->m_nLastSide == side) {
        RECT length{0, 0, pPane->m_nExtent, pPane->m_nExtent};
        if (DockPaneBeside(pPane, neighbour,
                           CDockLayout::IsVerticalSide(side) ? (after ? CBRS_ALIGN_BOTTOM : CBRS_ALIGN_TOP)
                                                             : (after ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT),
                           length))
            return TRUE;
    }
    // Alone in its column before: the column comes back where it was among the others.
    const size_t at = std::min(pPane->m_nAutoHideColumn, m_columns.size());
    m_columns.insert(m_columns.begin() + static_cast<std::ptrdiff_t>(at),
                     Column{side, pPane->m_nDockSize, {pPane}});
    pPane->m_nLastSide = side;
    pPane->m_bExtentHeld = false;
    RecalcFrame();
    return TRUE;
}

void CDockingManager::ShowPane(CDockablePane* pPane, bool bShow, bool bDelay, bool bActivate) {
    if (!pPane || !pPane->GetSafeHwnd()) return;
    pPane->m_bShown = bShow;
    if (CPaneFrameWnd* mini = pPane->m_pMiniFrame) {
        ::ShowWindow(pPane->GetSafeHwnd(), bShow ? SW_SHOWNA : SW_HIDE);
        mini->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    } else if (pPane->m_bAutoHide) {
        if (!bShow && m_pSlidOut == pPane) SlideIn();
    } else {
        ::ShowWindow(pPane->GetSafeHwnd(), bShow ? SW_SHOWNA : SW_HIDE);
    }
    if (!bDelay) RecalcFrame();
    if (bShow && bActivate && pPane->m_bAutoHide) SlideOut(pPane);
}

// ---- auto-hidden panes ----

CMFCAutoHideBar* CDockingManager::GetAutoHideBar(DWORD dwAlignment) const {
    const int side = CDockLayout::SideIndex(dwAlignment);
    return side >= 0 ? m_autoHideBars[side].get() : nullptr;
}

void CDockingManager::SlideOut(CDockablePane* pPane) {
    if (!pPane || !pPane->m_bAutoHide || !pPane->m_bShown || !pPane->GetSafeHwnd()) return;
    if (m_pSlidOut && m_pSlidOut != pPane) SlideIn();
    const int side = pPane->m_nLastSide;
    RECT rest = m_layout.inner;
    RECT r = CDockLayout::Take(rest, side, pPane->m_nDockSize);
    m_pSlidOut = pPane;
    // Over the view and the docked panes.
    MoveTo(pPane->GetSafeHwnd(), r, HWND_TOP, SWP_SHOWWINDOW);
    pPane->RedrawCaption();
    if (CMFCAutoHideBar* bar = m_autoHideBars[side].get()) bar->StartSlideWatch();
}

void CDockingManager::SlideIn() {
    CDockablePane* pane = m_pSlidOut;
    if (!pane) return;
    m_pSlidOut = nullptr;
    if (pane->GetSafeHwnd()) ::ShowWindow(pane->GetSafeHwnd(), SW_HIDE);
    for (auto& bar : m_autoHideBars)
        if (bar) bar->StopSlideWatch();
}

// ---- layout ----

void CDockingManager::RecalcFrame() {
    if (m_pFrame->GetSafeHwnd()) m_pFrame->RecalcLayout();
}

RECT CDockingManager::RoomOfFrame() const {
    const HWND frame = m_pFrame->GetSafeHwnd();
    RECT room{};
    ::GetClientRect(frame, &room);
    // The frame gave the view what its bars left: that is the room, as long as there is a view.
    if (HWND view = ::GetDlgItem(frame, AFX_IDW_PANE_FIRST)) {
        RECT r{};
        ::GetWindowRect(view, &r);
        ::MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    if (HWND bar = ::GetDlgItem(frame, AFX_IDW_RIBBON_BAR); bar && ::IsWindowVisible(bar)) {
        RECT r{};
        ::GetWindowRect(bar, &r);
        ::MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&r), 2);
        room.top = std::max(room.top, r.bottom);
    }
    if (HWND bar = ::GetDlgItem(frame, AFX_IDW_STATUS_BAR); bar && ::IsWindowVisible(bar)) {
        RECT r{};
        ::GetWindowRect(bar, &r);
        ::MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&r), 2);
        room.bottom = std::min(room.bottom, r.top);
    }
    return room;
}

void CDockingManager::AdjustDockingLayout() {
    const HWND frame = m_pFrame->GetSafeHwnd();
    if (m_inLayout || !frame) return;
    m_inLayout = true;
    m_room = RoomOfFrame();

    CDockLayout layout;
    layout.room = m_room;
    std::vector<CDockablePane*> tabs[4];
    for (int side = 0; side < 4; ++side) {
        for (CDockablePane* pane : m_autoHidden[side])
            if (pane->m_bShown && pane->GetSafeHwnd()) tabs[side].push_back(pane);
        layout.autoHideBars[side] = !tabs[side].empty();
    }
    // Columns with nothing shown take no room but keep their place.
    std::vector<size_t> columnOf;
    std::vector<std::vector<CDockablePane*>> shown;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        std::vector<CDockablePane*> visible;
        for (CDockablePane* pane : m_columns[c].panes) {
            if (!pane->GetSafeHwnd()) continue;
            if (pane->m_bShown)
                visible.push_back(pane);
            else
                ::ShowWindow(pane->GetSafeHwnd(), SW_HIDE);
        }
        if (visible.empty()) continue;
        CDockLayout::Column column{m_columns[c].side, m_columns[c].size, {}};
        for (CDockablePane* pane : visible) {
            column.extents.push_back(pane->m_nExtent);
            column.held.push_back(pane->m_bExtentHeld);
        }
        layout.columns.push_back(column);
        columnOf.push_back(c);
        shown.push_back(visible);
    }
    layout.Compute();
    m_layout = layout;

    for (int side = 0; side < 4; ++side) {
        auto& bar = m_autoHideBars[side];
        if (tabs[side].empty()) {
            if (bar && bar->GetSafeHwnd()) bar->ShowWindow(SW_HIDE);
            continue;
        }
        if (!bar) {
            auto made = std::make_unique<CMFCAutoHideBar>(this, side);
            if (!made->Create(m_pFrame)) continue;
            bar = std::move(made);
        }
        bar->SetPanes(tabs[side]);
        MoveTo(bar->GetSafeHwnd(), layout.bars[side], nullptr, SWP_NOZORDER | SWP_SHOWWINDOW);
    }

    size_t dividers = 0;
    auto divider = [&]() -> CPaneDivider* {
        if (dividers == m_dividers.size()) {
            auto made = std::make_unique<CPaneDivider>(this);
            if (!made->Create(m_pFrame)) return nullptr;
            m_dividers.push_back(std::move(made));
        }
        return m_dividers[dividers++].get();
    };
    for (size_t p = 0; p < layout.placed.size(); ++p) {
        const CDockLayout::PlacedColumn& placed = layout.placed[p];
        const int side = layout.columns[p].side;
        const bool vertical = CDockLayout::IsVerticalSide(side);
        bool resizable = false;
        for (size_t i = 0; i < shown[p].size(); ++i) {
            CDockablePane* pane = shown[p][i];
            MoveTo(pane->GetSafeHwnd(), placed.panes[i], nullptr, SWP_NOZORDER | SWP_SHOWWINDOW);
            resizable = resizable || (pane->m_dwControlBarStyle & AFX_CBRS_RESIZE);
        }
        if (!resizable) continue;
        if (CPaneDivider* d = divider())
            d->Place(placed.divider, vertical, CPaneDivider::Target{columnOf[p], -1, side, placed.size, 0});
        for (size_t i = 0; i < placed.dividers.size(); ++i) {
            const int a = vertical ? DockHeight(placed.panes[i]) : DockWidth(placed.panes[i]);
            const int b = vertical ? DockHeight(placed.panes[i + 1]) : DockWidth(placed.panes[i + 1]);
            if (CPaneDivider* d = divider())
                d->Place(placed.dividers[i], !vertical,
                         CPaneDivider::Target{columnOf[p], static_cast<int>(i), side, a, a + b});
        }
    }
    for (size_t i = dividers; i < m_dividers.size(); ++i)
        if (m_dividers[i]->GetSafeHwnd() && !m_dividers[i]->IsTracking()) m_dividers[i]->ShowWindow(SW_HIDE);

    if (HWND view = ::GetDlgItem(frame, AFX_IDW_PANE_FIRST)) MoveTo(view, layout.view, nullptr, SWP_NOZORDER);
    m_inLayout = false;
    if (CDockablePane* pane = m_pSlidOut) {
        m_pSlidOut = nullptr;
        if (pane->m_bAutoHide && pane->m_bShown)
            SlideOut(pane);
        else
            SlideIn();
    }
}

void CDockingManager::ResizeColumn(size_t column, int size) {
    if (column >= m_columns.size()) return;
    // The limit the room set the column at the last layout.
    int maxSize = size;
    size_t placedIndex = 0;
    for (size_t c = 0; c < m_columns.size() && placedIndex < m_layout.placed.size(); ++c) {
        bool anyShown = false;
        for (CDockablePane* pane : m_columns[c].panes)
            anyShown = anyShown || (pane->m_bShown && pane->GetSafeHwnd());
        if (!anyShown) continue;
        if (c == column) {
            maxSize = m_layout.placed[placedIndex].maxSize;
            break;
        }
        ++placedIndex;
    }
    const int clamped = std::max(std::min(size, maxSize), CDockLayout::kMinPane);
    m_columns[column].size = clamped;
    for (CDockablePane* pane : m_columns[column].panes)
        pane->m_nDockSize = clamped;
    RecalcFrame();
}

void CDockingManager::SplitPanes(size_t column, size_t first, int firstLength, int total) {
    if (column >= m_columns.size() || total < 2 * CDockLayout::kMinPane) return;
    std::vector<CDockablePane*> visible;
    for (CDockablePane* pane : m_columns[column].panes)
        if (pane->m_bShown && pane->GetSafeHwnd()) visible.push_back(pane);
    if (first + 1 >= visible.size()) return;
    const int side = m_columns[column].side;
    for (CDockablePane* pane : visible)
        pane->m_nExtent = std::max(LengthOf(pane, side), 1);
    const int a = std::clamp(firstLength, CDockLayout::kMinPane, total - CDockLayout::kMinPane);
    visible[first]->m_nExtent = a;
    visible[first + 1]->m_nExtent = total - a;
    RecalcFrame();
}

// ---- dragging a pane ----

int CDockingManager::DockSideAt(const CDockablePane* pPane, POINT screen) const {
    const HWND frame = m_pFrame->GetSafeHwnd();
    if (!frame || !pPane) return -1;
    RECT room = m_room;
    ::MapWindowPoints(frame, nullptr, reinterpret_cast<POINT*>(&room), 2);
    if (!InsideDock(room, screen)) return -1;
    const int distance[4] = {static_cast<int>(screen.x - room.left), static_cast<int>(screen.y - room.top),
                             static_cast<int>(room.right - 1 - screen.x),
                             static_cast<int>(room.bottom - 1 - screen.y)};
    int best = -1;
    for (int side = 0; side < 4; ++side) {
        const DWORD align = CDockLayout::SideAlignment(side);
        if (!(m_dwDockSides & align) || !(pPane->m_dwEnabledAlignment & align)) continue;
        if (distance[side] >= kDockZone) continue;
        if (best < 0 || distance[side] < distance[best]) best = side;
    }
    return best;
}

void CDockingManager::ShowDockHighlight(const CDockablePane* pPane, int side) {
    if (side < 0 || g_dockMode != DT_SMART || !pPane) {
        if (m_highlight && m_highlight->GetSafeHwnd()) m_highlight->ShowWindow(SW_HIDE);
        return;
    }
    if (!m_highlight) {
        auto made = std::make_unique<CWnd>();
        // Painted by its class: the system's highlight colour.
        LPCWSTR cls = AfxRegisterWndClass(
            0, nullptr, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_HIGHLIGHT + 1)));
        if (!made->CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, cls, L"", WS_POPUP | WS_DISABLED, 0, 0, 0, 0,
                            m_pFrame->GetSafeHwnd(), nullptr))
            return;
        m_highlight = std::move(made);
    }
    // The strip the pane would take: a new column goes inside the others, at the view's side.
    RECT r = m_layout.view;
    const int room = CDockLayout::IsVerticalSide(side) ? DockWidth(r) : DockHeight(r);
    const int size = std::max(std::min(std::max(pPane->m_nDockSize, CDockLayout::kMinPane),
                                       room - CDockLayout::kDivider - CDockLayout::kMinView),
                              0);
    RECT rest = r;
    r = CDockLayout::Take(rest, side, size);
    ::MapWindowPoints(m_pFrame->GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    MoveTo(m_highlight->GetSafeHwnd(), r, HWND_TOP, SWP_SHOWWINDOW);
}

// ---- state in the profile ----

CDockablePane* CDockingManager::FindPane(UINT nID) const {
    for (CDockablePane* pane : m_panes)
        if (pane->GetSafeHwnd() && static_cast<UINT>(pane->GetDlgCtrlID()) == nID) return pane;
    return nullptr;
}

CDockingManager::PaneState CDockingManager::StateOf(const CDockablePane* pPane) const {
    PaneState state;
    state.side = std::max(pPane->m_nLastSide, 0);
    state.size = std::max(pPane->m_nDockSize, 1);
    state.extent = std::max(pPane->m_nExtent, 1);
    state.floatRect = pPane->m_rectFloat;
    state.shown = pPane->m_bShown;
    // Where a docked pane is, or the docked pane an auto-hidden one goes back beside.
    const CDockablePane* placed = pPane;
    if (pPane->m_pMiniFrame) {
        state.state = 1;
        pPane->m_pMiniFrame->GetWindowRect(&state.floatRect);
        placed = nullptr;
    } else if (pPane->m_bAutoHide) {
        state.state = 2;
        state.column = static_cast<int>(std::min<size_t>(pPane->m_nAutoHideColumn, kMaxSavedColumns - 1));
        placed = pPane->m_pAutoHideNeighbour;
    }
    for (size_t c = 0; placed && c < m_columns.size(); ++c) {
        const auto& panes = m_columns[c].panes;
        const auto at = std::find(panes.begin(), panes.end(), placed);
        if (at == panes.end()) continue;
        state.column = static_cast<int>(c);
        state.index = static_cast<int>(at - panes.begin());
        if (state.state == 2) {
            state.place = pPane->m_bAutoHideAfter ? 1 : 2;
        } else {
            state.side = m_columns[c].side;
            state.size = std::max(m_columns[c].size, 1);
            state.place = pPane->m_bExtentHeld ? 1 : 0;
        }
    }
    return state;
}

std::wstring CDockingManager::FormatPaneState(const PaneState& s) {
    const int values[] = {s.state,
                          s.side,
                          s.column,
                          s.index,
                          s.size,
                          s.extent,
                          static_cast<int>(s.floatRect.left),
                          static_cast<int>(s.floatRect.top),
                          static_cast<int>(s.floatRect.right),
                          static_cast<int>(s.floatRect.bottom),
                          s.shown ? 1 : 0,
                          s.place};
    std::wstring text;
    for (int v : values) {
        if (!text.empty()) text += L',';
        text += std::to_wstring(v);
    }
    return text;
}

bool CDockingManager::ParsePaneState(const std::wstring& text, PaneState& out) {
    // Twelve decimal integers separated by commas, nothing else; eleven from before the
    // place was saved.
    constexpr size_t kValues = 12;
    int values[kValues] = {};
    size_t count = 0;
    size_t at = 0;
    while (true) {
        if (count == kValues) return false;
        bool negative = false;
        if (at < text.size() && text[at] == L'-') negative = true, ++at;
        int value = 0;
        size_t digits = 0;
        while (at < text.size() && text[at] >= L'0' && text[at] <= L'9') {
            if (++digits > 7) return false;
            value = value * 10 + (text[at] - L'0');
            ++at;
        }
        if (digits == 0) return false;
        values[count++] = negative ? -value : value;
        if (at == text.size()) break;
        if (text[at] != L',') return false;
        ++at;
    }
    if (count != kValues && count != kValues - 1) return false;
    for (int v : values)
        if (v < -kMaxSavedSize || v > kMaxSavedSize) return false;
    PaneState s;
    s.state = values[0];
    s.side = values[1];
    s.column = values[2];
    s.index = values[3];
    s.size = values[4];
    s.extent = values[5];
    s.floatRect = RECT{values[6], values[7], values[8], values[9]};
    s.place = values[11];
    if (s.state < 0 || s.state > 2 || s.side < 0 || s.side > 3) return false;
    if (s.column < 0 || s.column >= kMaxSavedColumns || s.index < 0 || s.index >= kMaxSavedColumns)
        return false;
    if (s.size < 1 || s.extent < 1 || (values[10] != 0 && values[10] != 1)) return false;
    if (s.state == 1 &&
        (DockWidth(s.floatRect) < CDockLayout::kMinPane || DockHeight(s.floatRect) < CDockLayout::kMinPane))
        return false;
    const int maxPlace[] = {1, 0, 2}; // docked, floating, auto-hidden
    if (s.place < 0 || s.place > maxPlace[s.state]) return false;
    s.shown = values[10] == 1;
    out = s;
    return true;
}

BOOL CDockingManager::SaveState(LPCWSTR lpszProfileSection) const {
    CWinApp* app = AfxGetApp();
    if (!app || !lpszProfileSection) return FALSE;
    for (const CDockablePane* pane : m_panes) {
        if (!pane->GetSafeHwnd() || pane->GetDlgCtrlID() == 0) continue;
        const std::wstring key = L"Pane" + std::to_wstring(pane->GetDlgCtrlID());
        app->WriteProfileString(lpszProfileSection, key.c_str(), FormatPaneState(StateOf(pane)).c_str());
    }
    return TRUE;
}

BOOL CDockingManager::LoadState(LPCWSTR lpszProfileSection) {
    CWinApp* app = AfxGetApp();
    if (!app || !lpszProfileSection || m_panes.empty()) return FALSE;
    // Every pane needs a sound value, or the layout stays as the program made it.
    std::vector<std::pair<CDockablePane*, PaneState>> states;
    std::map<int, std::vector<std::pair<int, CDockablePane*>>> columns;
    std::map<int, int> columnSide, columnSize;
    for (CDockablePane* pane : m_panes) {
        if (!pane->GetSafeHwnd()) continue;
        const int id = pane->GetDlgCtrlID();
        if (id == 0) return FALSE;
        const std::wstring key = L"Pane" + std::to_wstring(id);
        PaneState state;
        if (!ParsePaneState(app->GetProfileString(lpszProfileSection, key.c_str(), L""), state)) return FALSE;
        if (state.state == 2 && !(m_dwAutoHideSides & CDockLayout::SideAlignment(state.side))) return FALSE;
        if (state.state == 1 && !(pane->m_dwControlBarStyle & AFX_CBRS_FLOAT)) return FALSE;
        if (state.state == 0) {
            auto [side, fresh] = columnSide.emplace(state.column, state.side);
            if (!fresh && side->second != state.side) return FALSE;
            columnSize.emplace(state.column, state.size);
            auto& entries = columns[state.column];
            for (const auto& entry : entries)
                if (entry.first == state.index) return FALSE;
            entries.emplace_back(state.index, pane);
        }
        states.emplace_back(pane, state);
    }
    // An auto-hidden pane that goes back beside a docked one needs that pane in its place.
    auto dockedAt = [&](int column, int index) -> CDockablePane* {
        auto entries = columns.find(column);
        if (entries == columns.end()) return nullptr;
        for (const auto& entry : entries->second)
            if (entry.first == index) return entry.second;
        return nullptr;
    };
    for (const auto& [pane, state] : states)
        if (state.state == 2 && state.place != 0 &&
            (!dockedAt(state.column, state.index) || columnSide[state.column] != state.side))
            return FALSE;

    SlideIn();
    for (auto& [pane, state] : states)
        Unplace(pane);
    m_columns.clear();
    for (auto& [index, entries] : columns) {
        std::sort(entries.begin(), entries.end());
        Column column{columnSide[index], columnSize[index], {}};
        for (auto& entry : entries)
            column.panes.push_back(entry.second);
        m_columns.push_back(column);
    }
    for (auto& [pane, state] : states) {
        pane->m_nLastSide = state.side;
        pane->m_bExtentHeld = state.state == 0 && state.place == 1;
        pane->m_nDockSize = state.size;
        pane->m_nExtent = state.extent;
        pane->m_bShown = state.shown;
        pane->m_rectFloat = state.floatRect;
        if (state.state == 1) {
            FloatPane(pane, OnScreen(state.floatRect, m_pFrame->GetSafeHwnd()));
            if (!state.shown) ShowPane(pane, false, true, false);
        } else if (state.state == 2) {
            if (state.place != 0) {
                pane->m_pAutoHideNeighbour = dockedAt(state.column, state.index);
                pane->m_bAutoHideAfter = state.place == 1;
                // Should the neighbour leave the column, the pane goes back as a column there.
                pane->m_nAutoHideColumn =
                    static_cast<size_t>(std::distance(columns.begin(), columns.find(state.column)));
            } else {
                pane->m_nAutoHideColumn = static_cast<size_t>(state.column);
            }
            pane->m_bAutoHide = true;
            m_autoHidden[state.side].push_back(pane);
            ::ShowWindow(pane->GetSafeHwnd(), SW_HIDE);
        }
    }
    RecalcFrame();
    return TRUE;
}
