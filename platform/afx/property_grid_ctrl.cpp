/*
 * Shows a tree of named values in two columns and lets the user edit one at a time in an edit or
 * combo box laid over the value. The grid owns the top-level rows; ShownRows flattens the tree,
 * AdjustLayout gives the visible rows their rectangles, and painting and hit testing work from
 * those rectangles. So a change to the rows, the expansion or the scroll position has to be
 * followed by AdjustLayout. Editing runs from EditItem through the row's OnEdit to EndEditItem,
 * which takes or drops the text and destroys the control. The parent hears of changes by a sent
 * message and may remove rows meanwhile, so row pointers held across the end of an edit need
 * checking with Holds.
 */
#include "platform/afx/property_grid_ctrl.h"

#include <algorithm>
#include <utility>

#include "platform/controls/commctrl.h"
#include "platform/user/subclass.h"
#include "platform/windows.h"

// Registered by name, so a parent that registers the same string gets the same number. The value
// is known only at run time, so it cannot be a case label.
const UINT AFX_WM_PROPERTY_CHANGED = ::RegisterWindowMessageW(L"AFX_WM_PROPERTY_CHANGED");

namespace {
// The grid's own notice that an in-place edit is to end: wParam TRUE takes the text,
// lParam the edit's serial number.
const UINT kEndInPlace = ::RegisterWindowMessageW(L"Quarnel.PropertyGrid.EndInPlace");
constexpr int kInPlaceId = 1;
constexpr int kDescrGap = 4;
// One procedure serves three kinds of window; these ids tell it which one a message came to.
constexpr UINT_PTR kSubclassEdit = 1;      // the in-place edit
constexpr UINT_PTR kSubclassCombo = 2;     // the in-place combo box
constexpr UINT_PTR kSubclassComboEdit = 3; // the edit field of a drop-down combo box

const COLORREF kLine = RGB(224, 224, 224);
const COLORREF kGroupFace = RGB(240, 240, 240);

void FillGrid(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void HLine(HDC dc, int x0, int x1, int y, COLORREF colour) {
    const RECT r{x0, y, x1, y + 1};
    FillGrid(dc, r, colour);
}

void VLine(HDC dc, int x, int y0, int y1, COLORREF colour) {
    const RECT r{x, y0, x + 1, y1};
    FillGrid(dc, r, colour);
}

// Right and bottom edges are outside, so neighbouring rows share no pixel, and the empty rectangle
// of a row not shown contains no point.
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Climbs from p to its ancestors. A row is within itself, and a null p is within nothing.
bool Within(const CMFCPropertyGridProperty* root, const CMFCPropertyGridProperty* p) {
    for (; p; p = p->GetParent())
        if (p == root) return true;
    return false;
}

// Enter and Escape in the in-place control end the edit (through a posted notice, as the
// control must not be destroyed under its own key handling); an open list keeps them.
LRESULT CALLBACK InPlaceKeys(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR ref) {
    // Points at the grid's m_nEditSerial and is read when the key arrives, so the posted notice
    // carries the number of the edit then in progress.
    const auto* serial = reinterpret_cast<const UINT*>(ref);
    switch (msg) {
    case WM_GETDLGCODE:
        // Without this a dialog would take Enter and Escape for its default and cancel buttons
        // before the control saw them.
        return DefSubclassProc(hwnd, msg, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            // The key may come to the combo box itself, to the edit field inside it, whose parent
            // is the combo box, or to a plain edit, which has none.
            HWND combo = id == kSubclassCombo ? hwnd : id == kSubclassComboEdit ? ::GetParent(hwnd) : nullptr;
            if (combo && ::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) break; // the list takes the key
            HWND grid = ::GetParent(combo ? combo : hwnd);
            ::PostMessageW(grid, kEndInPlace, wParam == VK_RETURN, static_cast<LPARAM>(*serial));
            return 0;
        }
        break;
    case WM_CHAR:
        // The characters that follow the two keys are swallowed too, as a single-line edit would
        // beep at them.
        if (wParam == L'\r' || wParam == 0x1B) return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, InPlaceKeys, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}
} // namespace

IMPLEMENT_DYNAMIC(CMFCPropertyGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CMFCPropertyGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SETFONT, &CMFCPropertyGridCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CMFCPropertyGridCtrl::OnGetFont)
    ON_MESSAGE(WM_GETDLGCODE, &CMFCPropertyGridCtrl::OnGetDlgCode)
    ON_MESSAGE(WM_VSCROLL, &CMFCPropertyGridCtrl::OnVScroll)
    ON_REGISTERED_MESSAGE(kEndInPlace, &CMFCPropertyGridCtrl::OnEndInPlace)
END_MESSAGE_MAP()

CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl() {
    // The window (and the in-place control, which points into this object) goes first.
    if (m_hWnd) DestroyWindow();
    // The bold font was made by UpdateFonts and is the grid's own. m_hFont came from outside with
    // WM_SETFONT and is left alone.
    if (m_hBoldFont) DeleteObject(m_hBoldFont);
}

BOOL CMFCPropertyGridCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!pParentWnd || !pParentWnd->GetSafeHwnd() || m_hWnd) return FALSE;
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
    if (!CWnd::CreateEx(0, cls, L"", dwStyle | WS_CHILD | WS_CLIPCHILDREN, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID))))
        return FALSE;
    // Measures the row height that the layout then uses, so it has to come first.
    UpdateFonts();
    AdjustLayout();
    return TRUE;
}

