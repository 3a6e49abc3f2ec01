// AfxMessageBox: owner and caption from the application.
#include "platform/afx/message_box.h"

#include "platform/afx/win_app.h"
#include "platform/afx/wnd.h"
#include "platform/windows.h"

int AfxMessageBox(LPCWSTR lpszText, UINT nType, UINT) {
    CWinApp* app = AfxGetApp();
    CWnd* main = AfxGetMainWnd();
    HWND owner = main ? main->GetSafeHwnd() : nullptr;
    if (owner) owner = GetAncestor(owner, GA_ROOT);
    // Without an icon asked for: a warning for OK boxes, a question for yes/no boxes.
    if ((nType & MB_ICONMASK) == 0) {
        const UINT buttons = nType & MB_TYPEMASK;
        if (buttons == MB_OK || buttons == MB_OKCANCEL)
            nType |= MB_ICONEXCLAMATION;
        else if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL)
            nType |= MB_ICONQUESTION;
    }
    return MessageBoxW(owner, lpszText ? lpszText : L"",
                       app && app->m_pszAppName ? app->m_pszAppName : nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    wchar_t text[1024] = L"";
    LoadStringW(AfxGetResourceHandle(), nIDPrompt, text, 1024);
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}
