// CCommandLineInfo: the first plain argument is the file to open.
#include "platform/afx/command_line_info.h"

void CCommandLineInfo::ParseParam(LPCWSTR pszParam, BOOL bFlag, BOOL) {
    if (bFlag || !pszParam || !m_strFileName.empty()) return;
    m_strFileName = pszParam;
    m_nShellCommand = FileOpen;
}