// ---- rows ----

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* pProp, BOOL bRedraw, BOOL bAdjustLayout) {
    // The grid takes ownership of an accepted row. One that has a parent belongs to that parent,
    // and one listed twice would be deleted twice, so both give -1 and stay as they were.
    if (!pProp || pProp->m_pParent) return -1;
    for (const auto& p : m_lstProps)
        if (p.get() == pProp) return -1;
    pProp->SetOwnerList(this);
    m_lstProps.emplace_back(pProp);
    // AdjustLayout ends with a repaint, so bRedraw matters only when no layout is asked for.
    if (bAdjustLayout && m_hWnd) AdjustLayout();
    else if (bRedraw && m_hWnd) Invalidate();
    return GetPropertyCount() - 1;
}

bool CMFCPropertyGridCtrl::Holds(const CMFCPropertyGridProperty* pProp) const {
    // Compared by address only: the row may be gone.
    struct Walk {
        static bool Find(const CMFCPropertyGridProperty& p, const CMFCPropertyGridProperty* wanted) {
            if (&p == wanted) return true;
            for (int i = 0; i < p.GetSubItemsCount(); ++i)
                if (Find(*p.GetSubItem(i), wanted)) return true;
            return false;
        }
    };
    if (!pProp) return false;
    for (const auto& p : m_lstProps)
        if (Walk::Find(*p, pProp)) return true;
    return false;
}

// Drops the grid's pointers into the row's whole subtree: the edit (its text discarded), the
// selection and a waiting notice. It has to run before the row is deleted, because Within follows
// the parent links of live rows.
void CMFCPropertyGridCtrl::ForgetRow(CMFCPropertyGridProperty* pProp) {
    if (m_pEdit && Within(pProp, m_pEdit)) EndEditItem(FALSE);
    if (m_pSel && Within(pProp, m_pSel)) m_pSel = nullptr;
    if (m_pNotice && Within(pProp, m_pNotice)) m_pNotice = nullptr;
}

BOOL CMFCPropertyGridCtrl::DeleteProperty(CMFCPropertyGridProperty*& pProp, BOOL bRedraw, BOOL bAdjustLayout) {
    if (!pProp) return FALSE;
    // A sub-item is owned by its parent row, which removes it. A top-level row is found in the
    // grid's own list below, and the caller's pointer is then set to null.
    if (CMFCPropertyGridProperty* parent = pProp->m_pParent) {
        if (pProp->m_pWndList != this) return FALSE;
        return parent->RemoveSubItem(pProp, TRUE);
    }
    for (auto it = m_lstProps.begin(); it != m_lstProps.end(); ++it) {
        if (it->get() != pProp) continue;
        ForgetRow(pProp);
        m_lstProps.erase(it);
        pProp = nullptr;
        if (bAdjustLayout && m_hWnd) AdjustLayout();
        else if (bRedraw && m_hWnd) Invalidate();
        return TRUE;
    }
    return FALSE;
}

void CMFCPropertyGridCtrl::RemoveAll() {
    // The edit ends while its row still exists; only after the pointers are dropped may the rows
    // go.
    EndEditItem(FALSE);
    m_pSel = nullptr;
    m_pNotice = nullptr;
    m_lstProps.clear();
    m_nFirstRow = 0;
    if (m_hWnd) AdjustLayout();
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int nIndex) const {
    return nIndex >= 0 && nIndex < GetPropertyCount() ? m_lstProps[static_cast<size_t>(nIndex)].get() : nullptr;
}

// Searches depth first: a row is tested before its sub-items and those before the next row. The
// first match wins when several rows carry the same data.
CMFCPropertyGridProperty* CMFCPropertyGridCtrl::FindItemByData(DWORD_PTR dwData, BOOL bSearchSubItems) const {
    for (const auto& p : m_lstProps) {
        if (p->m_dwData == dwData) return p.get();
        if (bSearchSubItems)
            if (CMFCPropertyGridProperty* found = p->FindSubItemByData(dwData)) return found;
    }
    return nullptr;
}

void CMFCPropertyGridCtrl::ExpandAll(BOOL bExpand) {
    struct Walk {
        static void Set(CMFCPropertyGridProperty& p, BOOL expand) {
            // Rows without sub-items keep their flag.
            if (p.GetSubItemsCount() > 0) p.m_bExpanded = expand;
            for (int i = 0; i < p.GetSubItemsCount(); ++i) Set(*p.GetSubItem(i), expand);
        }
    };
    for (auto& p : m_lstProps) Walk::Set(*p, bExpand);
    if (m_hWnd) AdjustLayout();
}

