// CMFCAutoHideBar: tabs of the auto-hidden panes of one side, and the slide-out on hover.
#include "platform/afx/auto_hide_bar.h"

#include <algorithm>

#include "platform/afx/dockable_pane.h"
#include "platform/afx/docking_manager.h"
#include "platform/windows.h"

namespace {
constexpr UINT_PTR kSlideTimer = 1;
constexpr int kTabStart = 4;
constexpr int kTabGap = 2;
constexpr int kTabPadding = 8;
constexpr int kMinTab = 40;

// Right and bottom edges are outside, so a point on the border between two touching rectangles
// belongs to one of them only.
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
} // namespace

IMPLEMENT_DYNAMIC(CMFCAutoHideBar, CWnd)

BEGIN_MESSAGE_MAP(CMFCAutoHideBar, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CMFCAutoHideBar::Create(CWnd* pFrame) {
    // A system colour passed as a class brush must be its index plus one, which keeps index 0
    // distinct from a null brush.
    LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    // Starts with no size and without WS_VISIBLE, so it must be placed and shown before tabs can
    // be seen.
    return CreateEx(0, cls, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, pFrame->GetSafeHwnd(), nullptr);
}

// Holds plain pointers without owning them: a pane must outlive its place in this list. The list's
// order is the order of the tabs.
void CMFCAutoHideBar::SetPanes(const std::vector<CDockablePane*>& panes) {
    m_panes = panes;
    if (m_hWnd) Invalidate();
}

// Measures with the font OnPaint draws with, so the text fits its tab. A text 60 pixels wide gives
// 60 + 2 * 8 = 76; one of 20 gives 36, raised to the minimum of 40. A pane without a window counts
// as having no text.
int CMFCAutoHideBar::TextLength(const CDockablePane* pPane) const {
    const std::wstring text = pPane->GetSafeHwnd() ? pPane->GetWindowText() : std::wstring();
    int length = 0;
    if (HDC dc = ::GetDC(m_hWnd)) {
        HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
        if (Vertical()) {
            // Side strips stack the characters upright, one under the other.
            TEXTMETRICW tm{};
            if (::GetTextMetricsW(dc, &tm))
                length = static_cast<int>(text.size()) * static_cast<int>(tm.tmHeight);
        } else {
            SIZE size{};
            if (!text.empty() &&
                ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size))
                length = static_cast<int>(size.cx);
        }
        ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
    }
    return std::max(length + 2 * kTabPadding, kMinTab);
}

// Works the tabs out afresh on each call, one per pane, so index i here is index i in m_panes;
// painting and hit testing rely on that. Lengths 76 and 40 give tabs at 4 to 80 and 82 to 122.
// Across the strip a tab takes the full client size.
std::vector<RECT> CMFCAutoHideBar::TabRects() const {
    std::vector<RECT> tabs;
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    int at = kTabStart;
    for (const CDockablePane* pane : m_panes) {
        const int length = TextLength(pane);
        RECT tab = client;
        if (Vertical()) {
            tab.top = at;
            tab.bottom = at + length;
        } else {
            tab.left = at;
            tab.right = at + length;
        }
        tabs.push_back(tab);
        at += length + kTabGap;
    }
    return tabs;
}

// Gives the tab in screen coordinates. On FALSE the caller's rectangle is left untouched.
BOOL CMFCAutoHideBar::GetTabRect(const CDockablePane* pPane, RECT* rect) const {
    const auto it = std::find(m_panes.begin(), m_panes.end(), pPane);
    if (it == m_panes.end() || !rect || !m_hWnd) return FALSE;
    *rect = TabRects()[static_cast<size_t>(it - m_panes.begin())];
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
    return TRUE;
}

// Null for the margin before the first tab, the gaps between tabs and the space after the last.
CDockablePane* CMFCAutoHideBar::PaneAt(CPoint point) const {
    const std::vector<RECT> tabs = TabRects();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (Inside(tabs[i], point)) return m_panes[i];
    return nullptr;
}

void CMFCAutoHideBar::OnMouseMove(UINT, CPoint point) {
    // Mouse moves arrive in a stream, so the pane already out is skipped; otherwise each move
    // would ask for the slide again.
    if (CDockablePane* pane = PaneAt(point); pane && pane != m_pManager->GetSlidOutPane())
        m_pManager->SlideOut(pane);
}

