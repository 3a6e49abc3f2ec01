// CPrintInfo: the job's record and what it owns.
#include "platform/afx/print_info.h"

#include "platform/windows.h"

CPrintInfo::CPrintInfo() : m_pd{} {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 0xFFFF;
    m_pd.nCopies = 1;
}

// A handle is null until something fills it in, so a record that never got a printer is destroyed
// without these calls.
CPrintInfo::~CPrintInfo() {
    if (m_pd.hDC) ::DeleteDC(m_pd.hDC);
    if (m_pd.hDevMode) ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames) ::GlobalFree(m_pd.hDevNames);
}

// The dialog's range counts only while PD_PAGENUMS is set; otherwise the record's own first page
// is used.
UINT CPrintInfo::GetFromPage() const {
    return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const {
    return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nToPage : GetMaxPage();
}