// Lists the rows in display order. A hidden row takes its whole subtree with it; a collapsed one
// is listed without its sub-items. With A open over a1 and a2, and B closed over b1, the result is
// A, a1, a2, B.
std::vector<CMFCPropertyGridProperty*> CMFCPropertyGridCtrl::ShownRows() const {
    std::vector<CMFCPropertyGridProperty*> rows;
    struct Walk {
        static void Add(std::vector<CMFCPropertyGridProperty*>& out, CMFCPropertyGridProperty& p) {
            if (!p.IsVisible()) return;
            out.push_back(&p);
            if (!p.IsExpanded()) return;
            for (int i = 0; i < p.GetSubItemsCount(); ++i) Add(out, *p.GetSubItem(i));
        }
    };
    for (const auto& p : m_lstProps) Walk::Add(rows, *p);
    return rows;
}

// ---- layout ----

HFONT CMFCPropertyGridCtrl::GetFont() const {
    return m_hFont ? m_hFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Derives the bold font for group names from the current font and the row height from its metrics:
// text 16 high gives rows of 22. Without a window the old height stays, and Create calls this
// again.
void CMFCPropertyGridCtrl::UpdateFonts() {
    if (m_hBoldFont) DeleteObject(m_hBoldFont);
    m_hBoldFont = nullptr;
    LOGFONTW lf{};
    if (GetObjectW(GetFont(), sizeof(lf), &lf)) {
        lf.lfWeight = FW_BOLD;
        m_hBoldFont = CreateFontIndirectW(&lf);
    }
    if (!m_hWnd) return;
    HDC dc = ::GetDC(m_hWnd);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, GetFont());
    TEXTMETRICW tm{};
    if (GetTextMetricsW(dc, &tm)) m_nRowHeight = static_cast<int>(tm.tmHeight) + 6;
    SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
}

void CMFCPropertyGridCtrl::SetBoolLabels(LPCWSTR lpszTrue, LPCWSTR lpszFalse) {
    m_strTrue = lpszTrue ? lpszTrue : L"True";
    m_strFalse = lpszFalse ? lpszFalse : L"False";
    for (auto& prop : m_lstProps)
        prop->UpdateBoolOptions();
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

// Takes the header off the top and the description off the bottom; the list gets the rest. For a
// client 300 high, rows of 22 and three description rows, the header is 0 to 22, the description
// takes 3 * 22 + 4 = 70 from 230 on, and the list is 22 to 230.
void CMFCPropertyGridCtrl::AdjustLayout() {
    if (!m_hWnd) return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int width = client.right - client.left;
    int top = client.top, bottom = client.bottom;
    m_rectHeader = RECT{0, 0, 0, 0};
    m_rectDescr = RECT{0, 0, 0, 0};
    if (m_bHeaderCtrl) {
        m_rectHeader = RECT{client.left, top, client.right, std::min<LONG>(bottom, top + m_nRowHeight)};
        top = m_rectHeader.bottom;
    }
    if (m_bDescriptionArea) {
        const int height = m_nDescrRows * m_nRowHeight + kDescrGap;
        m_rectDescr = RECT{client.left, std::max(top, bottom - height), client.right, bottom};
        bottom = m_rectDescr.top;
    }
    m_rectList = RECT{client.left, top, client.right, bottom};
    m_nLeftColumnWidth = width / 2;

    const std::vector<CMFCPropertyGridProperty*> rows = ShownRows();
    // Counts whole rows, and at least one even in a tiny window: 208 / 22 = 9.
    const int visible = std::max(1, (bottom - top) / std::max(1, m_nRowHeight));
    const int maxFirst = std::max(0, static_cast<int>(rows.size()) - visible);
    // Stops scrolling where the last row comes fully into view: 20 rows with 9 visible allow a
    // first row of up to 11. This also repairs the position after rows were removed or collapsed.
    m_nFirstRow = std::clamp(m_nFirstRow, 0, maxFirst);

    // Rows not shown have empty rectangles, so that a hit test and a redraw skip them.
    struct Walk {
        static void Clear(CMFCPropertyGridProperty& p) {
            p.m_Rect = RECT{0, 0, 0, 0};
            p.m_rectButton = RECT{0, 0, 0, 0};
            for (int i = 0; i < p.GetSubItemsCount(); ++i) Clear(*p.GetSubItem(i));
        }
    };
    for (auto& p : m_lstProps) Walk::Clear(*p);
    for (size_t i = static_cast<size_t>(m_nFirstRow); i < rows.size(); ++i) {
        const int y = top + static_cast<int>(i - static_cast<size_t>(m_nFirstRow)) * m_nRowHeight;
        if (y >= bottom) break;
        CMFCPropertyGridProperty& p = *rows[i];
        // The last row may be cut off at the list's end: the tenth starts at 220 and ends at 230
        // instead of 242.
        p.m_Rect = RECT{client.left, y, client.right, std::min(y + m_nRowHeight, bottom)};
        // The button is a square at the right edge, as wide as a full row is high. Rows without
        // one keep the empty rectangle set above, which other code reads as no button.
        if (!p.IsGroup() && p.HasButton())
            p.m_rectButton = RECT{client.right - m_nRowHeight, y, client.right, p.m_Rect.bottom};
    }
    if (GetStyle() & WS_VSCROLL) {
        // Windows stops the thumb at maximum - page + 1, here 19 - 9 + 1 = 11, the same limit as
        // maxFirst.
        SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, static_cast<int>(rows.size()) - 1,
                      static_cast<UINT>(visible), m_nFirstRow, 0};
        ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
    }
    if (m_hWndInPlace && m_pEdit) {
        if (m_pEdit->m_Rect.bottom <= m_pEdit->m_Rect.top) {
            // The edited row is no longer shown, so the control has no place and its text is
            // taken. The parent may change the rows during this call; the list gathered above must
            // not be used after it.
            EndEditItem(TRUE);
        } else {
            const RECT& r = m_pEdit->m_Rect;
            // A combo box covers the value up to the right edge, while a plain edit stops short of
            // the row's button.
            const int right = m_pEdit->GetOptionCount() > 0 || m_pEdit->m_rectButton.right <= m_pEdit->m_rectButton.left
                                  ? r.right
                                  : m_pEdit->m_rectButton.left;
            ::MoveWindow(m_hWndInPlace, m_nLeftColumnWidth + 1, r.top, right - m_nLeftColumnWidth - 1,
                         r.bottom - r.top - 1, TRUE);
        }
    }
    Invalidate();
}

