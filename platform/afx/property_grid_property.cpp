/*
 * Implements one row of the property grid: its value, its sub-items, its text conversions, its
 * drawing and its side of an in-place edit. Rows form a tree in which a parent owns its sub-items,
 * while m_pParent and m_pWndList are plain back pointers that AddSubItem, RemoveSubItem and
 * SetOwnerList keep in step. An edit runs from OnEdit, which gets a control from the grid, through
 * OnUpdateValue, which reads the control's text, parses it and reports a real change, to
 * OnEndEdit, which forgets the control. OnUpdateValue needs the control's handle, so it has to run
 * before OnEndEdit. A row without a grid can still be built and given values; redraws and notices
 * are then skipped.
 */
#include "platform/afx/property_grid_property.h"

#include <algorithm>

#include "platform/afx/property_grid_ctrl.h"
#include "platform/controls/commctrl.h"
#include "platform/windows.h"

namespace {
constexpr int kMaxOption = 255; // longer option texts are cut

void FillProperty(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}
} // namespace

IMPLEMENT_DYNAMIC(CMFCPropertyGridProperty, CObject)

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const std::wstring& strGroupName, DWORD_PTR dwData,
                                                   BOOL bIsValueList)
    : m_strName(strGroupName), m_dwData(dwData), m_bGroup(!bIsValueList), m_bIsValueList(bIsValueList) {}

// The value is stored twice, as the current and the original one; later setters derive
// m_bIsModified by comparing the two.
CMFCPropertyGridProperty::CMFCPropertyGridProperty(const std::wstring& strName, const COleVariant& varValue,
                                                   LPCWSTR lpszDescr, DWORD_PTR dwData, LPCWSTR, LPCWSTR, LPCWSTR)
    : m_strName(strName), m_strDescr(lpszDescr ? lpszDescr : L""), m_varValue(varValue), m_varValueOrig(varValue),
      m_dwData(dwData) {
    // A yes-or-no value is chosen, not typed.
    if (m_varValue.vt == VT_BOOL) {
        // No grid is attached yet, so the default labels stand in; SetOwnerList replaces them with
        // the grid's own.
        m_lstOptions = {L"True", L"False"};
        m_bAllowEdit = FALSE;
    }
}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty() = default;

// Takes ownership only when it returns TRUE; after FALSE the caller still owns pProp. A row that
// already has a parent is refused because two owners would delete it twice.
BOOL CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* pProp) {
    if (!pProp || pProp == this || pProp->m_pParent) return FALSE;
    // Accepting an ancestor would close a ring of owners that is never freed, and loops that climb
    // m_pParent, such as the one in Level, would not end.
    for (const CMFCPropertyGridProperty* p = this; p; p = p->m_pParent)
        if (p == pProp) return FALSE; // a row cannot hold its own ancestor
    pProp->m_pParent = this;
    pProp->SetOwnerList(m_pWndList);
    m_lstSubItems.emplace_back(pProp);
    if (m_pWndList && m_pWndList->GetSafeHwnd()) m_pWndList->AdjustLayout();
    return TRUE;
}

// Looks among direct sub-items only. With bDelete the row is destroyed and the caller's pointer
// nulled; without it, ownership passes back to the caller and the pointer stays valid.
BOOL CMFCPropertyGridProperty::RemoveSubItem(CMFCPropertyGridProperty*& pProp, BOOL bDelete) {
    for (auto it = m_lstSubItems.begin(); it != m_lstSubItems.end(); ++it) {
        if (it->get() != pProp) continue;
        // Must come while the row is still linked to the grid, so that a running edit or the
        // selection does not keep pointing at a row that is leaving.
        if (m_pWndList) m_pWndList->ForgetRow(pProp);
        // Moved out before the erase, which would otherwise destroy the row at once; it is still
        // needed for the unlinking below and, if deleted, dies only on return, after the new
        // layout.
        std::unique_ptr<CMFCPropertyGridProperty> taken = std::move(*it);
        m_lstSubItems.erase(it);
        taken->m_pParent = nullptr;
        taken->SetOwnerList(nullptr);
        if (bDelete)
            pProp = nullptr;
        else
            taken.release(); // the caller keeps it
        if (m_pWndList && m_pWndList->GetSafeHwnd()) m_pWndList->AdjustLayout();
        return TRUE;
    }
    return FALSE;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int nIndex) const {
    return nIndex >= 0 && nIndex < GetSubItemsCount() ? m_lstSubItems[static_cast<size_t>(nIndex)].get() : nullptr;
}

