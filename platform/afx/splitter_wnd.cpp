// CSplitterWnd: the grid of panes, its layout and the drag of its bars.
#include "platform/afx/splitter_wnd.h"

#include <algorithm>

#include "platform/afx/create_context.h"
#include "platform/afx/view.h"
#include "platform/windows.h"

// Divides a child window into panes and lets the user move the bars between them. m_rows and
// m_cols hold the wanted sizes, from which Layout derives current sizes and positions;
// RecalcLayout then moves the pane windows, which are looked up by an ID computed from row and
// column. CreateStatic must come before CreateView, since it sets up the grid and the parent
// window. A drag runs from OnLButtonDown through OnMouseMove to EndTracking, and when applied it
// changes one ideal size and lays out again.
IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_CAPTURECHANGED, &CSplitterWnd::OnCaptureChanged)
END_MESSAGE_MAP()

CSplitterWnd::~CSplitterWnd() {
    // The panes go before the splitter's window, whose destruction would take theirs along.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
    m_ownedPanes.clear();
}

void CSplitterWnd::PostNcDestroy() {
    // The panes' windows are gone by now; their objects are no longer needed.
    m_ownedPanes.clear();
    // With the grid empty the row and column counts are 0, so index checks reject every pane until
    // CreateStatic is called again.
    m_rows.clear();
    m_cols.clear();
    m_tracking = false;
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    if (m_hWnd || !pParentWnd || !pParentWnd->GetSafeHwnd()) return FALSE;
    // kMaxPanes is also the row stride in IdFromRowCol, so this limit keeps the pane IDs distinct:
    // (0, 15) has offset 15 and (1, 0) has offset 16.
    if (nRows < 1 || nRows > kMaxPanes || nCols < 1 || nCols > kMaxPanes) return FALSE;
    // The grid is filled before the window is created, so messages handled during creation find it
    // in place. If creation fails it is emptied again.
    m_rows.assign(static_cast<size_t>(nRows), Info{});
    m_cols.assign(static_cast<size_t>(nCols), Info{});
    RECT client{};
    pParentWnd->GetClientRect(&client);
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW), nullptr);
    if (!CreateEx(0, cls, nullptr, (dwStyle | WS_CHILD) & ~static_cast<DWORD>(WS_CLIPCHILDREN), client.left,
                  client.top, client.right - client.left, client.bottom - client.top,
                  pParentWnd->GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)))) {
        m_rows.clear();
        m_cols.clear();
        return FALSE;
    }
    return TRUE;
}

// Makes the pane object, records its wanted size, creates its window and lays out the grid. Row
// and column sizes are shared by their panes, so the latest call decides: 200 wide for (0, 0) and
// then 150 for (1, 0) leaves column 0 with an ideal of 150.
BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext) {
    if (!m_hWnd || !pViewClass || row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount())
        return FALSE;
    if (::GetDlgItem(m_hWnd, IdFromRowCol(row, col))) return FALSE; // the pane exists already
    CObject* made = pViewClass->CreateObject();
    auto* pane = dynamic_cast<CWnd*>(made);
    if (!pane) {
        delete made;
        return FALSE;
    }
    // Views delete themselves with their window; any other pane is ours to delete.
    const bool isView = pane->IsKindOf(RUNTIME_CLASS(CView));
    std::unique_ptr<CWnd> owned;
    if (!isView) owned.reset(pane);
    // The minimum set earlier through SetColumnInfo or SetRowInfo is passed back in, so only the
    // ideal size changes.
    SetColumnInfo(col, sizeInit.cx, m_cols[static_cast<size_t>(col)].min);
    SetRowInfo(row, sizeInit.cy, m_rows[static_cast<size_t>(row)].min);
    // The pane starts empty; RecalcLayout below gives it its real place.
    const RECT none{0, 0, 0, 0};
    if (!pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, none, this,
                      static_cast<UINT>(IdFromRowCol(row, col)), pContext))
        return FALSE; // a view that fails deletes itself; `owned` deletes any other pane
    if (owned) m_ownedPanes.push_back(std::move(owned));
    RecalcLayout();
    return TRUE;
}

// An index outside the grid gives 0 for both values.
void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
    cyCur = cyMin = 0;
    if (row < 0 || row >= GetRowCount()) return;
    cyCur = m_rows[static_cast<size_t>(row)].cur;
    cyMin = m_rows[static_cast<size_t>(row)].min;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    cxCur = cxMin = 0;
    if (col < 0 || col >= GetColumnCount()) return;
    cxCur = m_cols[static_cast<size_t>(col)].cur;
    cxMin = m_cols[static_cast<size_t>(col)].min;
}