void CMFCPropertyGridCtrl::SetScrollPos(int nRow) {
    if (nRow == m_nFirstRow) return;
    // The edit ends before the rows move, so its control does not stay over another row.
    EndEditItem(TRUE);
    m_nFirstRow = nRow;
    // Callers only keep nRow from going below zero; the upper limit is applied here, by the clamp
    // in the layout.
    AdjustLayout();
}

void CMFCPropertyGridCtrl::OnSize(UINT, int, int) {
    AdjustLayout();
}

LRESULT CMFCPropertyGridCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
    m_hFont = reinterpret_cast<HFONT>(wParam);
    // The new font changes the row height, so fonts come before the layout.
    UpdateFonts();
    if (m_hWndInPlace) ::SendMessageW(m_hWndInPlace, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()), FALSE);
    AdjustLayout();
    if (LOWORD(lParam)) ::UpdateWindow(m_hWnd);
    return 0;
}

LRESULT CMFCPropertyGridCtrl::OnGetFont(WPARAM, LPARAM) {
    // Null while the default font is in use, which is how WM_GETFONT reports that no font was set.
    return reinterpret_cast<LRESULT>(m_hFont);
}

LRESULT CMFCPropertyGridCtrl::OnGetDlgCode(WPARAM, LPARAM) {
    // Asks a dialog to leave the arrow keys to the grid, which moves the selection with them,
    // instead of moving the focus.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

// ---- look ----

void CMFCPropertyGridCtrl::EnableHeaderCtrl(BOOL bEnable, LPCWSTR lpszLeftColumn, LPCWSTR lpszRightColumn) {
    m_bHeaderCtrl = bEnable;
    m_strLeftColumn = lpszLeftColumn ? lpszLeftColumn : L"";
    m_strRightColumn = lpszRightColumn ? lpszRightColumn : L"";
    AdjustLayout();
}

void CMFCPropertyGridCtrl::EnableDescriptionArea(BOOL bEnable) {
    m_bDescriptionArea = bEnable;
    AdjustLayout();
}

void CMFCPropertyGridCtrl::SetDescriptionRows(int nDescRows) {
    // At least one row, so the description box keeps a usable height.
    m_nDescrRows = std::max(1, nDescRows);
    AdjustLayout();
}

void CMFCPropertyGridCtrl::SetVSDotNetLook(BOOL bSet) {
    m_bVSDotNetLook = bSet;
    if (m_hWnd) Invalidate();
}

void CMFCPropertyGridCtrl::MarkModifiedProperties(BOOL bMark, BOOL bRedraw) {
    m_bMarkModifiedProperties = bMark;
    if (bRedraw && m_hWnd) Invalidate();
}

// ---- painting ----

void CMFCPropertyGridCtrl::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (!dc) return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    FillGrid(dc, client, GetSysColor(COLOR_WINDOW));
    HGDIOBJ oldFont = SelectObject(dc, GetFont());
    SetBkMode(dc, TRANSPARENT);
    if (m_bVSDotNetLook) {
        // The gutter where the expand boxes of the top-level rows sit.
        const RECT gutter{m_rectList.left, m_rectList.top, m_rectList.left + m_nRowHeight, m_rectList.bottom};
        FillGrid(dc, gutter, kGroupFace);
    }
    // Rows scrolled out of the list have empty rectangles and are passed over.
    for (CMFCPropertyGridProperty* row : ShownRows())
        if (row->m_Rect.bottom > row->m_Rect.top) DrawRow(dc, *row);
    if (m_bHeaderCtrl) DrawHeader(dc);
    if (m_bDescriptionArea) DrawDescription(dc);
    SelectObject(dc, oldFont);
    ::EndPaint(m_hWnd, &ps);
}

