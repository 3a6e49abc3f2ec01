// CDockablePane: creation, the caption bar in the non-client area, and what a press on it
// does (buttons, drags that float and dock the pane).
#include "platform/afx/dockable_pane.h"

#include <algorithm>
#include <cstdlib>

#include "platform/afx/auto_hide_bar.h"
#include "platform/afx/dock_layout.h"
#include "platform/afx/docking_manager.h"
#include "platform/afx/frame_wnd_ex.h"
#include "platform/afx/pane_frame_wnd.h"
#include "platform/windows.h"

namespace {
constexpr int kCaptionHeight = 22;
constexpr int kButtonGap = 3;
constexpr int kDragThreshold = 4; // pixels the caption moves before a drag starts

bool InsidePane(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
} // namespace

IMPLEMENT_DYNCREATE(CDockablePane, CWnd)

BEGIN_MESSAGE_MAP(CDockablePane, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDockablePane::~CDockablePane() {
    if (m_pManager) m_pManager->RemovePane(this);
    // The manager went first (its frame is gone): the small frame must not point at us.
    if (m_pMiniFrame) m_pMiniFrame->ReleasePane();
    m_pMiniFrame = nullptr;
}

BOOL CDockablePane::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                           UINT nID, DWORD dwStyle, DWORD, DWORD dwControlBarStyle,
                           CCreateContext* pContext) {
    if (m_hWnd || !pParentWnd || !pParentWnd->GetSafeHwnd()) return FALSE;
    m_dwPaneStyle = dwStyle & 0x0000FFFFu;
    m_dwControlBarStyle = dwControlBarStyle;
    m_rectCreate = rect;
    m_bHasGripper = bHasGripper != FALSE;
    m_bShown = (dwStyle & WS_VISIBLE) != 0;
    const int side = CDockLayout::SideIndex(m_dwPaneStyle);
    m_nLastSide = side >= 0 ? side : 0;
    const bool vertical = CDockLayout::IsVerticalSide(m_nLastSide);
    m_nDockSize = vertical ? rect.right - rect.left : rect.bottom - rect.top;
    m_nExtent = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    const DWORD windowStyle = (dwStyle & 0xFFFF0000u) | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return CreateEx(0, cls, lpszCaption ? lpszCaption : L"", windowStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

int CDockablePane::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    return CWnd::OnCreate(lpCreateStruct);
}

void CDockablePane::OnSize(UINT, int, int) {
    Default();
    AdjustLayout();
}

void CDockablePane::OnPaint() {
    Default();
}

DWORD CDockablePane::GetCurrentAlignment() const {
    return CDockLayout::SideAlignment(m_nLastSide);
}

int CDockablePane::GetCaptionHeight() const {
    return kCaptionHeight;
}

BOOL CDockablePane::IsDocked() const {
    return m_pManager && m_pManager->IsDocked(this);
}

BOOL CDockablePane::IsVisible() const {
    return m_hWnd && m_bShown;
}

namespace {
// The docking manager of the frame a pane was made in, before the pane registers with it.
CDockingManager* ManagerOfParent(HWND pane) {
    HWND parent = ::GetParent(pane);
    auto* frame = dynamic_cast<CFrameWndEx*>(CWnd::FromHandlePermanent(parent));
    return frame ? frame->GetDockingManager() : nullptr;
}
} // namespace

CDockablePane* CDockablePane::DockToWindow(CDockablePane* pTargetWindow, DWORD dwAlignment, LPCRECT lpRect) {
    if (!m_hWnd || !pTargetWindow || !pTargetWindow->m_pManager) return nullptr;
    return pTargetWindow->m_pManager->DockPaneBeside(this, pTargetWindow, dwAlignment,
                                                     lpRect ? *lpRect : m_rectCreate)
               ? this
               : nullptr;
}

BOOL CDockablePane::FloatPane(const RECT& rectFloat) {
    CDockingManager* manager = m_pManager ? m_pManager : (m_hWnd ? ManagerOfParent(m_hWnd) : nullptr);
    return manager && manager->FloatPane(this, rectFloat);
}

BOOL CDockablePane::DockToFrameWindow(DWORD dwAlignment) {
    CDockingManager* manager = m_pManager;
    if (!manager && m_hWnd) manager = ManagerOfParent(m_hWnd);
    return manager && manager->DockPane(this, dwAlignment);
}

BOOL CDockablePane::SetAutoHideMode(BOOL bMode, DWORD) {
    return m_pManager && m_pManager->SetAutoHide(this, bMode != FALSE);
}

void CDockablePane::ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate) {
    if (m_pManager) {
        m_pManager->ShowPane(this, bShow != FALSE, bDelay != FALSE, bActivate != FALSE);
        return;
    }
    m_bShown = bShow != FALSE;
    if (m_hWnd) ::ShowWindow(m_hWnd, bShow ? SW_SHOWNA : SW_HIDE);
}

// ---- the caption bar ----

bool CDockablePane::HasCaption() const {
    return m_bHasGripper;
}

bool CDockablePane::ShowsButton(UINT nHit) const {
    if (!HasCaption()) return false;
    if (nHit == AFX_HTCLOSE) return (m_dwControlBarStyle & AFX_CBRS_CLOSE) != 0;
    if (nHit == AFX_HTPIN) {
        // Pinned panes of a side that takes tabs, and auto-hidden ones to pin them again.
        if (!(m_dwControlBarStyle & AFX_CBRS_AUTOHIDE) || !m_pManager || IsFloating()) return false;
        if (m_bAutoHide) return true;
        return IsDocked() &&
               (m_pManager->GetEnabledAutoHideSides() & CDockLayout::SideAlignment(m_nLastSide)) != 0;
    }
    return false;
}

RECT CDockablePane::CaptionRect() const {
    RECT window{};
    GetWindowRect(&window);
    return RECT{0, 0, window.right - window.left, HasCaption() ? GetCaptionHeight() : 0};
}

RECT CDockablePane::ButtonRect(UINT nHit) const {
    const RECT caption = CaptionRect();
    const int size = std::max(static_cast<int>(caption.bottom) - 2 * kButtonGap, 0);
    int right = static_cast<int>(caption.right) - kButtonGap;
    for (UINT hit : {AFX_HTCLOSE, AFX_HTPIN}) {
        if (!ShowsButton(hit)) continue;
        const RECT r{right - size, kButtonGap, right, kButtonGap + size};
        if (hit == nHit) return r;
        right -= size + kButtonGap;
    }
    return RECT{0, 0, 0, 0};
}

BOOL CDockablePane::GetCaptionButtonRect(UINT nHit, RECT* rect) const {
    if (!rect || !m_hWnd || !ShowsButton(nHit)) return FALSE;
    RECT window{};
    GetWindowRect(&window);
    *rect = ButtonRect(nHit);
    rect->left += window.left;
    rect->right += window.left;
    rect->top += window.top;
    rect->bottom += window.top;
    return TRUE;
}

UINT CDockablePane::HitCaption(POINT screen) const {
    RECT window{};
    GetWindowRect(&window);
    const POINT p{screen.x - window.left, screen.y - window.top};
    if (!InsidePane(CaptionRect(), p)) return HTNOWHERE;
    for (UINT hit : {AFX_HTCLOSE, AFX_HTPIN})
        if (ShowsButton(hit) && InsidePane(ButtonRect(hit), p)) return hit;
    return HTCAPTION;
}

void CDockablePane::PaintCaption() {
    if (!m_hWnd || !HasCaption() || !::IsWindowVisible(m_hWnd)) return;
    HDC dc = ::GetWindowDC(m_hWnd);
    if (!dc) return;
    RECT caption = CaptionRect();
    const bool slidOut = m_pManager && m_pManager->GetSlidOutPane() == this;
    HBRUSH back = ::CreateSolidBrush(slidOut ? RGB(205, 219, 238) : RGB(222, 228, 236));
    ::FillRect(dc, &caption, back);
    ::DeleteObject(back);

    HGDIOBJ oldFont = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(30, 30, 30));
    const std::wstring text = GetWindowText();
    RECT textRect = caption;
    textRect.left += 6;
    for (UINT hit : {AFX_HTCLOSE, AFX_HTPIN})
        if (ShowsButton(hit)) textRect.right = std::min(textRect.right, ButtonRect(hit).left - kButtonGap);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    ::SelectObject(dc, oldFont);

    HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(60, 60, 60));
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    if (ShowsButton(AFX_HTCLOSE)) {
        const RECT r = ButtonRect(AFX_HTCLOSE);
        ::MoveToEx(dc, r.left + 4, r.top + 4, nullptr);
        ::LineTo(dc, r.right - 4, r.bottom - 4);
        ::MoveToEx(dc, r.right - 5, r.top + 4, nullptr);
        ::LineTo(dc, r.left + 3, r.bottom - 4);
    }
    if (ShowsButton(AFX_HTPIN)) {
        const RECT r = ButtonRect(AFX_HTPIN);
        const int cx = (r.left + r.right) / 2;
        const int cy = (r.top + r.bottom) / 2;
        if (m_bAutoHide) { // lying pin: the pane is loose
            ::Rectangle(dc, cx - 2, cy - 3, cx + 4, cy + 3);
            ::MoveToEx(dc, r.left + 3, cy, nullptr);
            ::LineTo(dc, cx - 2, cy);
        } else { // standing pin: the pane is pinned
            ::Rectangle(dc, cx - 3, r.top + 3, cx + 3, cy + 2);
            ::MoveToEx(dc, cx, cy + 2, nullptr);
            ::LineTo(dc, cx, r.bottom - 3);
        }
    }
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    ::ReleaseDC(m_hWnd, dc);
}

