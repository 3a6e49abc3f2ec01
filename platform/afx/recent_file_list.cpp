// CRecentFileList: the list and its profile section.
#include "platform/afx/recent_file_list.h"

#include <algorithm>
#include <cwchar>

#include "platform/shell/profile_store.h"
#include "platform/windows.h"

namespace {
// Keeps the paths in memory, most recent first, and copies them to and from one profile section on
// request. Add and Remove change only the vector; nothing reaches the profile until WriteList
// runs, and ReadList throws away what is held before it loads. Index 0 in memory is entry number 1
// in the profile.
const std::wstring kEmpty;
constexpr int kMaxEntries = 16; // the commands ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE16

// Puts the 1-based number into the format: "File%d" and 3 give "File3".
std::wstring EntryName(const std::wstring& format, int number) {
    wchar_t name[64];
    swprintf(name, 64, format.c_str(), number);
    return name;
}
} // namespace

// A size of 20 becomes 16 and a negative one becomes 0, which makes Add do nothing.
CRecentFileList::CRecentFileList(UINT nStart, LPCWSTR lpszSection, LPCWSTR lpszEntryFormat, int nSize, int)
    : m_nStart(nStart), m_strSectionName(lpszSection ? lpszSection : L"Recent File List"),
      m_strEntryFormat(lpszEntryFormat ? lpszEntryFormat : L"File%d"),
      m_nSize(std::clamp(nSize, 0, kMaxEntries)) {}

const std::wstring& CRecentFileList::operator[](int nIndex) const {
    // kEmpty outlives the call, so a reference can be returned for a bad index too.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_files.size())) return kEmpty;
    return m_files[static_cast<size_t>(nIndex)];
}

void CRecentFileList::Add(LPCWSTR lpszPathName) {
    if (!lpszPathName || !*lpszPathName || m_nSize == 0) return;
    auto same = std::find_if(m_files.begin(), m_files.end(),
                             [&](const std::wstring& f) { return lstrcmpiW(f.c_str(), lpszPathName) == 0; });
    // Erasing before the insert lets a path already held move to the front without growing the
    // list.
    if (same != m_files.end()) m_files.erase(same);
    m_files.insert(m_files.begin(), lpszPathName);
    if (static_cast<int>(m_files.size()) > m_nSize) m_files.resize(static_cast<size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_files.size())) return;
    m_files.erase(m_files.begin() + nIndex);
}

void CRecentFileList::ReadList() {
    m_files.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const std::wstring entry = EntryName(m_strEntryFormat, i + 1);
        // The first call only asks for the length, without the terminator; the second fills the
        // buffer.
        const DWORD length =
            PlatformProfileGetString(m_strSectionName.c_str(), entry.c_str(), L"", nullptr, 0);
        // A missing entry is skipped, so File3 follows File1 directly when there is no File2.
        if (length == 0) continue;
        std::wstring path(length + 1, L'\0');
        PlatformProfileGetString(m_strSectionName.c_str(), entry.c_str(), L"", path.data(), length + 1);
        path.resize(length);
        // A hand-edited profile may repeat a path; keep its first (most recent) place.
        if (std::none_of(m_files.begin(), m_files.end(),
                         [&](const std::wstring& f) { return lstrcmpiW(f.c_str(), path.c_str()) == 0; }))
            m_files.push_back(path);
    }
}

void CRecentFileList::WriteList() {
    // Entries past the list are removed, so a shorter list does not leave old paths behind.
    PlatformProfileWriteString(m_strSectionName.c_str(), nullptr, nullptr);
    for (size_t i = 0; i < m_files.size(); ++i) {
        const std::wstring entry = EntryName(m_strEntryFormat, static_cast<int>(i) + 1);
        PlatformProfileWriteString(m_strSectionName.c_str(), entry.c_str(), m_files[i].c_str());
    }
}
