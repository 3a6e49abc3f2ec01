#include "platform/afx/tool_bar_edit_box_button.h"

#include "platform/windows.h"

IMPLEMENT_DYNCREATE(CMFCToolBarEditBoxButton, CMFCToolBarControlButton)

CMFCToolBarEditBoxButton::CMFCToolBarEditBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CMFCToolBarControlButton(uiID, iImage, dwStyle, iWidth) {}

void CMFCToolBarEditBoxButton::CopyFrom(const CMFCToolBarButton& src) {
    CMFCToolBarControlButton::CopyFrom(src);
    if (const auto* other = dynamic_cast<const CMFCToolBarEditBoxButton*>(&src)) m_strContents = other->GetContents();
}

HWND CMFCToolBarEditBoxButton::CreateControl(HWND parent, const RECT& rect) {
    const DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | (m_dwStyle & 0xFFFFu);
    return ::CreateWindowExW(0, L"Edit", m_strContents.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                             rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(m_nID)),
                             nullptr, nullptr);
}

void CMFCToolBarEditBoxButton::SaveControlState() {
    m_strContents = GetContents();
}

BOOL CMFCToolBarEditBoxButton::NotifyCommand(int iNotifyCode) {
    if (iNotifyCode == EN_CHANGE) m_strContents = GetContents();
    return FALSE;
}

void CMFCToolBarEditBoxButton::SetContents(const std::wstring& sContents) {
    m_strContents = sContents;
    if (m_hWndControl) ::SetWindowTextW(m_hWndControl, sContents.c_str());
}

std::wstring CMFCToolBarEditBoxButton::GetContents() const {
    if (!m_hWndControl) return m_strContents;
    const int len = ::GetWindowTextLengthW(m_hWndControl);
    std::wstring text(static_cast<size_t>(len > 0 ? len : 0) + 1, L'\0');
    const int got = ::GetWindowTextW(m_hWndControl, text.data(), len + 1);
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}