void CMFCPropertyGridCtrl::DrawHeader(HDC dc) {
    FillGrid(dc, m_rectHeader, GetSysColor(COLOR_BTNFACE));
    HLine(dc, m_rectHeader.left, m_rectHeader.right, m_rectHeader.bottom - 1, GetSysColor(COLOR_BTNSHADOW));
    VLine(dc, m_nLeftColumnWidth, m_rectHeader.top + 2, m_rectHeader.bottom - 2, GetSysColor(COLOR_BTNSHADOW));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT left{m_rectHeader.left + 4, m_rectHeader.top, m_nLeftColumnWidth, m_rectHeader.bottom};
    RECT right{m_nLeftColumnWidth + 4, m_rectHeader.top, m_rectHeader.right, m_rectHeader.bottom};
    DrawTextW(dc, m_strLeftColumn.c_str(), -1, &left, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    DrawTextW(dc, m_strRightColumn.c_str(), -1, &right, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CMFCPropertyGridCtrl::DrawRow(HDC dc, CMFCPropertyGridProperty& prop) {
    const RECT& r = prop.m_Rect;
    // Names start one row height further right per level, which leaves a square for the expand
    // box: with rows of 22, level 0 starts at 22 and level 1 at 44.
    const int indent = (prop.Level() + 1) * m_nRowHeight;
    CDC cdc(dc);
    if (prop.GetSubItemsCount() > 0 || prop.IsGroup()) {
        // The expand box: a small square with a minus (expanded) or a plus.
        const int box = 9;
        // Centres the box in its level's square: at level 1 with rows of 22 that is 22 + (22 - 9)
        // / 2 = 28 from the left.
        const int bx = r.left + prop.Level() * m_nRowHeight + (m_nRowHeight - box) / 2;
        const int by = r.top + (r.bottom - r.top - box) / 2;
        if (prop.IsGroup()) {
            // Painted before the box, which it would otherwise cover. In the other look it leaves
            // out the gutter that OnPaint has already filled.
            const RECT face{r.left + (m_bVSDotNetLook ? m_nRowHeight : 0), r.top, r.right, r.bottom};
            FillGrid(dc, face, kGroupFace);
        }
        if (prop.GetSubItemsCount() > 0) {
            const RECT frame{bx, by, bx + box, by + box};
            FillGrid(dc, frame, GetSysColor(COLOR_WINDOW));
            HBRUSH edge = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
            FrameRect(dc, &frame, edge);
            DeleteObject(edge);
            HLine(dc, bx + 2, bx + box - 2, by + box / 2, GetSysColor(COLOR_WINDOWTEXT));
            // The horizontal stroke is drawn in both states; the vertical one turns the minus into
            // a plus.
            if (!prop.IsExpanded()) VLine(dc, bx + box / 2, by + 2, by + box - 2, GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    if (prop.IsGroup()) {
        // The bold font may have failed to be created; the name is then drawn in the normal font
        // and there is nothing to restore.
        HGDIOBJ old = m_hBoldFont ? SelectObject(dc, m_hBoldFont) : nullptr;
        RECT name{r.left + indent, r.top, r.right, r.bottom};
        if (prop.IsSelected()) {
            const RECT mark{name.left, r.top, r.right, r.bottom};
            FillGrid(dc, mark, GetSysColor(COLOR_BTNFACE));
        }
        SetTextColor(dc, GetSysColor(prop.IsEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        name.left += 3;
        DrawTextW(dc, prop.m_strName.c_str(), -1, &name, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (old) SelectObject(dc, old);
        HLine(dc, r.left, r.right, r.bottom - 1, kLine);
        return;
    }
    const RECT name{r.left + indent, r.top, m_nLeftColumnWidth, r.bottom - 1};
    prop.OnDrawName(&cdc, name);
    const bool button = prop.m_rectButton.right > prop.m_rectButton.left;
    const RECT value{m_nLeftColumnWidth + 1, r.top, button ? prop.m_rectButton.left : r.right, r.bottom - 1};
    // While the row is being edited the control covers this area and shows the text itself.
    if (&prop != m_pEdit || !m_hWndInPlace) prop.OnDrawValue(&cdc, value);
    if (button) prop.OnDrawButton(&cdc, prop.m_rectButton);
    HLine(dc, r.left + indent, r.right, r.bottom - 1, kLine);
    VLine(dc, m_nLeftColumnWidth, r.top, r.bottom, kLine);
}

void CMFCPropertyGridCtrl::DrawDescription(HDC dc) {
    FillGrid(dc, m_rectDescr, GetSysColor(COLOR_BTNFACE));
    const RECT inner{m_rectDescr.left + 1, m_rectDescr.top + kDescrGap, m_rectDescr.right - 1, m_rectDescr.bottom - 1};
    FillGrid(dc, inner, GetSysColor(COLOR_WINDOW));
    HBRUSH edge = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    FrameRect(dc, &inner, edge);
    DeleteObject(edge);
    if (!m_pSel) return;
    CDC cdc(dc);
    const RECT text{inner.left + 4, inner.top + 2, inner.right - 4, inner.bottom - 2};
    m_pSel->OnDrawDescription(&cdc, text);
}

// ---- selection and editing ----

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::HitTest(CPoint pt, ClickArea* pnArea) const {
    // The description answers with its area but no row. A point on the header or below the last
    // row gives null and leaves *pnArea untouched, so callers set it beforehand.
    if (m_bDescriptionArea && Inside(m_rectDescr, pt)) {
        if (pnArea) *pnArea = ClickDescription;
        return nullptr;
    }
    for (CMFCPropertyGridProperty* row : ShownRows()) {
        if (!Inside(row->m_Rect, pt)) continue;
        if (pnArea) {
            // The whole strip left of the name counts as the expand box, not just the small
            // square. At level 1 with rows of 22 that is 44 pixels.
            const int boxRight = row->m_Rect.left + (row->Level() + 1) * m_nRowHeight;
            if (row->GetSubItemsCount() > 0 && pt.x < boxRight)
                *pnArea = ClickExpandBox;
            else if (pt.x > m_nLeftColumnWidth && !row->IsGroup())
                *pnArea = ClickValue;
            else
                *pnArea = ClickName;
        }
        return row;
    }
    return nullptr;
}

void CMFCPropertyGridCtrl::SetCurSel(CMFCPropertyGridProperty* pProp, BOOL bRedraw) {
    if (pProp == m_pSel) return;
    if (m_pEdit && m_pEdit != pProp) EndEditItem(TRUE);
    // The parent may have removed rows while it heard of the ended edit.
    if (pProp && !Holds(pProp)) return;
    // Read after the edit has ended: if the parent removed the selected row, ForgetRow has cleared
    // m_pSel and old is null rather than dangling.
    CMFCPropertyGridProperty* old = m_pSel;
    m_pSel = pProp;
    if (!m_hWnd) return;
    if (pProp) {
        // Scroll the row into view.
        const std::vector<CMFCPropertyGridProperty*> rows = ShownRows();
        const auto at = std::find(rows.begin(), rows.end(), pProp);
        // A row inside a collapsed or hidden one can be selected but not scrolled to.
        if (at != rows.end()) {
            const int index = static_cast<int>(at - rows.begin());
            const int visible = std::max(1, (m_rectList.bottom - m_rectList.top) / std::max(1, m_nRowHeight));
            // A row above the list becomes the first, one below it the last: index 15 with 9
            // visible rows scrolls to 15 - 9 + 1 = 7, showing rows 7 to 15.
            if (index < m_nFirstRow) SetScrollPos(index);
            else if (index >= m_nFirstRow + visible) SetScrollPos(index - visible + 1);
        }
    }
    if (!bRedraw) return;
    if (old) old->Redraw();
    if (pProp) pProp->Redraw();
    if (m_bDescriptionArea) ::InvalidateRect(m_hWnd, &m_rectDescr, TRUE);
}

// Creates the control over the value and returns it without storing it; EditItem later takes the
// handle from the row. A row without a rectangle has no place for a control and gives null.
HWND CMFCPropertyGridCtrl::CreateInPlace(CMFCPropertyGridProperty* pProp) {
    if (!m_hWnd || !pProp || pProp->m_Rect.bottom <= pProp->m_Rect.top) return nullptr;
    const RECT& r = pProp->m_Rect;
    const bool options = pProp->GetOptionCount() > 0;
    const int left = m_nLeftColumnWidth + 1;
    const int right = options || pProp->m_rectButton.right <= pProp->m_rectButton.left ? r.right
                                                                                          : pProp->m_rectButton.left;
    const std::wstring text = pProp->FormatProperty();
    HWND control = nullptr;
    if (options) {
        const DWORD style = WS_CHILD | WS_VISIBLE | CBS_AUTOHSCROLL |
                            (pProp->IsAllowEdit() ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
        // For a combo box the height includes the dropped list, hence ten rows' worth.
        control = ::CreateWindowExW(0, L"ComboBox", L"", style, left, r.top, right - left, m_nRowHeight * 10, m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kInPlaceId)), nullptr, nullptr);
        if (!control) return nullptr;
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()), FALSE);
        for (int i = 0; i < pProp->GetOptionCount(); ++i)
            ::SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pProp->GetOption(i)));
        const LRESULT found = ::SendMessageW(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(text.c_str()));
        // Text that matches no option can be shown only by the kind with an edit field; in a plain
        // list nothing is selected then.
        if (found >= 0)
            ::SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
        else if (pProp->IsAllowEdit())
            ::SetWindowTextW(control, text.c_str()); // a value of no option, shown as it is
        SetWindowSubclass(control, InPlaceKeys, kSubclassCombo, reinterpret_cast<DWORD_PTR>(&m_nEditSerial));
        // In a drop-down combo box the keys go to the edit field inside it, so that needs the key
        // handling too. The list-only kind has no such child.
        if (HWND field = ::GetWindow(control, GW_CHILD))
            SetWindowSubclass(field, InPlaceKeys, kSubclassComboEdit, reinterpret_cast<DWORD_PTR>(&m_nEditSerial));
    } else {
        control = ::CreateWindowExW(0, L"Edit", text.c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, left + 2, r.top + 1,
                                    right - left - 2, r.bottom - r.top - 2, m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kInPlaceId)), nullptr, nullptr);
        if (!control) return nullptr;
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()), FALSE);
        SetWindowSubclass(control, InPlaceKeys, kSubclassEdit, reinterpret_cast<DWORD_PTR>(&m_nEditSerial));
        ::SendMessageW(control, EM_SETSEL, 0, -1);
    }
    return control;
}

