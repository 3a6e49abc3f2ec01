// CWinAppEx: values relative to the registry base, the state-loading steps and the managers.
#include "platform/afx/win_app_ex.h"

#include <cerrno>
#include <cwchar>
#include <string>

#include "platform/afx/frame_wnd_ex.h"
#include "platform/windows.h"

IMPLEMENT_DYNAMIC(CWinAppEx, CWinApp)

CWinAppEx::CWinAppEx(BOOL bResourceSmartUpdate) : m_bResourceSmartUpdate(bResourceSmartUpdate) {}

CWinAppEx::~CWinAppEx() = default;

namespace {

template <typename Manager> BOOL MakeOnce(std::unique_ptr<Manager>& slot) {
    if (slot) return FALSE;
    slot = std::make_unique<Manager>();
    return TRUE;
}

template <typename Manager> Manager* MadeWhenAsked(std::unique_ptr<Manager>& slot) {
    MakeOnce(slot);
    return slot.get();
}

} // namespace

BOOL CWinAppEx::InitContextMenuManager() {
    return MakeOnce(m_pContextMenuManager);
}

BOOL CWinAppEx::InitShellManager() {
    return MakeOnce(m_pShellManager);
}

BOOL CWinAppEx::InitKeyboardManager() {
    return MakeOnce(m_pKeyboardManager);
}

BOOL CWinAppEx::InitTooltipManager() {
    return MakeOnce(m_pTooltipManager);
}

CContextMenuManager* CWinAppEx::GetContextMenuManager() {
    return MadeWhenAsked(m_pContextMenuManager);
}

CShellManager* CWinAppEx::GetShellManager() {
    return MadeWhenAsked(m_pShellManager);
}

CKeyboardManager* CWinAppEx::GetKeyboardManager() {
    return MadeWhenAsked(m_pKeyboardManager);
}

CTooltipManager* CWinAppEx::GetTooltipManager() {
    return MadeWhenAsked(m_pTooltipManager);
}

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
    if (pFrame) LoadWindowPlacement(*pFrame);
    // A missing or damaged docking state leaves the panes where the frame put them.
    if (pFrame) pFrame->GetDockingManager()->LoadState(Section(L"DockingManager").c_str());
    LoadCustomState();
    return TRUE;
}

BOOL CWinAppEx::SaveState(CFrameWndEx* pFrame) {
    if (!pFrame) return FALSE;
    StoreWindowPlacement(*pFrame);
    return pFrame->GetDockingManager()->SaveState(Section(L"DockingManager").c_str());
}

// The main frame's placement, as the frame had it when the program ended: its restored
// rectangle ("MainWindowRect", left, top, right and bottom) and whether it was maximized
// ("ShowCmd"). Only the main frame's is kept.
void CWinAppEx::StoreWindowPlacement(CFrameWndEx& frame) {
    if (m_pMainWnd != &frame || !frame.GetSafeHwnd()) return;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!::GetWindowPlacement(frame.GetSafeHwnd(), &placement)) return;
    const RECT& r = placement.rcNormalPosition;
    const std::wstring rect = std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," +
                              std::to_wstring(r.right) + L"," + std::to_wstring(r.bottom);
    const std::wstring section = Section(L"WindowPlacement");
    WriteProfileString(section.c_str(), L"MainWindowRect", rect.c_str());
    WriteProfileInt(section.c_str(), L"ShowCmd",
                    placement.showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

void CWinAppEx::LoadWindowPlacement(CFrameWndEx& frame) {
    // The main frame loads its state before the document template names it the main window.
    if ((m_pMainWnd && m_pMainWnd != &frame) || !frame.GetSafeHwnd()) return;
    const std::wstring section = Section(L"WindowPlacement");
    const std::wstring text = GetProfileString(section.c_str(), L"MainWindowRect", L"");
    // The stored text is outside input: four numbers, each one no screen could exceed, or
    // nothing is restored (out-of-range numbers must not overflow the sizes worked out below).
    LONG values[4] = {};
    const wchar_t* at = text.c_str();
    for (int i = 0; i < 4; ++i) {
        wchar_t* end = nullptr;
        errno = 0;
        const long v = std::wcstol(at, &end, 10);
        if (end == at || errno == ERANGE || v < -1000000 || v > 1000000) return;
        if (*end != (i < 3 ? L',' : L'\0')) return;
        values[i] = static_cast<LONG>(v);
        at = end + 1;
    }
    RECT r{values[0], values[1], values[2], values[3]};
    // A rectangle of another screen, or no rectangle at all, is no place to open in.
    const int screenW = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenH = ::GetSystemMetrics(SM_CYSCREEN);
    const LONG w = r.right - r.left, h = r.bottom - r.top;
    if (w < 100 || h < 100 || w > 2 * screenW || h > 2 * screenH || r.right <= 0 || r.bottom <= 0 ||
        r.left >= screenW || r.top >= screenH)
        return;
    ::MoveWindow(frame.GetSafeHwnd(), r.left, r.top, w, h, FALSE);
    const int show = static_cast<int>(GetProfileInt(section.c_str(), L"ShowCmd", SW_SHOWNORMAL));
    m_nCmdShow = show == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}
