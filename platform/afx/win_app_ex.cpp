// CWinAppEx: values relative to the registry base, and the state-loading steps.
#include "platform/afx/win_app_ex.h"

#include "platform/afx/frame_wnd_ex.h"

IMPLEMENT_DYNAMIC(CWinAppEx, CWinApp)

CWinAppEx::CWinAppEx(BOOL bResourceSmartUpdate) : m_bResourceSmartUpdate(bResourceSmartUpdate) {}

LPCWSTR CWinAppEx::SetRegistryBase(LPCWSTR lpszSectionName) {
    m_strRegSection = lpszSectionName && *lpszSectionName ? lpszSectionName : L"Workspace";
    return m_strRegSection.c_str();
}

std::wstring CWinAppEx::Section(LPCWSTR lpszSubSection) const {
    if (!lpszSubSection || !*lpszSubSection) return m_strRegSection;
    return m_strRegSection + L"\\" + lpszSubSection;
}

int CWinAppEx::GetInt(LPCWSTR lpszEntry, int nDefault) {
    return static_cast<int>(GetProfileInt(m_strRegSection.c_str(), lpszEntry, nDefault));
}

BOOL CWinAppEx::WriteInt(LPCWSTR lpszEntry, int nValue) {
    return WriteProfileInt(m_strRegSection.c_str(), lpszEntry, nValue);
}

std::wstring CWinAppEx::GetString(LPCWSTR lpszEntry, LPCWSTR lpszDefault) {
    return GetProfileString(m_strRegSection.c_str(), lpszEntry, lpszDefault);
}

BOOL CWinAppEx::WriteString(LPCWSTR lpszEntry, LPCWSTR lpszValue) {
    return WriteProfileString(m_strRegSection.c_str(), lpszEntry, lpszValue);
}

int CWinAppEx::GetSectionInt(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, int nDefault) {
    return static_cast<int>(GetProfileInt(Section(lpszSubSection).c_str(), lpszEntry, nDefault));
}

BOOL CWinAppEx::WriteSectionInt(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, int nValue) {
    return WriteProfileInt(Section(lpszSubSection).c_str(), lpszEntry, nValue);
}

BOOL CWinAppEx::LoadState(CFrameWndEx* pFrame) {
    PreLoadState();
    // A missing or damaged docking state leaves the panes where the frame put them.
    if (pFrame) pFrame->GetDockingManager()->LoadState(Section(L"DockingManager").c_str());
    LoadCustomState();
    return TRUE;
}

BOOL CWinAppEx::SaveState(CFrameWndEx* pFrame) {
    if (!pFrame) return FALSE;
    return pFrame->GetDockingManager()->SaveState(Section(L"DockingManager").c_str());
}