// Negative sizes are stored as 0. A minimum of 0 means the row is never hidden for being too
// small.
void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    if (row < 0 || row >= GetRowCount()) return;
    m_rows[static_cast<size_t>(row)].ideal = std::max(cyIdeal, 0);
    m_rows[static_cast<size_t>(row)].min = std::max(cyMin, 0);
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    if (col < 0 || col >= GetColumnCount()) return;
    m_cols[static_cast<size_t>(col)].ideal = std::max(cxIdeal, 0);
    m_cols[static_cast<size_t>(col)].min = std::max(cxMin, 0);
}

// With 500 pixels, bars of 6 and ideals of 200 and 150 before the last entry, the results are 200
// at 0, 150 at 206 and 138 at 362. The ideals are never altered, so sizes lost in a narrow window
// return when it grows.
void CSplitterWnd::Layout(std::vector<Info>& infos, int total, int bar) {
    int at = 0;
    const size_t n = infos.size();
    for (size_t i = 0; i < n; ++i) {
        Info& info = infos[i];
        const int left = std::max(total - at, 0);
        if (i + 1 == n) {
            info.cur = left;
        } else {
            // Keep room for the bar after this one so that it stays on screen.
            info.cur = std::min(info.ideal, std::max(left - bar, 0));
            // With an ideal of 200, a minimum of 50 and 40 pixels left, 34 remain beside the bar,
            // so the entry is hidden. The last entry is not held to its minimum.
            if (info.cur < info.min) info.cur = 0;
        }
        // When the room has run out, the remaining entries start at the far edge, not beyond it.
        info.pos = std::min(at, total);
        at += info.cur + (i + 1 == n ? 0 : bar);
    }
}

void CSplitterWnd::RecalcLayout() {
    if (!m_hWnd || m_rows.empty() || m_cols.empty()) return;
    RECT client{};
    GetClientRect(&client);
    Layout(m_cols, client.right - client.left, m_cxSplitter);
    Layout(m_rows, client.bottom - client.top, m_cySplitter);
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            HWND pane = ::GetDlgItem(m_hWnd, IdFromRowCol(r, c));
            // A cell may have no pane yet; its row and column still take up their room.
            if (!pane) continue;
            const Info& row = m_rows[static_cast<size_t>(r)];
            const Info& col = m_cols[static_cast<size_t>(c)];
            ::SetWindowPos(pane, nullptr, col.pos, row.pos, col.cur, row.cur, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    Invalidate();
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
    if (!m_hWnd || row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount()) return nullptr;
    return FromHandle(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
}

void CSplitterWnd::OnSize(UINT nType, int, int) {
    Default();
    // A minimized window has no useful client area, so the last layout is kept.
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CSplitterWnd::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    // The panes cover all but the bars; what shows is the bars.
    HBRUSH face = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    ::FillRect(dc, &ps.rcPaint, face);
    ::DeleteObject(face);
    ::EndPaint(m_hWnd, &ps);
}

// Bar i follows column i and covers a half-open range: a column at 0 with width 200 and a bar of 6
// answers for x from 200 to 205. The last column has no bar, so the index returned always has a
// column after it, which TrackLimit relies on.
int CSplitterWnd::ColumnBarAt(int x) const {
    for (size_t i = 0; i + 1 < m_cols.size(); ++i) {
        const int start = m_cols[i].pos + m_cols[i].cur;
        if (x >= start && x < start + m_cxSplitter) return static_cast<int>(i);
    }
    return -1;
}

int CSplitterWnd::RowBarAt(int y) const {
    for (size_t i = 0; i + 1 < m_rows.size(); ++i) {
        const int start = m_rows[i].pos + m_rows[i].cur;
        if (y >= start && y < start + m_cySplitter) return static_cast<int>(i);
    }
    return -1;
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT) {
    // The message also arrives from panes under the pointer; those, and hits outside the client
    // area, go to the default handling.
    if (pWnd == this && nHitTest == HTCLIENT) {
        POINT p{};
        ::GetCursorPos(&p);
        ::ScreenToClient(m_hWnd, &p);
        // Where two bars cross, the column bar wins, as it does in OnLButtonDown.
        if (ColumnBarAt(p.x) >= 0) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        if (RowBarAt(p.y) >= 0) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_SIZENS));
            return TRUE;
        }
    }
    return static_cast<BOOL>(Default());
}

