// CDialog: making the window from its template, the modal loop, data exchange, OK and cancel.
#include "platform/afx/dialog.h"

#include "platform/afx/data_exchange.h"
#include "platform/afx/win_app.h"
#include "platform/user/hook.h"
#include "platform/windows.h"

namespace {
// The dialog whose window is being made, and the hook that attaches it to that window.
thread_local CDialog* t_dialogCreating = nullptr;
thread_local HHOOK t_createHook = nullptr;

LRESULT CALLBACK AttachOnCreate(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && t_dialogCreating) {
        // The dialog itself is the first window made; its items come after it.
        CDialog* dlg = t_dialogCreating;
        t_dialogCreating = nullptr;
        dlg->SubclassWindow(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
} // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    auto* dlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (!dlg && lParam) {
        // Not attached at creation (no hook could be installed): attach now, so that at
        // least the dialog's own messages from here on reach its map.
        dlg = reinterpret_cast<CDialog*>(lParam);
        if (dlg->m_hWnd || !dlg->SubclassWindow(hWnd)) return TRUE;
    }
    return dlg ? dlg->OnInitDialog() : TRUE;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {
    m_lpszTemplateName = MAKEINTRESOURCEW(nIDTemplate);
}

CDialog::CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
    SetTemplate(lpszTemplateName);
}

CDialog::~CDialog() {
    // A modeless dialog's window goes with its object; the base destructor detaches first.
}

void CDialog::SetTemplate(LPCWSTR lpszTemplateName) {
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_lpszTemplateName = lpszTemplateName;
        return;
    }
    m_strTemplateName = lpszTemplateName ? lpszTemplateName : L"";
    m_lpszTemplateName = m_strTemplateName.c_str();
}

HWND CDialog::ParentHandle() const {
    if (m_pParentWnd) return m_pParentWnd->GetSafeHwnd();
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
}

HWND CDialog::CreateFromTemplate(HWND hWndParent) {
    if (!m_lpszTemplateName || m_hWnd) return nullptr;
    CDialog* const outerDialog = t_dialogCreating;
    const HHOOK outerHook = t_createHook;
    t_dialogCreating = this;
    t_createHook = SetWindowsHookExW(WH_CBT, AttachOnCreate, nullptr, GetCurrentThreadId());
    const HWND hWnd = CreateDialogParamW(AfxGetResourceHandle(), m_lpszTemplateName, hWndParent, AfxDlgProc,
                                         reinterpret_cast<LPARAM>(this));
    if (t_createHook) UnhookWindowsHookEx(t_createHook);
    t_createHook = outerHook;
    t_dialogCreating = outerDialog;
    if (!hWnd && m_hWnd) {
        // The window went during its creation; its messages no longer reach this object.
        if (m_pfnSuper)
            UnsubclassWindow();
        else
            Detach();
    }
    return hWnd;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd) {
    SetTemplate(lpszTemplateName);
    if (pParentWnd) m_pParentWnd = pParentWnd;
    m_bModal = false;
    m_bEnded = false;
    return CreateFromTemplate(ParentHandle()) != nullptr;
}

INT_PTR CDialog::DoModal() {
    HWND owner = ParentHandle();
    if (owner) owner = ::GetAncestor(owner, GA_ROOT);
    m_bModal = true;
    m_bEnded = false;
    m_nModalResult = -1;
    const HWND hWnd = CreateFromTemplate(owner);
    if (!hWnd) {
        m_bModal = false;
        return -1;
    }

    // The owner takes no input while the dialog runs.
    const bool disabledOwner = owner && ::IsWindowEnabled(owner) && !m_bEnded;
    if (disabledOwner) ::EnableWindow(owner, FALSE);
    if (!m_bEnded) {
        ::ShowWindow(hWnd, SW_SHOWNORMAL);
        ::UpdateWindow(hWnd);
    }
    bool quit = false;
    int quitCode = 0;
    while (!m_bEnded && ::IsWindow(hWnd)) {
        MSG msg;
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The program is ending: the dialog ends too, and the quit goes on to the next loop.
            quit = true;
            quitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (!WalkPreTranslateTree(hWnd, &msg) && !::IsDialogMessageW(hWnd, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    // The owner gets its input back before the dialog goes, so that it can be activated.
    if (disabledOwner) ::EnableWindow(owner, TRUE);
    if (m_hWnd) DestroyWindow();
    m_bModal = false;
    if (quit) ::PostQuitMessage(quitCode);
    return m_bEnded ? m_nModalResult : (quit ? IDCANCEL : -1);
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = true;
    if (m_hWnd) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchange::Failed&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
    // The members go into the controls; the dialog manager then gives the first control
    // the focus.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return; // the dialog stays, with the control at fault focused
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // A modal dialog's loop does the dialog keys itself; a modeless one gets them here, from
    // the application's loop.
    if (m_bModal || !m_hWnd || !pMsg) return FALSE;
    const bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                       (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    if (!input || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))) return FALSE;
    return ::IsDialogMessageW(m_hWnd, pMsg);
}

std::wstring CDialog::GetDlgItemText(int nID) const {
    CWnd* item = GetDlgItem(nID);
    return item ? item->GetWindowText() : std::wstring();
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (!pWndCtrl || !m_hWnd) return;
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), TRUE);
}
