/*
 * Places two existing panes on either side of a bar and lets the user drag that bar. The
 * percentage is the lasting record of the division, and BarPosition turns it into pixels for
 * layout, painting and dragging. A press takes the mouse capture, moves shift only an inverted
 * track bar, and the release makes a new percentage and lays the panes out. Create has to succeed
 * before SetPanes or SetSplitPercent, which do nothing without a window.
 */
#include "host/view/splitter_window.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CSplitter, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kBarColour = 0xF0F0F0;

int ClientWidth(HWND hwnd) {
    RECT client{};
    ::GetClientRect(hwnd, &client);
    return client.right - client.left;
}

} // namespace

BOOL CSplitter::Create(CWnd* pParentWnd, int width, DWORD dwStyle, UINT nID) {
    if (!pParentWnd || !pParentWnd->GetSafeHwnd()) return FALSE;
    RECT area{};
    pParentWnd->GetClientRect(&area);
    if (!CWnd::Create(nullptr, nullptr, dwStyle, area, pParentWnd, nID)) return FALSE;
    HDC dc = ::GetDC(m_hWnd);
    // Scaled from 96 DPI to the screen's: a width of 4 at 144 DPI gives 6.
    barWidth = MulDiv(width, dc ? GetDeviceCaps(dc, LOGPIXELSX) : 96, 96);
    if (dc) ::ReleaseDC(m_hWnd, dc);
    return TRUE;
}

void CSplitter::SetPanes(HWND left, HWND right) {
    if (!GetSafeHwnd()) return;
    if (left) leftPane = left;
    if (right) rightPane = right;
    RECT client{};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
}

void CSplitter::SetSplitPercent(int n) {
    if (n < 0 || n > 100 || !GetSafeHwnd()) return;
    percent = n;
    RECT client{};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
}

int CSplitter::BarPosition() const {
    const int w = ClientWidth(m_hWnd);
    if (percent == 0) return 0;
    if (percent == 100) return w;
    int l = static_cast<int>(std::trunc(w * percent / 100.0));
    // Keeps the whole bar inside the client area: 99 percent of 200 pixels is 198, which a 4 pixel
    // bar moves back to 196.
    if (w - barWidth - l < 0) l = w - barWidth;
    return l;
}

void CSplitter::Layout(int cx, int cy) {
    constexpr UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
    auto place = [](HWND pane, int x, int width, int height) {
        if (pane) ::SetWindowPos(pane, nullptr, x, 0, width, height, flags);
    };
    // At 0 and 100 the bar gets no room. In between, 30 percent of 1000 with a 4 pixel bar gives
    // the left pane 0 to 300 and the right one 304 to 1000.
    if (percent == 0) {
        place(leftPane, 0, 0, cy);
        place(rightPane, 0, cx, cy);
    } else if (percent == 100) {
        place(leftPane, 0, cx, cy);
        place(rightPane, 0, 0, cy);
    } else {
        const int l = BarPosition();
        place(leftPane, 0, l, cy);
        place(rightPane, l + barWidth, cx - barWidth - l, cy);
    }
}

void CSplitter::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    Layout(cx, cy);
}

void CSplitter::OnPaint() {
    PAINTSTRUCT ps{};
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    const int l = BarPosition();
    RECT bar{l, 0, l + barWidth, ps.rcPaint.bottom};
    HBRUSH brush = ::CreateSolidBrush(kBarColour);
    ::FillRect(dc, &bar, brush);
    ::DeleteObject(brush);
    ::EndPaint(m_hWnd, &ps);
}

// Stops the track three bar widths from either edge: 12 to 988 for a 4 pixel bar in 1000 pixels.
int CSplitter::ClampTrack(int x) const {
    const int w = ClientWidth(m_hWnd);
    if (x < 3 * barWidth) return 3 * barWidth;
    if (x > w - 3 * barWidth) return w - 3 * barWidth;
    return x;
}

void CSplitter::OnLButtonDown(UINT, CPoint point) {
    if (percent == 0 || percent == 100) return;
    const int l = BarPosition();
    if (point.x < l || point.x > l + barWidth) return;
    ::SetCapture(m_hWnd);
    // The pointer's place, not the bar's: moves add the difference to BarPosition, so the bar does
    // not jump to the pointer.
    dragStart = POINT{point.x, point.y};
    DrawTrackBar(l);
}

// Moves and releases count only while a drag holds the mouse: a press elsewhere, or a button
// already down when the pointer came in, must not move the bar.
void CSplitter::OnMouseMove(UINT nFlags, CPoint point) {
    if (nFlags != MK_LBUTTON || ::GetCapture() != m_hWnd) return;
    DrawTrackBar(ClampTrack(point.x + BarPosition() - dragStart.x));
}

void CSplitter::OnLButtonUp(UINT, CPoint point) {
    if (::GetCapture() != m_hWnd) return;
    ::ReleaseCapture();
    DrawTrackBar(0);
    // Up to 2 pixels count as a click and leave the percentage alone.
    if (std::abs(dragStart.x - point.x) <= 2) return;
    const int w = ClientWidth(m_hWnd);
    if (w <= 0) return;
    const int p = ClampTrack(BarPosition() + (point.x - dragStart.x));
    // Truncated to a whole percent, so the bar can settle left of the track: released at 455 of
    // 1000 it becomes 45 percent and lies at 450.
    percent = static_cast<int>(std::trunc(static_cast<double>(p) / w * 100));
    RECT client{};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

BOOL CSplitter::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (pWnd && pWnd->GetSafeHwnd() == m_hWnd && nHitTest == HTCLIENT) {
        static HCURSOR sizeWE = ::LoadCursorW(nullptr, IDC_SIZEWE);
        ::SetCursor(sizeWE);
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CSplitter::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND parent = ::GetParent(m_hWnd);
    return parent ? static_cast<BOOL>(::SendMessageW(parent, WM_COMMAND, wParam, lParam)) : FALSE;
}

BOOL CSplitter::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    HWND parent = ::GetParent(m_hWnd);
    if (!parent) return FALSE;
    // The parent's answer goes back through pResult; TRUE only says that there was a parent to
    // ask.
    const LRESULT answer = ::SendMessageW(parent, WM_NOTIFY, wParam, lParam);
    if (pResult) *pResult = answer;
    return TRUE;
}

void CSplitter::DrawTrackBar(int x) {
    // Inverting the same place twice restores it, so the old bar goes before the new one is drawn.
    // -1 means that none is on screen; an x of 0 only erases.
    if (trackX != -1) {
        InvertBar(trackX);
        trackX = -1;
    }
    if (x != 0) {
        InvertBar(x);
        trackX = x;
    }
}

void CSplitter::InvertBar(int x) {
    HDC dc = ::GetDCEx(m_hWnd, nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (!dc) return;
    // An 8 x 8 halftone checkerboard; monochrome rows are padded to 16 bits.
    static const WORD kHalftone[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP pattern = ::CreateBitmap(8, 8, 1, 1, kHalftone);
    HBRUSH brush = pattern ? ::CreatePatternBrush(pattern) : nullptr;
    if (brush) {
        HGDIOBJ old = ::SelectObject(dc, brush);
        RECT client{};
        ::GetClientRect(m_hWnd, &client);
        ::PatBlt(dc, x, 0, barWidth, client.bottom, PATINVERT);
        ::SelectObject(dc, old);
        ::DeleteObject(brush);
    }
    if (pattern) ::DeleteObject(pattern);
    ::ReleaseDC(m_hWnd, dc);
}