// Searches depth first, so a sub-item's whole subtree is tried before its next sibling, and the
// first match wins when several rows carry the same data. This row's own data is not compared.
CMFCPropertyGridProperty* CMFCPropertyGridProperty::FindSubItemByData(DWORD_PTR dwData) const {
    for (const auto& sub : m_lstSubItems) {
        if (sub->m_dwData == dwData) return sub.get();
        if (CMFCPropertyGridProperty* found = sub->FindSubItemByData(dwData)) return found;
    }
    return nullptr;
}

// Passes the grid, or null on detaching, down the whole subtree. The yes-or-no options are rebuilt
// because their labels come from the grid.
void CMFCPropertyGridProperty::SetOwnerList(CMFCPropertyGridCtrl* pWndList) {
    m_pWndList = pWndList;
    UpdateBoolOptions();
    for (auto& sub : m_lstSubItems) sub->SetOwnerList(pWndList);
}

std::wstring CMFCPropertyGridProperty::BoolText(bool value) const {
    if (m_pWndList) return value ? m_pWndList->TrueLabel() : m_pWndList->FalseLabel();
    return value ? L"True" : L"False";
}

void CMFCPropertyGridProperty::UpdateBoolOptions() {
    if (m_varValue.vt != VT_BOOL) return;
    // Replaces the whole list, so options added by hand to a yes-or-no row do not survive a change
    // of grid.
    m_lstOptions = {BoolText(true), BoolText(false)};
    for (auto& sub : m_lstSubItems)
        sub->UpdateBoolOptions();
}

// Counts ancestors: 0 for a top-level row, 1 for its sub-item, 2 for a sub-item of that one.
int CMFCPropertyGridProperty::Level() const {
    int level = 0;
    for (const CMFCPropertyGridProperty* p = m_pParent; p; p = p->m_pParent) ++level;
    return level;
}

BOOL CMFCPropertyGridProperty::AddOption(LPCWSTR lpszOption, BOOL bInsertUnique) {
    if (!lpszOption) return FALSE;
    std::wstring option(lpszOption);
    // Cut before the duplicate check, so with bInsertUnique two texts that share their first 255
    // characters count as the same option.
    if (option.size() > kMaxOption) option.resize(kMaxOption);
    if (bInsertUnique && std::find(m_lstOptions.begin(), m_lstOptions.end(), option) != m_lstOptions.end())
        return FALSE;
    m_lstOptions.push_back(std::move(option));
    return TRUE;
}

// The pointer points into the stored string and holds only until the option list changes; an index
// out of range gives null.
LPCWSTR CMFCPropertyGridProperty::GetOption(int nIndex) const {
    return nIndex >= 0 && nIndex < GetOptionCount() ? m_lstOptions[static_cast<size_t>(nIndex)].c_str() : nullptr;
}

void CMFCPropertyGridProperty::Expand(BOOL bExpand) {
    if (m_bExpanded == bExpand) return;
    m_bExpanded = bExpand;
    if (m_pWndList && m_pWndList->GetSafeHwnd()) m_pWndList->AdjustLayout();
}

void CMFCPropertyGridProperty::Enable(BOOL bEnable) {
    if (m_bEnabled == bEnable) return;
    m_bEnabled = bEnable;
    // A row being disabled drops its open edit, and the typed text with it.
    if (!bEnable && m_bInPlaceEdit && m_pWndList) m_pWndList->EndEditItem(FALSE);
    Redraw();
}

