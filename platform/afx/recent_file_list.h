// The recent-file list: the most recent first, each path at most once (compared without
// letter case, as file names are), kept in the profile as section "Recent File List",
// entries "File1", "File2", ...
#pragma once

#include <string>
#include <vector>

#include "platform/afx/afx_common.h"

class PLATFORM_API CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCWSTR lpszSection, LPCWSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = 0);

    int GetSize() const { return m_nSize; }
    // The path at nIndex, "" past the entries held.
    const std::wstring& operator[](int nIndex) const;
    int GetCount() const { return static_cast<int>(m_files.size()); }

    // Puts the path first (moving it when it is already held) and drops what falls off.
    // Derived lists are deleted through this class (the application owns its list).
    virtual ~CRecentFileList() = default;

    virtual void Add(LPCWSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();

    UINT m_nStart; // the command id of the first entry

private:
    std::wstring m_strSectionName;
    std::wstring m_strEntryFormat; // "File%d"
    int m_nSize;
    std::vector<std::wstring> m_files;
};
