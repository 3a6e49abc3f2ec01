/*
 * Keeps a combo box's entries, choice and typed text in the button, so that they outlive the
 * window showing them. CreateControl fills a new window from these fields, and SaveControlState
 * reads the choice and text back before the window goes. In between, changes made in code are
 * written to both sides, and NotifyCommand brings over the user's. The methods also work with no
 * window, on the fields alone.
 */
#include "platform/afx/tool_bar_combo_box_button.h"

#include "platform/afx/wnd.h"
#include "platform/windows.h"

namespace {
// For a combo box the height given at creation includes the dropped list, not just the closed box.
constexpr int kDroppedHeight = 200;
}

IMPLEMENT_DYNCREATE(CMFCToolBarComboBoxButton, CMFCToolBarControlButton)

CMFCToolBarComboBoxButton::CMFCToolBarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CMFCToolBarControlButton(uiID, iImage, dwStyle, iWidth) {}

void CMFCToolBarComboBoxButton::CopyFrom(const CMFCToolBarButton& src) {
    CMFCToolBarControlButton::CopyFrom(src);
    if (const auto* other = dynamic_cast<const CMFCToolBarComboBoxButton*>(&src)) {
        m_lstItems = other->m_lstItems;
        m_iSelIndex = other->m_iSelIndex;
        // GetText reads the source's live window when it has an edit field, so the copy takes over
        // text still being typed.
        m_strEdit = other->GetText() ? other->GetText() : L"";
    }
}

HWND CMFCToolBarComboBoxButton::CreateControl(HWND parent, const RECT& rect) {
    // Only the low word, which holds the combo box's own styles, is taken from m_dwStyle. The
    // window thus starts hidden, and SetRect of the base class shows it.
    const DWORD style = WS_CHILD | WS_TABSTOP | (m_dwStyle & 0xFFFFu);
    HWND combo = ::CreateWindowExW(0, L"ComboBox", L"", style, rect.left, rect.top, rect.right - rect.left,
                                   kDroppedHeight, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(m_nID)),
                                   nullptr, nullptr);
    if (!combo) return nullptr;
    for (const Item& item : m_lstItems) {
        const LRESULT at = ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
        // CB_ADDSTRING answers a negative value on failure, and then there is no entry to attach
        // the data to.
        if (at >= 0) ::SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(item.data));
    }
    ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(m_iSelIndex), 0);
    // Typed text is put back only when no entry is chosen, as a chosen entry already supplies the
    // text.
    if (m_iSelIndex < 0 && !m_strEdit.empty()) ::SetWindowTextW(combo, m_strEdit.c_str());
    return combo;
}

void CMFCToolBarComboBoxButton::SaveControlState() {
    if (!m_hWndControl) return;
    m_iSelIndex = static_cast<int>(::SendMessageW(m_hWndControl, CB_GETCURSEL, 0, 0));
    // Called for its side effect: it stores the edit field's text in m_strEdit.
    GetText();
}

BOOL CMFCToolBarComboBoxButton::NotifyCommand(int iNotifyCode) {
    if (!m_hWndControl) return FALSE;
    switch (iNotifyCode) {
    case CBN_SELCHANGE:
        // Stored before the command goes out, so that its handler finds the new entry through
        // GetCurSel.
        m_iSelIndex = static_cast<int>(::SendMessageW(m_hWndControl, CB_GETCURSEL, 0, 0));
        return TRUE;
    case CBN_EDITCHANGE:
        // Typed text stands for no entry, so the choice is dropped; FALSE keeps each keystroke
        // from sending the command.
        m_iSelIndex = -1;
        GetText();
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR CMFCToolBarComboBoxButton::AddItem(LPCWSTR lpszItem, DWORD_PTR dwData) {
    if (!lpszItem) return -1;
    m_lstItems.push_back(Item{lpszItem, dwData});
    if (m_hWndControl) {
        const LRESULT at = ::SendMessageW(m_hWndControl, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem));
        if (at >= 0) ::SendMessageW(m_hWndControl, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(dwData));
    }
    return GetCount() - 1;
}

void CMFCToolBarComboBoxButton::RemoveAllItems() {
    m_lstItems.clear();
    m_iSelIndex = -1;
    m_strEdit.clear();
    if (m_hWndControl) ::SendMessageW(m_hWndControl, CB_RESETCONTENT, 0, 0);
}

LPCWSTR CMFCToolBarComboBoxButton::GetItem(int iIndex) const {
    if (iIndex == -1) iIndex = m_iSelIndex;
    return iIndex >= 0 && iIndex < GetCount() ? m_lstItems[static_cast<size_t>(iIndex)].text.c_str() : nullptr;
}

DWORD_PTR CMFCToolBarComboBoxButton::GetItemData(int iIndex) const {
    if (iIndex == -1) iIndex = m_iSelIndex;
    return iIndex >= 0 && iIndex < GetCount() ? m_lstItems[static_cast<size_t>(iIndex)].data : 0;
}

BOOL CMFCToolBarComboBoxButton::SelectItem(int iIndex, BOOL bNotify) {
    // With three entries, -1 to 2 are accepted and 3 is refused with nothing changed.
    if (iIndex < -1 || iIndex >= GetCount()) return FALSE;
    m_iSelIndex = iIndex;
    m_strEdit = iIndex >= 0 ? m_lstItems[static_cast<size_t>(iIndex)].text : std::wstring();
    if (m_hWndControl) ::SendMessageW(m_hWndControl, CB_SETCURSEL, static_cast<WPARAM>(iIndex), 0);
    HWND toolbar = m_pWndParent ? m_pWndParent->GetSafeHwnd() : nullptr;
    // CB_SETCURSEL sends no CBN_SELCHANGE itself, so the notification is sent by hand, and only
    // while a control exists to name as its sender.
    if (bNotify && toolbar && m_hWndControl)
        ::SendMessageW(toolbar, WM_COMMAND, MAKEWPARAM(m_nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWndControl));
    return TRUE;
}

// Takes the first entry that matches exactly, case included, and notifies as a choice by index
// does by default.
BOOL CMFCToolBarComboBoxButton::SelectItem(LPCWSTR lpszText) {
    if (!lpszText) return FALSE;
    for (int i = 0; i < GetCount(); ++i)
        if (m_lstItems[static_cast<size_t>(i)].text == lpszText) return SelectItem(i);
    return FALSE;
}

// The pointer leads into the button's own strings, so copy the text before changing the entries or
// calling this again.
LPCWSTR CMFCToolBarComboBoxButton::GetText() const {
    // A drop-down list has no edit field; its text comes from the chosen entry below.
    if (m_hWndControl && (m_dwStyle & 0x3u) != CBS_DROPDOWNLIST) {
        const int len = ::GetWindowTextLengthW(m_hWndControl);
        // One more character than the length, for the terminating null that GetWindowTextW writes.
        std::wstring text(static_cast<size_t>(len > 0 ? len : 0) + 1, L'\0');
        const int got = ::GetWindowTextW(m_hWndControl, text.data(), len + 1);
        text.resize(static_cast<size_t>(got > 0 ? got : 0));
        m_strEdit = text;
        return m_strEdit.c_str();
    }
    if (m_iSelIndex >= 0) return m_lstItems[static_cast<size_t>(m_iSelIndex)].text.c_str();
    return m_strEdit.c_str();
}
