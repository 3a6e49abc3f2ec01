// CStatusBar: panes over the layer's status bar control.
#include "platform/afx/status_bar.h"

#include <algorithm>

#include "platform/afx/win_app.h"
#include "platform/windows.h"

namespace {
// Keeps a list of panes (id, style, width, text) and passes it to the common status bar control as
// right edges and texts. The list is the authority: lookups answer from it, and GetItemRect alone
// asks the control. A new list, a changed style or width and a resize go through UpdateParts,
// which works out all edges again and resends the texts; SetPaneText sends one text and leaves the
// edges alone. Call SetIndicators after Create, because text is measured with the window's font
// and counts as 0 wide without a window.
constexpr int kPaneMargin = 8; // room around a fixed pane's text
}

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

BEGIN_MESSAGE_MAP(CStatusBar, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
    if (!pParentWnd || !pParentWnd->GetSafeHwnd() || m_hWnd) return FALSE;
    // The bar styles stay with the object; the window gets the window styles only. The
    // owner places the bar, so the control neither docks nor sizes itself.
    m_dwBarStyle = dwStyle & 0x0000FFFFu;
    // With the default style, 0x8200 (CBRS_BOTTOM) stays in m_dwBarStyle and WS_CHILD | WS_VISIBLE
    // goes to the window. The low 16 bits of a window style belong to the control class, so a CBRS
    // bit left in would be read as one of the control's own styles.
    const DWORD windowStyle = (dwStyle & 0xFFFF0000u) | WS_CHILD | (dwCtrlStyle & 0x0000FFFFu) |
                              CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    RECT client{};
    ::GetClientRect(pParentWnd->GetSafeHwnd(), &client);
    // Created with no size, because CalcHeight needs the existing window to ask for its font; the
    // move below then puts the bar at the parent's bottom edge.
    if (!CWnd::CreateEx(0, STATUSCLASSNAMEW, L"", windowStyle, 0, 0, 0, 0, pParentWnd->GetSafeHwnd(),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID))))
        return FALSE;
    const int height = CalcHeight();
    ::MoveWindow(m_hWnd, 0, std::max<LONG>(0, client.bottom - height), client.right - client.left, height, FALSE);
    return TRUE;
}

int CStatusBar::CalcHeight() const {
    if (!m_hWnd) return 0;
    HDC dc = ::GetDC(m_hWnd);
    // The same 20 that the last line gives when the font cannot be measured, 12 + 8.
    if (!dc) return 20;
    auto font = reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    // A window that was given no font answers WM_GETFONT with null, so the stock GUI font is
    // measured instead, here and in TextWidth.
    HGDIOBJ old = ::SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW tm{};
    const bool measured = ::GetTextMetricsW(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    return (measured ? static_cast<int>(tm.tmHeight) : 12) + 8;
}

int CStatusBar::TextWidth(const std::wstring& text) const {
    if (!m_hWnd || text.empty()) return 0;
    HDC dc = ::GetDC(m_hWnd);
    if (!dc) return 0;
    auto font = reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ old = ::SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    return static_cast<int>(size.cx);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    // Cleared before the arguments are checked, so a refused call also empties the control.
    m_panes.clear();
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) {
        UpdateParts();
        return FALSE;
    }
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane;
        pane.id = lpIDArray[i];
        if (pane.id == 0) {
            // No text and no width are kept for this pane; UpdateParts gives it its room.
            pane.style = SBPS_STRETCH | SBPS_NOBORDERS;
        } else {
            wchar_t text[256] = L"";
            // An id without a string still gets its pane, empty and kPaneMargin wide, so pane
            // indexes keep matching lpIDArray.
            if (::LoadStringW(AfxGetResourceHandle(), pane.id, text, 256) > 0) pane.text = text;
            pane.cxWidth = TextWidth(pane.text);
        }
        m_panes.push_back(std::move(pane));
    }
    UpdateParts();
    return TRUE;
}

// 0 means either a stretching pane made from indicator 0 or an index out of range.
UINT CStatusBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].id : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<size_t>(i)].id == nIDFind) return i;
    return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCWSTR lpszNewText, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    const std::wstring text = lpszNewText ? lpszNewText : L"";
    // An equal text sends nothing, which spares a repaint when callers set the same text
    // repeatedly.
    if (pane.text == text) return TRUE;
    pane.text = text;
    if (m_hWnd) {
        // The border kind sits above the low byte that holds the index: pane 2 without borders
        // sends 0x0102. SBPS_NOBORDERS wins when both styles are set.
        const UINT kind = (pane.style & SBPS_NOBORDERS) ? SBT_NOBORDERS : (pane.style & SBPS_POPOUT) ? SBT_POPOUT : 0;
        ::SendMessageW(m_hWnd, SB_SETTEXTW, static_cast<WPARAM>(nIndex) | kind,
                       reinterpret_cast<LPARAM>(pane.text.c_str()));
        if (bUpdate) ::UpdateWindow(m_hWnd);
    }
    return TRUE;
}

std::wstring CStatusBar::GetPaneText(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].text : std::wstring();
}

// The pane keeps its text even when the id changes. cxWidth is the width without kPaneMargin,
// which UpdateParts adds.
void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    pane.id = nID;
    pane.style = nStyle;
    pane.cxWidth = std::max(0, cxWidth);
    UpdateParts();
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    nID = 0;
    nStyle = 0;
    cxWidth = 0;
    if (nIndex < 0 || nIndex >= GetCount()) return;
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    nID = pane.id;
    nStyle = pane.style;
    cxWidth = pane.cxWidth;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (!lpRect) return;
    *lpRect = RECT{0, 0, 0, 0};
    if (!m_hWnd || nIndex < 0 || nIndex >= GetCount()) return;
    ::SendMessageW(m_hWnd, SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}

void CStatusBar::UpdateParts() {
    if (!m_hWnd) return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int total = client.right - client.left;
    int fixed = 0, stretching = 0;
    for (const Pane& pane : m_panes) {
        if (pane.style & SBPS_STRETCH)
            ++stretching;
        else
            fixed += pane.cxWidth + kPaneMargin;
    }
    // The stretching panes share what the fixed ones leave, never less than nothing.
    const int spare = std::max(0, total - fixed);
    std::vector<int> edges;
    int x = 0, stretched = 0;
    for (const Pane& pane : m_panes) {
        if (pane.style & SBPS_STRETCH) {
            ++stretched;
            // Each share is the difference of two running totals, so rounding loses no pixel: a
            // spare of 100 over three panes gives 33, 33 and 34. The first loop counted this pane,
            // so the divisor is at least 1.
            x += spare * stretched / stretching - spare * (stretched - 1) / stretching;
        } else {
            x += pane.cxWidth + kPaneMargin;
        }
        edges.push_back(x);
    }
    if (edges.empty()) edges.push_back(-1); // one empty part, the control's least
    ::SendMessageW(m_hWnd, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[static_cast<size_t>(i)];
        const UINT kind = (pane.style & SBPS_NOBORDERS) ? SBT_NOBORDERS : (pane.style & SBPS_POPOUT) ? SBT_POPOUT : 0;
        ::SendMessageW(m_hWnd, SB_SETTEXTW, static_cast<WPARAM>(i) | kind, reinterpret_cast<LPARAM>(pane.text.c_str()));
    }
}

void CStatusBar::OnSize(UINT, int, int) {
    // The control handles the new size first; UpdateParts then reads the client width itself.
    Default();
    UpdateParts();
}