void CMFCAutoHideBar::OnLButtonDown(UINT, CPoint point) {
    if (CDockablePane* pane = PaneAt(point)) m_pManager->SlideOut(pane);
}

void CMFCAutoHideBar::StartSlideWatch() {
    if (!m_hWnd) return;
    // Starting again while the timer runs replaces it, since the id is the same, so there is never
    // a second timer.
    SetTimer(kSlideTimer, kSlideInCheckMs);
    m_watching = true;
}

void CMFCAutoHideBar::StopSlideWatch() {
    // The flag makes repeated stops harmless: the timer is killed only if it was started.
    if (m_watching && m_hWnd) KillTimer(kSlideTimer);
    m_watching = false;
}

void CMFCAutoHideBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kSlideTimer) return;
    CDockablePane* pane = m_pManager->GetSlidOutPane();
    // The pane can go back or lose its window between two ticks; with nothing left to watch, the
    // timer ends.
    if (!pane || !pane->GetSafeHwnd()) {
        StopSlideWatch();
        return;
    }
    // The pane stays out while the mouse is over it or its tab strip, while a drag holds
    // it, and while the keyboard works in it.
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // Window rectangles and the cursor position are both in screen coordinates, so they compare
    // without conversion.
    RECT paneRect{}, barRect{};
    pane->GetWindowRect(&paneRect);
    GetWindowRect(&barRect);
    const HWND paneWnd = pane->GetSafeHwnd();
    // Child windows count too, so an edit field inside the pane that has the focus keeps it out.
    // No capture or focus gives null, which never counts.
    auto within = [paneWnd](HWND w) { return w && (w == paneWnd || ::IsChild(paneWnd, w)); };
    const bool held = within(::GetCapture()) || within(::GetFocus());
    if (held || Inside(paneRect, cursor) || Inside(barRect, cursor)) return;
    // The timer is not stopped here; a tick that finds no pane out does that.
    m_pManager->SlideIn();
}

void CMFCAutoHideBar::OnPaint() {
    PAINTSTRUCT ps;
    // Must be paired with EndPaint, which marks the area as drawn; without the pair, paint
    // messages would keep coming.
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client{};
    GetClientRect(&client);
    HBRUSH back = ::CreateSolidBrush(RGB(233, 236, 240));
    ::FillRect(dc, &client, back);
    ::DeleteObject(back);
    HBRUSH tabBrush = ::CreateSolidBrush(RGB(255, 255, 255));
    HBRUSH edge = ::CreateSolidBrush(RGB(160, 170, 184));
    HGDIOBJ oldFont = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(30, 30, 30));
    // Read after the font is selected, so the height is that of the font used for drawing.
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    const std::vector<RECT> tabs = TabRects();
    for (size_t i = 0; i < tabs.size(); ++i) {
        // Shrinks a copy by 2 pixels on the two long sides, for looks only: PaneAt still accepts
        // the full breadth.
        RECT tab = tabs[i];
        if (Vertical())
            tab.left += 2, tab.right -= 2;
        else
            tab.top += 2, tab.bottom -= 2;
        ::FillRect(dc, &tab, tabBrush);
        ::FrameRect(dc, &tab, edge);
        std::wstring text = m_panes[i]->GetSafeHwnd() ? m_panes[i]->GetWindowText() : std::wstring();
        if (Vertical()) {
            // A box one character high that moves down the tab. With a height of 16, three
            // characters start 8, 24 and 40 pixels below the tab's top and end at 56, which leaves
            // 8 of the 64 that TextLength gave.
            RECT line{tab.left, tab.top + kTabPadding, tab.right, tab.top + kTabPadding + tm.tmHeight};
            for (wchar_t& ch : text) {
                ::DrawTextW(dc, &ch, 1, &line, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
                line.top += tm.tmHeight;
                line.bottom += tm.tmHeight;
            }
        } else {
            ::TextOutW(dc, tab.left + kTabPadding, tab.top + 4, text.c_str(), static_cast<int>(text.size()));
        }
    }
    ::SelectObject(dc, oldFont);
    ::DeleteObject(edge);
    ::DeleteObject(tabBrush);
    ::EndPaint(m_hWnd, &ps);
}