void CDockablePane::RedrawCaption() {
    PaintCaption();
}

// ---- presses on the caption ----

void CDockablePane::BeginTrack(UINT nHit, POINT screen) {
    if (m_track != TrackKind::None) return;
    if (nHit == AFX_HTCLOSE || nHit == AFX_HTPIN) {
        m_track = TrackKind::Button;
    } else if (nHit == HTCAPTION) {
        m_track = TrackKind::Caption;
        m_dragging = false;
        if (m_pMiniFrame) m_pMiniFrame->GetWindowRect(&m_trackFrameStart);
    } else {
        return;
    }
    m_trackHit = nHit;
    m_trackStart = screen;
    ::SetCapture(m_hWnd);
}

void CDockablePane::TrackTo(POINT screen) {
    if (m_track != TrackKind::Caption || !m_pManager) return;
    const int dx = static_cast<int>(screen.x - m_trackStart.x);
    const int dy = static_cast<int>(screen.y - m_trackStart.y);
    if (!m_dragging) {
        if (std::abs(dx) <= kDragThreshold && std::abs(dy) <= kDragThreshold) return;
        // Auto-hidden panes stay on their side; docked ones float only when allowed.
        if (m_bAutoHide) return;
        if (!m_pMiniFrame && !(m_dwControlBarStyle & AFX_CBRS_FLOAT)) return;
        m_dragging = true;
        if (!m_pMiniFrame) {
            // The pane leaves its side where it is and goes on with the drag.
            RECT here{};
            GetWindowRect(&here);
            m_trackFrameStart = here;
            const RECT moved{here.left + dx, here.top + dy, here.right + dx, here.bottom + dy};
            if (!m_pManager->FloatPane(this, moved)) {
                m_dragging = false;
                return;
            }
            if (::GetCapture() != m_hWnd) ::SetCapture(m_hWnd);
        }
    }
    if (!m_pMiniFrame) return;
    ::SetWindowPos(m_pMiniFrame->GetSafeHwnd(), nullptr, m_trackFrameStart.left + dx,
                   m_trackFrameStart.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pManager->ShowDockHighlight(this, m_pManager->DockSideAt(this, screen));
}

void CDockablePane::EndTrack(bool apply, POINT screen) {
    const TrackKind track = m_track;
    const UINT hit = m_trackHit;
    const bool dragged = m_dragging;
    m_track = TrackKind::None;
    m_dragging = false;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (!m_pManager) return;
    if (track == TrackKind::Caption) {
        m_pManager->ShowDockHighlight(this, -1);
        if (!apply || !dragged || !m_pMiniFrame) return;
        const int side = m_pManager->DockSideAt(this, screen);
        if (side >= 0)
            m_pManager->DockPane(this, CDockLayout::SideAlignment(side));
        else
            m_pMiniFrame->GetWindowRect(&m_rectFloat);
        return;
    }
    if (track == TrackKind::Button && apply && HitCaption(screen) == hit) {
        if (hit == AFX_HTCLOSE)
            ShowPane(FALSE, FALSE, FALSE);
        else if (hit == AFX_HTPIN)
            SetAutoHideMode(!m_bAutoHide, CDockLayout::SideAlignment(m_nLastSide));
    }
}

LRESULT CDockablePane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCALCSIZE: {
        // The caption bar is the non-client area: derived panes see only what lies below it.
        RECT* client =
            wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
        if (HasCaption()) client->top = std::min(client->top + GetCaptionHeight(), client->bottom);
        return 0;
    }
    case WM_NCPAINT:
        PaintCaption();
        return 0;
    case WM_NCHITTEST: {
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const UINT hit = HitCaption(p);
        if (hit != HTNOWHERE) return hit;
        break;
    }
    case WM_NCLBUTTONDOWN:
        BeginTrack(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_NCLBUTTONDBLCLK:
        return 0;
    case WM_SETTEXT: {
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        RedrawCaption();
        if (m_pManager && m_bAutoHide)
            if (CMFCAutoHideBar* bar = m_pManager->GetAutoHideBar(GetCurrentAlignment())) bar->Invalidate();
        return result;
    }
    default:
        break;
    }
    if (m_track != TrackKind::None) {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        switch (message) {
        case WM_MOUSEMOVE:
            ::ClientToScreen(m_hWnd, &p);
            TrackTo(p);
            return 0;
        case WM_LBUTTONUP:
            ::ClientToScreen(m_hWnd, &p);
            EndTrack(true, p);
            return 0;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != m_hWnd) EndTrack(false, POINT{});
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) {
                EndTrack(false, POINT{});
                return 0;
            }
            break;
        default:
            break;
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
