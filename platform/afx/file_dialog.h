// The open and save dialogs as an object: the caller sets the default extension, the
// proposed name, the flags and the filter (pairs of description and patterns separated by
// '|', ending with "||"), may adjust m_ofn (title, initial folder), and runs DoModal. The
// answer's parts come from GetPathName, GetFileName and GetFileExt.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/object.h"
#include "platform/dialogs/common_dialogs.h"

class CWnd;

class PLATFORM_API CFileDialog : public CObject {
    DECLARE_DYNAMIC(CFileDialog)

public:
    // dwSize and bVistaStyle are accepted for the callers' sake; there is one look.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt = nullptr, LPCWSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // The record handed to the layer. Its text pointers point into this object.
    OPENFILENAMEW m_ofn{};

    // IDOK when a file was chosen, else IDCANCEL. The owner is the parent given, else the
    // application's main window.
    virtual INT_PTR DoModal();

    std::wstring GetPathName() const;
    // The name after the last folder separator.
    std::wstring GetFileName() const;
    // What follows the name's last '.', without it; empty when the name has none.
    std::wstring GetFileExt() const;

    // The layer's filter text of a '|'-separated one: each '|' a terminator, two at the end.
    static std::wstring FilterOf(const std::wstring& barSeparated);

private:
    BOOL m_bOpenFileDialog;
    CWnd* m_pParentWnd;
    std::wstring m_strFilter;
    std::wstring m_strDefExt;
    std::vector<wchar_t> m_fileBuffer;
};