// Returns TRUE when the row is being edited in place. A call from within EndEditItem is refused,
// as the old edit is still being taken apart.
BOOL CMFCPropertyGridCtrl::EditItem(CMFCPropertyGridProperty* pProp, LPPOINT lptClick) {
    if (!pProp || pProp->m_pWndList != this || m_ending) return FALSE;
    if (m_pEdit == pProp && m_hWndInPlace) return TRUE;
    // If the row edited before refuses its text, that edit is over all the same but no new one
    // starts.
    if (!EndEditItem(TRUE)) return FALSE;
    if (!Holds(pProp)) return FALSE; // removed while the parent heard of the ended edit
    // Also scrolls the row into view, which gives it the rectangle that CreateInPlace needs.
    if (m_pSel != pProp) SetCurSel(pProp);
    // Raised before the control is made, so that end notices still queued from an earlier edit no
    // longer match.
    ++m_nEditSerial;
    // FALSE means the row opened no control here; a colour row, for one, opens its chooser
    // instead.
    if (!pProp->OnEdit(lptClick)) return FALSE;
    m_pEdit = pProp;
    m_hWndInPlace = pProp->m_hWndInPlace;
    ::SetFocus(m_hWndInPlace);
    pProp->Redraw();
    return TRUE;
}

void CMFCPropertyGridCtrl::DestroyInPlace() {
    HWND control = m_hWndInPlace;
    // Cleared before the focus moves and the window goes: the control's focus notice then no
    // longer matches in OnCommand and posts nothing.
    m_hWndInPlace = nullptr;
    if (!control) return;
    const HWND focus = ::GetFocus();
    // The focus returns to the grid so that the keyboard keeps working. It may sit in the combo
    // box's inner field, hence IsChild.
    if (focus && (focus == control || ::IsChild(control, focus))) ::SetFocus(m_hWnd);
    ::DestroyWindow(control);
}

