// The ribbon's customisation dialog: the user chooses the commands of the quick-access
// toolbar from the commands the ribbon holds. Modal; OK gives the bar the new list.
#pragma once

#include <vector>

#include "platform/types.h"

class CMFCRibbonBar;
class CWnd;

class PLATFORM_API CMFCRibbonCustomizeDialog {
public:
    // Item ids of the dialog's controls.
    enum : int { IdCommands = 1001, IdQuickAccess = 1002, IdAdd = 1003, IdRemove = 1004 };

    CMFCRibbonCustomizeDialog(CWnd* pWndParent, CMFCRibbonBar* pRibbon);
    CMFCRibbonCustomizeDialog(const CMFCRibbonCustomizeDialog&) = delete;
    CMFCRibbonCustomizeDialog& operator=(const CMFCRibbonCustomizeDialog&) = delete;

    // IDOK after the bar took the new list, IDCANCEL, or -1 when no dialog could be made.
    INT_PTR DoModal();
    // The dialog's window while it runs, else null.
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Commands that can go into the quick-access toolbar: every element of the ribbon with
    // a command id and a text, each id once, in the ribbon's order.
    std::vector<UINT> GetAvailableCommands() const;

private:
    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    void OnInit();
    void OnAdd();
    void OnRemove();
    void OnOK();
    void AddRow(int listId, UINT id);

    CWnd* m_pParent;
    CMFCRibbonBar* m_pRibbon;
    HWND m_hWnd = nullptr;
};
