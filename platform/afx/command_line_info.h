// What the program's arguments ask for: a new document, or opening the file named.
#pragma once

#include <string>

#include "platform/afx/afx_common.h"

class PLATFORM_API CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FileNothing = 4 } m_nShellCommand = FileNew;
    std::wstring m_strFileName;

    virtual ~CCommandLineInfo() = default;
    // One argument (without the program's path); flags start with '-' or '/'.
    virtual void ParseParam(LPCWSTR pszParam, BOOL bFlag, BOOL bLast);
};
