// The state of one command's user-interface items (menu item, toolbar or ribbon button,
// control) as its update handler sets it. The base class changes a menu item by position
// or a window; bars derive their own kind that changes their buttons.
#pragma once

#include "platform/afx/afx_common.h"

class CCmdTarget;
class CWnd;

class PLATFORM_API CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0; // position in the menu or the bar
    UINT m_nIndexMax = 0;
    HMENU m_hMenu = nullptr;       // the pop-up menu being opened, or null
    CWnd* m_pOther = nullptr;      // the control standing for the command, or null
    BOOL m_bEnableChanged = FALSE; // an update handler called Enable
    BOOL m_bContinueRouting = FALSE;

    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCWSTR lpszText);

    // The handler leaves this command to the next target in the route.
    void ContinueRouting();

    // Asks target's route for the update handler; without one, and with bDisableIfNoHandler,
    // the item is disabled when no target has a handler for the command itself.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};