// With bAdjustLayout FALSE a caller can switch several rows and lay out once at the end; until
// then the old layout stays.
void CMFCPropertyGridProperty::Show(BOOL bShow, BOOL bAdjustLayout) {
    if (m_bIsVisible == bShow) return;
    m_bIsVisible = bShow;
    if (!bShow && m_bInPlaceEdit && m_pWndList) m_pWndList->EndEditItem(FALSE);
    if (bAdjustLayout && m_pWndList && m_pWndList->GetSafeHwnd()) m_pWndList->AdjustLayout();
}

BOOL CMFCPropertyGridProperty::IsSelected() const {
    return m_pWndList && m_pWndList->GetCurSel() == this;
}

// Marks the row modified only while the value differs from the original, so setting the original
// value again clears the mark. The parent window is not notified; that happens only for edits
// taken by OnUpdateValue.
void CMFCPropertyGridProperty::SetValue(const COleVariant& varValue) {
    m_varValue = varValue;
    m_bIsModified = m_varValue != m_varValueOrig;
    Redraw();
}

void CMFCPropertyGridProperty::SetOriginalValue(const COleVariant& varValue) {
    m_varValueOrig = varValue;
    m_bIsModified = m_varValue != m_varValueOrig;
    Redraw();
}

// Goes from original to current: the current value is overwritten and the original stays.
void CMFCPropertyGridProperty::ResetOriginalValue() {
    m_varValue = m_varValueOrig;
    m_bIsModified = FALSE;
    Redraw();
}

void CMFCPropertyGridProperty::SetName(LPCWSTR lpszName, BOOL bRedraw) {
    m_strName = lpszName ? lpszName : L"";
    if (bRedraw) Redraw();
}

void CMFCPropertyGridProperty::Redraw() {
    if (!m_pWndList || !m_pWndList->GetSafeHwnd()) return;
    // An empty rectangle means there is nothing of this row to repaint.
    if (m_Rect.bottom > m_Rect.top) ::InvalidateRect(m_pWndList->GetSafeHwnd(), &m_Rect, TRUE);
    if (IsSelected()) ::InvalidateRect(m_pWndList->GetSafeHwnd(), &m_pWndList->m_rectDescr, TRUE);
    // A value list shows its sub-items' values.
    if (m_pParent && m_pParent->m_bIsValueList) m_pParent->Redraw();
}

// A value list has no text of its own: it joins its sub-items' texts, so sub-items 10 and 20 give
// "10, 20", and nested lists are joined the same way.
std::wstring CMFCPropertyGridProperty::FormatProperty() {
    if (m_bIsValueList) {
        std::wstring out;
        for (const auto& sub : m_lstSubItems) {
            if (!out.empty()) out += L", ";
            out += sub->FormatProperty();
        }
        return out;
    }
    if (m_varValue.vt == VT_BOOL) return BoolText(m_varValue.boolVal != 0);
    return m_varValue.ToText();
}

// Parses the text into the type the value already has; FALSE leaves the value untouched. An empty
// value becomes a string.
BOOL CMFCPropertyGridProperty::TextToVar(const std::wstring& strText) {
    switch (m_varValue.vt) {
    case VT_EMPTY:
    case VT_BSTR:
        m_varValue = COleVariant(strText);
        return TRUE;
    case VT_BOOL: {
        // The default words are accepted beside the grid's labels: with the labels "Yes" and "No",
        // both "Yes" and "true" give true. Other text falls through to the general conversion
        // below.
        if (strText == BoolText(true) || strText == L"True" || strText == L"true") {
            m_varValue = COleVariant(true);
            return TRUE;
        }
        if (strText == BoolText(false) || strText == L"False" || strText == L"false") {
            m_varValue = COleVariant(false);
            return TRUE;
        }
        break;
    }
    default:
        break;
    }
    // Converted in a temporary, so that a failed conversion cannot damage the current value.
    COleVariant typed(strText);
    if (!typed.ChangeType(m_varValue.vt)) return FALSE;
    m_varValue = std::move(typed);
    return TRUE;
}