// Ends the edit whatever the outcome; FALSE reports only that the row refused the text. With no
// edit open there is nothing to refuse and the answer is TRUE.
BOOL CMFCPropertyGridCtrl::EndEditItem(BOOL bUpdateData) {
    if (!m_pEdit || m_ending) return TRUE;
    // Blocks a second call from inside this one and makes PropertyChanged hold its notice back.
    m_ending = true;
    CMFCPropertyGridProperty* prop = m_pEdit;
    // A changed value is announced only after the edit is over, so that the parent may
    // change or remove the rows while it handles the notice.
    BOOL accepted = TRUE;
    // Called while the control still exists, so the row can read the text from it.
    if (bUpdateData) accepted = prop->OnUpdateValue();
    DestroyInPlace();
    m_pEdit = nullptr;
    prop->OnEndEdit();
    m_ending = false;
    // The pointer is cleared before the call, because the parent may start and end another edit
    // inside it. The row may be gone afterwards, so prop is not used again.
    if (CMFCPropertyGridProperty* changed = std::exchange(m_pNotice, nullptr)) OnPropertyChanged(changed);
    return accepted;
}

// During the end of an edit the row is only remembered, and a later one replaces an earlier; at
// other times the parent is told at once.
void CMFCPropertyGridCtrl::PropertyChanged(CMFCPropertyGridProperty* pProp) {
    if (m_ending)
        m_pNotice = pProp;
    else
        OnPropertyChanged(pProp);
}

void CMFCPropertyGridCtrl::OnPropertyChanged(CMFCPropertyGridProperty* pProp) const {
    if (!m_hWnd || !pProp) return;
    HWND owner = ::GetParent(m_hWnd);
    if (owner)
        ::SendMessageW(owner, AFX_WM_PROPERTY_CHANGED, static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd)),
                       reinterpret_cast<LPARAM>(pProp));
}

LRESULT CMFCPropertyGridCtrl::OnEndInPlace(WPARAM wParam, LPARAM lParam) {
    // One edit can post several notices. If Enter and the loss of focus both post number 7, the
    // first ends edit 7; should edit 8 be open when the second arrives, the numbers differ and it
    // is ignored.
    if (m_pEdit && static_cast<UINT>(lParam) == m_nEditSerial) EndEditItem(static_cast<BOOL>(wParam));
    return 0;
}

