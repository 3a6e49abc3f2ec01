// The dialog of the extended look: a CDialog whose background follows the application look.
// One flat look is drawn, so it adds nothing to CDialog's behaviour.
#pragma once

#include "platform/afx/dialog.h"

class PLATFORM_API CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)

public:
    CDialogEx() = default;
    explicit CDialogEx(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
    explicit CDialogEx(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr)
        : CDialog(lpszTemplateName, pParentWnd) {}
};
