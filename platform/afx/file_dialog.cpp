// CFileDialog: the record for the layer's open and save dialogs, and the parts of the answer.
#include "platform/afx/file_dialog.h"

#include <algorithm>

#include "platform/afx/win_app.h"
#include "platform/afx/wnd.h"
#include "platform/windows.h"

IMPLEMENT_DYNAMIC(CFileDialog, CObject)

namespace {
// Room for the chosen path; longer answers are refused by the dialog, not cut.
constexpr size_t kPathRoom = 4096;
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt, LPCWSTR lpszFileName, DWORD dwFlags,
                         LPCWSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_bOpenFileDialog(bOpenFileDialog), m_pParentWnd(pParentWnd), m_fileBuffer(kPathRoom, L'\0') {
    if (lpszFilter) m_strFilter = FilterOf(lpszFilter);
    if (lpszDefExt) m_strDefExt = lpszDefExt;
    if (lpszFileName) {
        const std::wstring name = lpszFileName;
        std::copy_n(name.begin(), std::min(name.size(), kPathRoom - 1), m_fileBuffer.begin());
    }
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFilter = m_strFilter.empty() ? nullptr : m_strFilter.c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
    m_ofn.lpstrDefExt = lpszDefExt ? m_strDefExt.c_str() : nullptr;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
}

std::wstring CFileDialog::FilterOf(const std::wstring& barSeparated) {
    std::wstring out = barSeparated;
    std::replace(out.begin(), out.end(), L'|', L'\0');
    // The record's list ends with an empty description: make sure of both terminators even
    // when the caller left off the closing "||".
    while (out.size() < 2 || out[out.size() - 1] != L'\0' || out[out.size() - 2] != L'\0')
        out.push_back(L'\0');
    return out;
}

INT_PTR CFileDialog::DoModal() {
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    m_ofn.hwndOwner = owner ? owner->GetSafeHwnd() : nullptr;
    const BOOL ok = m_bOpenFileDialog ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
    return ok ? IDOK : IDCANCEL;
}

std::wstring CFileDialog::GetPathName() const {
    if (!m_ofn.lpstrFile) return {};
    const DWORD n = m_ofn.nMaxFile;
    std::wstring path;
    for (DWORD i = 0; i < n && m_ofn.lpstrFile[i]; ++i)
        path += m_ofn.lpstrFile[i];
    return path;
}

std::wstring CFileDialog::GetFileName() const {
    const std::wstring path = GetPathName();
    const size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring CFileDialog::GetFileExt() const {
    const std::wstring name = GetFileName();
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}