BOOL CMFCPropertyGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_hWndInPlace && reinterpret_cast<HWND>(lParam) == m_hWndInPlace) {
        // Edit and combo box codes have different values, so one switch serves both. The end is
        // posted because the control is still in the middle of sending this notice.
        switch (HIWORD(wParam)) {
        case EN_KILLFOCUS:
        case CBN_KILLFOCUS:
        case CBN_SELENDOK:
            ::PostMessageW(m_hWnd, kEndInPlace, TRUE, static_cast<LPARAM>(m_nEditSerial));
            break;
        default:
            break;
        }
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// ---- mouse and keys ----

void CMFCPropertyGridCtrl::OnLButtonDown(UINT, CPoint point) {
    if (::GetFocus() != m_hWnd) ::SetFocus(m_hWnd);
    // Ended before the hit test, since the parent may change the rows when it hears of the edit.
    // The notice that the focus change posted then finds no edit to end.
    EndEditItem(TRUE);
    ClickArea area = ClickName;
    CMFCPropertyGridProperty* prop = HitTest(point, &area);
    if (!prop) return;
    SetCurSel(prop);
    if (area == ClickExpandBox) {
        prop->Expand(!prop->IsExpanded());
        return;
    }
    if (area != ClickValue || !prop->IsEnabled()) return;
    // The button acts by itself and opens no in-place edit; elsewhere in the value column a click
    // starts one.
    if (prop->m_rectButton.right > prop->m_rectButton.left && Inside(prop->m_rectButton, point)) {
        prop->OnClickButton(point);
        return;
    }
    POINT click = point;
    EditItem(prop, &click);
}

void CMFCPropertyGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    EndEditItem(TRUE); // first: the parent may change the rows when it hears of the edit
    ClickArea area = ClickName;
    CMFCPropertyGridProperty* prop = HitTest(point, &area);
    if (prop && prop->GetSubItemsCount() > 0 && area != ClickValue) {
        SetCurSel(prop);
        prop->Expand(!prop->IsExpanded());
        return;
    }
    // The second press of a fast pair arrives as a double click instead of a button press, so
    // where it does not expand a row it is treated as a normal click.
    OnLButtonDown(nFlags, point);
}

void CMFCPropertyGridCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    const std::vector<CMFCPropertyGridProperty*> rows = ShownRows();
    if (rows.empty()) return;
    const auto at = std::find(rows.begin(), rows.end(), m_pSel);
    // With no selection, or one that is not shown, the index is -1, and both Up and Down then lead
    // to the first row.
    const int index = at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
    switch (nChar) {
    case VK_UP:
        SetCurSel(rows[static_cast<size_t>(std::max(0, index - 1))]);
        break;
    case VK_DOWN:
        SetCurSel(rows[static_cast<size_t>(std::min(static_cast<int>(rows.size()) - 1, index + 1))]);
        break;
    case VK_LEFT:
        if (m_pSel && m_pSel->GetSubItemsCount() > 0) m_pSel->Expand(FALSE);
        break;
    case VK_RIGHT:
        if (m_pSel && m_pSel->GetSubItemsCount() > 0) m_pSel->Expand(TRUE);
        break;
    case VK_RETURN:
    case VK_F2:
        if (m_pSel) {
            // A group has no value to edit, so the key opens or closes it instead.
            if (m_pSel->IsGroup())
                m_pSel->Expand(!m_pSel->IsExpanded());
            else
                EditItem(m_pSel);
        }
        break;
    default:
        break;
    }
}

BOOL CMFCPropertyGridCtrl::OnMouseWheel(UINT, short zDelta, CPoint) {
    // One notch is 120 and moves three rows: from row 10, a delta of 240 goes to 10 - 6 = 4. A
    // delta smaller than a notch gives zero steps and is dropped.
    const int steps = zDelta / WHEEL_DELTA;
    if (steps != 0) SetScrollPos(std::max(0, m_nFirstRow - 3 * steps));
    return TRUE;
}

LRESULT CMFCPropertyGridCtrl::OnVScroll(WPARAM wParam, LPARAM) {
    int row = m_nFirstRow;
    const int visible = std::max(1, (m_rectList.bottom - m_rectList.top) / std::max(1, m_nRowHeight));
    switch (LOWORD(wParam)) {
    case SB_LINEUP: --row; break;
    case SB_LINEDOWN: ++row; break;
    case SB_PAGEUP: row -= visible; break;
    case SB_PAGEDOWN: row += visible; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: row = static_cast<short>(HIWORD(wParam)); break;
    // Other codes, such as the end of scrolling, move nothing.
    default: return 0;
    }
    SetScrollPos(std::max(0, row));
    return 0;
}

// The rows go with the window, not with the object, so a grid created again starts empty. The edit
// is dropped first, while its row exists, and rows with windows of their own can close them while
// the grid's window is still there.
void CMFCPropertyGridCtrl::OnDestroy() {
    EndEditItem(FALSE);
    m_pSel = nullptr;
    m_lstProps.clear();
    Default();
}
