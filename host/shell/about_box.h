// "关于": the product line and the release date. A "ZVersion.xml" beside the program whose
// root element carries a "Version" attribute replaces the product line with that text.
#pragma once

#include <string>

#include "platform/afx/dialog_ex.h"

class CAboutDlg : public CDialogEx {
public:
    enum : UINT { IDD = 100 };
    enum : int { kProductLine = 1017, kReleaseLine = 1009 };

    explicit CAboutDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// The product line: the "Version" attribute of the version file's root, else the built-in
// line "Quarnel3D模板,3.0 版".
std::wstring ReadProductLine(const std::wstring& versionFile);
// The version file beside the running program.
std::wstring VersionFilePath();
