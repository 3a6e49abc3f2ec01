// A dialog of the framework over the layer's dialog templates: modal (DoModal runs its own
// loop, so PreTranslateMessage of the dialog and its controls sees every message first) or
// modeless (Create). The window is routed through the class's message map from its first
// message on, so a dialog's map answers WM_CREATE, WM_SIZE and commands like any window's;
// what the map leaves goes to the dialog manager's default handling.
//
// OnInitDialog moves the members into the controls (UpdateData(FALSE)); OnOK moves them back
// (UpdateData(TRUE)) and ends the dialog only when every value passed its checks.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/dialogs/dialog.h"

class CDataExchange;

class PLATFORM_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; answers the value given to EndDialog, or -1 when the dialog
    // could not be made (no such template, or a template that cannot be read).
    virtual INT_PTR DoModal();
    // Makes the modeless dialog's window (shown when its template says WS_VISIBLE).
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // Ends a modal dialog with nResult; a modeless one is hidden and kept.
    void EndDialog(int nResult);

    // TRUE: the controls' values go to the members (bSaveAndValidate), FALSE: the other way.
    // FALSE when a value did not pass; the control at fault then has the focus.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- the layer's dialog-item functions for this dialog ----
    void SetDlgItemText(int nID, LPCWSTR lpszString) { ::SetDlgItemTextW(m_hWnd, nID, lpszString); }
    std::wstring GetDlgItemText(int nID) const;
    void CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
    UINT IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
        ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
    }
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendDlgItemMessageW(m_hWnd, nID, message, wParam, lParam);
    }
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID) { ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0); }

    UINT m_nIDHelp = 0;

protected:
    // Moves data between the members and the controls; derived dialogs call the DDX_ and
    // DDV_ routines here.
    virtual void DoDataExchange(CDataExchange* pDX);

    LPCWSTR m_lpszTemplateName = nullptr; // a number made into a name, or a text kept below
    std::wstring m_strTemplateName;
    CWnd* m_pParentWnd = nullptr;

private:
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
    // Makes the window from the template, attached to this object from its first message.
    HWND CreateFromTemplate(HWND hWndParent);
    HWND ParentHandle() const;
    void SetTemplate(LPCWSTR lpszTemplateName);
    DECLARE_MESSAGE_MAP()

private:
    bool m_bModal = false;
    bool m_bEnded = false;
    int m_nModalResult = -1;
};

// The dialog procedure of the framework's dialogs: WM_INITDIALOG runs OnInitDialog, all
// else is the message map's business (it saw the message before the dialog manager did).
PLATFORM_API INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