// For a column at 0 and a next one at 206 with width 150, the bar can start anywhere from 0 to
// 350. The inner max keeps the upper bound from falling below the lower, which std::clamp
// requires.
int CSplitterWnd::TrackLimit(int p) const {
    const std::vector<Info>& infos = m_trackColumn ? m_cols : m_rows;
    const Info& before = infos[static_cast<size_t>(m_trackIndex)];
    const Info& after = infos[static_cast<size_t>(m_trackIndex) + 1];
    const int bar = m_trackColumn ? m_cxSplitter : m_cySplitter;
    // From the start of the row or column being sized to the end of the one after the bar.
    return std::clamp(p, before.pos, std::max(before.pos, after.pos + after.cur - bar));
}

// Inverting the same strip twice restores its pixels, so one routine both draws and removes the
// bar. m_trackerShown changes only when something was drawn.
void CSplitterWnd::InvertTracker() {
    RECT client{};
    GetClientRect(&client);
    // Drawn straight over the panes while the bar moves, then inverted back.
    HDC dc = ::GetDCEx(m_hWnd, nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (!dc) return;
    if (m_trackColumn)
        ::PatBlt(dc, m_trackPos, 0, m_cxSplitter, client.bottom, DSTINVERT);
    else
        ::PatBlt(dc, 0, m_trackPos, client.right, m_cySplitter, DSTINVERT);
    ::ReleaseDC(m_hWnd, dc);
    m_trackerShown = !m_trackerShown;
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
    if (m_tracking) return;
    int index = ColumnBarAt(point.x);
    bool column = true;
    if (index < 0) {
        index = RowBarAt(point.y);
        column = false;
    }
    if (index < 0) return;
    m_trackColumn = column;
    m_trackIndex = index;
    const Info& before = (column ? m_cols : m_rows)[static_cast<size_t>(index)];
    const int barStart = before.pos + before.cur;
    // The grip keeps the bar from jumping to the pointer: pressed at 203 on a bar starting at 200,
    // it is 3, and a move to 253 puts the bar at 250.
    m_trackGrip = (column ? point.x : point.y) - barStart;
    m_trackPos = barStart;
    m_tracking = true;
    ::SetCapture(m_hWnd);
    // Escape ends the drag, so the keys come here while it lasts.
    m_focusBefore = ::SetFocus(m_hWnd);
    InvertTracker();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point) {
    if (!m_tracking) return;
    const int p = TrackLimit((m_trackColumn ? point.x : point.y) - m_trackGrip);
    if (p == m_trackPos) return;
    // The old strip is removed while m_trackPos still holds its place.
    if (m_trackerShown) InvertTracker();
    m_trackPos = p;
    InvertTracker();
}

// The final position comes from the release point itself, not from the last mouse move.
void CSplitterWnd::OnLButtonUp(UINT, CPoint point) {
    if (!m_tracking) return;
    m_trackPos = TrackLimit((m_trackColumn ? point.x : point.y) - m_trackGrip);
    EndTracking(true);
}

void CSplitterWnd::OnKeyDown(UINT nChar, UINT, UINT) {
    if (m_tracking && nChar == VK_ESCAPE) EndTracking(false);
}

LRESULT CSplitterWnd::OnCaptureChanged(WPARAM, LPARAM lParam) {
    // Capture taken by another window ends the drag without a change.
    if (m_tracking && reinterpret_cast<HWND>(lParam) != m_hWnd) EndTracking(false);
    return 0;
}

// Common end of a drag: a release applies the new size, while Escape or lost capture leaves the
// ideal sizes as they were.
void CSplitterWnd::EndTracking(bool apply) {
    if (m_trackerShown) InvertTracker();
    // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED at
    // once and OnCaptureChanged would otherwise end the drag a second time.
    m_tracking = false;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    // Focus goes back only if it is still here, so a window that took it during the drag keeps it.
    if (m_focusBefore && ::IsWindow(m_focusBefore) && ::GetFocus() == m_hWnd) ::SetFocus(m_focusBefore);
    m_focusBefore = nullptr;
    if (!apply) return;
    std::vector<Info>& infos = m_trackColumn ? m_cols : m_rows;
    Info& before = infos[static_cast<size_t>(m_trackIndex)];
    // Entries after the bar keep their ideals and shift, and the last one takes up the difference.
    // In the 500 pixel case above, dragging the first bar to 250 gives 250, 150 and 88.
    before.ideal = m_trackPos - before.pos;
    RecalcLayout();
}
