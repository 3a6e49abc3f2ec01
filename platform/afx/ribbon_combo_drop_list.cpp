// RibbonComboDropList: the combo box's items in a flat pop-up that holds the mouse.
#include "platform/afx/ribbon_combo_drop_list.h"

#include <algorithm>

#include "platform/afx/ribbon_combo_box.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/windows.h"

namespace {
constexpr int kDropPadX = 4; // room left and right of an item's text
constexpr int kDropPadY = 3; // room above and below it
constexpr int kBorder = 1;

HFONT ListFont() {
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

bool ContainsDrop(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// A small triangle pointing up or down, centred in the rectangle.
void ScrollArrow(HDC dc, const RECT& r, bool up, COLORREF colour) {
    if (!up) {
        RibbonFlatLook::DropArrow(dc, r, colour);
        return;
    }
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    for (int row = 0; row < 3; ++row)
        RibbonFlatLook::Line(dc, cx - 3 + row, cy + 1 - row, cx + 4 - row, cy + 1 - row, colour);
}
} // namespace

BEGIN_MESSAGE_MAP(RibbonComboDropList, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_CANCELMODE, &RibbonComboDropList::OnCancelMode)
    ON_MESSAGE(WM_CAPTURECHANGED, &RibbonComboDropList::OnCaptureChanged)
END_MESSAGE_MAP()

RibbonComboDropList* RibbonComboDropList::Open(CMFCRibbonComboBox& combo, const RECT& boxScreen, int maxHeight,
                                               HWND owner) {
    // Rows as tall as a line of the list's font; the list as wide as the box, or as its
    // widest item when that is wider.
    int rowHeight = 20;
    int width = boxScreen.right - boxScreen.left;
    if (HDC dc = ::GetDC(nullptr)) {
        HGDIOBJ old = ::SelectObject(dc, ListFont());
        TEXTMETRICW tm{};
        if (::GetTextMetricsW(dc, &tm)) rowHeight = tm.tmHeight + 2 * kDropPadY;
        for (const std::wstring& item : combo.m_items) {
            SIZE extent{};
            if (::GetTextExtentPoint32W(dc, item.c_str(), static_cast<int>(item.size()), &extent))
                width = std::max<int>(width, extent.cx + 2 * kDropPadX + 2 * kBorder);
        }
        ::SelectObject(dc, old);
        ::ReleaseDC(nullptr, dc);
    }
    const int rows = static_cast<int>(combo.m_items.size());
    int strip = 0;
    int shownRows = std::max(1, (maxHeight - 2 * kBorder) / rowHeight);
    if (shownRows < rows) {
        // The rows scroll: the strips take their room from the drop-down height.
        strip = kScrollStrip;
        shownRows = std::max(1, (maxHeight - 2 * kBorder - 2 * strip) / rowHeight);
    }
    shownRows = std::min(shownRows, std::max(rows, 1));
    const int height = shownRows * rowHeight + 2 * kBorder + 2 * strip;

    // Below the box, or above it when the screen ends first.
    RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int top = boxScreen.bottom;
    if (top + height > work.bottom && boxScreen.top - height >= work.top) top = boxScreen.top - height;
    const int left = std::max<int>(work.left, std::min<int>(boxScreen.left, work.right - width));

    // The window owns the object from here on: PostNcDestroy deletes it, also when the
    // window cannot be made.
    auto* list = new RibbonComboDropList;
    list->m_pCombo = &combo;
    list->m_rowHeight = rowHeight;
    list->m_scrollStrip = strip;
    // The chosen item is in view.
    list->m_topRow = std::clamp(combo.m_iSelIndex - shownRows + 1, 0, std::max(0, rows - shownRows));
    const LPCWSTR cls = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(nullptr, IDC_ARROW));
    if (!list->CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, cls, L"", WS_POPUP, left, top, width, height, owner,
                        nullptr))
        return nullptr;
    ::SetWindowPos(list->m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::SetCapture(list->m_hWnd);
    return list;
}

void RibbonComboDropList::Close() {
    if (m_closing || !m_hWnd) return;
    m_closing = true;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    DestroyWindow();
}

void RibbonComboDropList::PostNcDestroy() {
    if (m_pCombo) {
        m_pCombo->m_pDropList = nullptr;
        m_pCombo->Redraw(); // its arrow no longer shows the list open
    }
    delete this;
}

int RibbonComboDropList::ItemCount() const {
    return m_pCombo ? static_cast<int>(m_pCombo->m_items.size()) : 0;
}

RECT RibbonComboDropList::RowsRect() const {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    return RECT{kBorder, kBorder + m_scrollStrip, std::max<LONG>(kBorder, client.right - kBorder),
                std::max<LONG>(kBorder + m_scrollStrip, client.bottom - kBorder - m_scrollStrip)};
}

int RibbonComboDropList::VisibleRows() const {
    const RECT rows = RowsRect();
    return std::max(1, static_cast<int>(rows.bottom - rows.top) / m_rowHeight);
}

RECT RibbonComboDropList::ItemRect(int item) const {
    const int shown = item - m_topRow;
    if (item < 0 || item >= ItemCount() || shown < 0 || shown >= VisibleRows()) return RECT{0, 0, 0, 0};
    const RECT rows = RowsRect();
    const int top = rows.top + shown * m_rowHeight;
    return RECT{rows.left, top, rows.right, top + m_rowHeight};
}

int RibbonComboDropList::ItemAt(CPoint point) const {
    const RECT rows = RowsRect();
    if (!ContainsDrop(rows, point)) return -1;
    const int item = m_topRow + (point.y - rows.top) / m_rowHeight;
    return item < ItemCount() && item - m_topRow < VisibleRows() ? item : -1;
}

void RibbonComboDropList::ScrollBy(int rows) {
    const int last = std::max(0, ItemCount() - VisibleRows());
    const int top = std::clamp(m_topRow + rows, 0, last);
    if (top == m_topRow) return;
    m_topRow = top;
    m_hotItem = -1;
    Invalidate(FALSE);
}

void RibbonComboDropList::OnPaint() {
    PAINTSTRUCT ps{};
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (!dc) return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    RibbonFlatLook::Fill(dc, client, RGB(255, 255, 255));
    RibbonFlatLook::Frame(dc, client, RibbonFlatLook::kBorder);
    if (m_scrollStrip > 0) {
        const RECT rows = RowsRect();
        const RECT up{rows.left, kBorder, rows.right, rows.top};
        const RECT down{rows.left, rows.bottom, rows.right, client.bottom - kBorder};
        RibbonFlatLook::Fill(dc, up, RibbonFlatLook::kBarFace);
        RibbonFlatLook::Fill(dc, down, RibbonFlatLook::kBarFace);
        const bool more = m_topRow + VisibleRows() < ItemCount();
        ScrollArrow(dc, up, true, m_topRow > 0 ? RibbonFlatLook::kText : RibbonFlatLook::kDisabledText);
        ScrollArrow(dc, down, false, more ? RibbonFlatLook::kText : RibbonFlatLook::kDisabledText);
    }
    HGDIOBJ oldFont = ::SelectObject(dc, ListFont());
    for (int item = m_topRow; item < ItemCount(); ++item) {
        const RECT row = ItemRect(item);
        if (row.bottom <= row.top) break;
        if (item == m_hotItem)
            RibbonFlatLook::Fill(dc, row, RibbonFlatLook::kHighlight);
        else if (item == m_pCombo->m_iSelIndex)
            RibbonFlatLook::Fill(dc, row, RibbonFlatLook::kBarFace);
        RECT text = row;
        text.left += kDropPadX;
        text.right -= kDropPadX;
        RibbonFlatLook::Text(dc, m_pCombo->m_items[static_cast<size_t>(item)], text, RibbonFlatLook::kText,
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    ::SelectObject(dc, oldFont);
    ::EndPaint(m_hWnd, &ps);
}

void RibbonComboDropList::OnMouseMove(UINT, CPoint point) {
    const int hot = ItemAt(point);
    if (hot == m_hotItem) return;
    m_hotItem = hot;
    Invalidate(FALSE);
}

void RibbonComboDropList::OnLButtonDown(UINT, CPoint point) {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // A press outside closes the list and goes no further: a press on the box that opened
    // the list must not open it again.
    if (!ContainsDrop(client, point)) {
        Close();
        return;
    }
    if (m_scrollStrip > 0) {
        const RECT rows = RowsRect();
        const int page = std::max(1, VisibleRows() - 1);
        if (point.y < rows.top) ScrollBy(-page);
        if (point.y >= rows.bottom) ScrollBy(page);
    }
}

void RibbonComboDropList::OnLButtonUp(UINT, CPoint point) {
    // The release of the press that opened the list lands here too; only a row chooses.
    if (const int item = ItemAt(point); item >= 0) Choose(item);
}

int RibbonComboDropList::OnMouseActivate(CWnd*, UINT, UINT) {
    return MA_NOACTIVATE; // the frame keeps the focus while the list is open
}

LRESULT RibbonComboDropList::OnCancelMode(WPARAM, LPARAM) {
    Close();
    return 0;
}

LRESULT RibbonComboDropList::OnCaptureChanged(WPARAM, LPARAM) {
    // Another window took the mouse: the list could no longer see a press outside it.
    Close();
    return 0;
}

void RibbonComboDropList::Choose(int item) {
    // The window and this object end before the choice runs, so that whatever the choice
    // does (even deleting the combo box) finds no list.
    CMFCRibbonComboBox* combo = m_pCombo;
    Close();
    if (combo) combo->OnSelectItem(item);
}