BOOL CMFCPropertyGridProperty::HasButton() const {
    return !m_lstOptions.empty();
}

void CMFCPropertyGridProperty::OnClickButton(CPoint) {
    // The options' button drops the list of a fresh in-place combo box.
    if (m_lstOptions.empty() || !m_pWndList) return;
    // A running edit is reused; otherwise one is started, and the button does nothing if the row
    // refuses it.
    if (!m_bInPlaceEdit && !m_pWndList->EditItem(this)) return;
    if (m_hWndInPlace) ::SendMessageW(m_hWndInPlace, CB_SHOWDROPDOWN, TRUE, 0);
}

void CMFCPropertyGridProperty::OnDrawName(CDC* pDC, RECT rect) {
    if (!pDC) return;
    HDC dc = *pDC;
    const BOOL selected = IsSelected();
    if (selected && !m_bGroup) {
        // The in-place control is a child of the grid, so focus inside it still counts and the row
        // keeps its highlight during an edit.
        const bool focused = m_pWndList && ::GetFocus() && (::GetFocus() == m_pWndList->GetSafeHwnd() ||
                                                            ::IsChild(m_pWndList->GetSafeHwnd(), ::GetFocus()));
        FillProperty(dc, rect, GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    } else {
        SetTextColor(dc, GetSysColor(m_bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    }
    RECT text{rect.left + 3, rect.top, rect.right - 2, rect.bottom};
    DrawTextW(dc, m_strName.c_str(), static_cast<int>(m_strName.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CMFCPropertyGridProperty::OnDrawValue(CDC* pDC, RECT rect) {
    if (!pDC) return;
    HDC dc = *pDC;
    const std::wstring text = FormatProperty();
    const bool bold = m_pWndList && m_pWndList->IsMarkModifiedProperties() && m_bIsModified;
    // Stays null when the font was not switched, which tells the end of the method that there is
    // nothing to restore.
    HGDIOBJ old = bold && m_pWndList->GetBoldFont() ? SelectObject(dc, m_pWndList->GetBoldFont()) : nullptr;
    SetTextColor(dc, GetSysColor(m_bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    RECT r{rect.left + 3, rect.top, rect.right - 2, rect.bottom};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (old) SelectObject(dc, old);
}

void CMFCPropertyGridProperty::OnDrawButton(CDC* pDC, RECT rectButton) {
    if (!pDC) return;
    HDC dc = *pDC;
    FillProperty(dc, rectButton, GetSysColor(COLOR_BTNFACE));
    HBRUSH edge = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    FrameRect(dc, &rectButton, edge);
    DeleteObject(edge);
    const COLORREF ink = GetSysColor(m_bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    const int cx = (rectButton.left + rectButton.right) / 2;
    const int cy = (rectButton.top + rectButton.bottom) / 2;
    // The arrow's four rows are 7, 5, 3 and 1 pixels wide, from cy - 1 down to cy + 2.
    if (!m_lstOptions.empty()) {
        // A small down arrow: rows of shrinking width.
        for (int i = 0; i < 4; ++i)
            for (int x = cx - 3 + i; x <= cx + 3 - i; ++x) SetPixel(dc, x, cy - 1 + i, ink);
    } else {
        // Three squares of 2 by 2 pixels whose left edges lie at cx - 5, cx - 1 and cx + 3.
        for (int dot = -1; dot <= 1; ++dot) {
            const RECT d{cx + dot * 4 - 1, cy + 2, cx + dot * 4 + 1, cy + 4};
            FillProperty(dc, d, ink);
        }
    }
}

void CMFCPropertyGridProperty::OnDrawDescription(CDC* pDC, RECT rect) {
    if (!pDC || !m_pWndList) return;
    HDC dc = *pDC;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ old = m_pWndList->GetBoldFont() ? SelectObject(dc, m_pWndList->GetBoldFont()) : nullptr;
    RECT name = rect;
    // The name takes one row's height, or less if the area is lower; the description gets what
    // remains, possibly nothing.
    name.bottom = std::min<LONG>(rect.bottom, rect.top + m_pWndList->GetRowHeight());
    DrawTextW(dc, m_strName.c_str(), static_cast<int>(m_strName.size()), &name,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (old) SelectObject(dc, old);
    RECT body{rect.left, name.bottom, rect.right, rect.bottom};
    if (body.bottom > body.top)
        DrawTextW(dc, m_strDescr.c_str(), static_cast<int>(m_strDescr.size()), &body,
                  DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

BOOL CMFCPropertyGridProperty::OnEdit(LPPOINT) {
    if (!m_pWndList || m_bGroup || !m_bEnabled || m_bIsValueList) return FALSE;
    // A row with options can be edited even when typing is not allowed, since its value is then
    // picked from the list.
    if (m_lstOptions.empty() && !m_bAllowEdit) return FALSE;
    m_hWndInPlace = m_pWndList->CreateInPlace(this);
    m_bInPlaceEdit = m_hWndInPlace != nullptr;
    return m_bInPlaceEdit;
}

std::wstring CMFCPropertyGridProperty::InPlaceText() const {
    if (!m_hWndInPlace) return {};
    if (!m_lstOptions.empty() && !m_bAllowEdit) {
        const LRESULT sel = ::SendMessageW(m_hWndInPlace, CB_GETCURSEL, 0, 0);
        // With nothing picked, the current text is returned, which OnUpdateValue then sees as no
        // change.
        if (sel < 0) return const_cast<CMFCPropertyGridProperty*>(this)->FormatProperty();
        const LRESULT len = ::SendMessageW(m_hWndInPlace, CB_GETLBTEXTLEN, static_cast<WPARAM>(sel), 0);
        if (len < 0) return {};
        // One extra character leaves room for the terminating null, which the resize afterwards
        // cuts off.
        std::wstring text(static_cast<size_t>(len) + 1, L'\0');
        ::SendMessageW(m_hWndInPlace, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<size_t>(len));
        return text;
    }
    const int len = ::GetWindowTextLengthW(m_hWndInPlace);
    std::wstring text(static_cast<size_t>(std::max(0, len)) + 1, L'\0');
    const int got = ::GetWindowTextW(m_hWndInPlace, text.data(), len + 1);
    text.resize(static_cast<size_t>(std::max(0, got)));
    return text;
}

// FALSE means there is no control or the text could not be parsed, and the value is as before;
// TRUE covers both a change and no change.
BOOL CMFCPropertyGridProperty::OnUpdateValue() {
    if (!m_hWndInPlace) return FALSE;
    const std::wstring text = InPlaceText();
    if (text == FormatProperty()) return TRUE; // nothing was changed
    const COleVariant before = m_varValue;
    if (!TextToVar(text)) return FALSE;
    // Different text can still parse to an equal value, for example "true" typed where "True" was
    // shown; no change is announced then.
    if (m_varValue == before) return TRUE;
    m_bIsModified = m_varValue != m_varValueOrig;
    Redraw();
    NotifyChanged();
    return TRUE;
}

// Only forgets the control; the window itself is not destroyed here.
BOOL CMFCPropertyGridProperty::OnEndEdit() {
    m_bInPlaceEdit = FALSE;
    m_hWndInPlace = nullptr;
    Redraw();
    return TRUE;
}

// Answers FALSE for a point on the row's button and TRUE elsewhere. The right and bottom edges are
// outside the button, and a button rectangle without width matches no point.
BOOL CMFCPropertyGridProperty::OnDblClk(CPoint point) {
    if (m_rectButton.right > m_rectButton.left && point.x >= m_rectButton.left && point.x < m_rectButton.right &&
        point.y >= m_rectButton.top && point.y < m_rectButton.bottom)
        return FALSE;
    return TRUE;
}

void CMFCPropertyGridProperty::NotifyChanged() {
    if (m_pWndList) m_pWndList->PropertyChanged(this);
}
