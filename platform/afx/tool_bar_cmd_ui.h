// The command state of one toolbar button as its update handler sets it: Enable, SetCheck
// and SetText change the button and repaint it when it changed.
#pragma once

#include "platform/afx/cmd_ui.h"

class CMFCToolBar;

class PLATFORM_API CMFCToolBarCmdUI : public CCmdUI {
public:
    explicit CMFCToolBarCmdUI(CMFCToolBar* pToolBar) : m_pToolBar(pToolBar) {}

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCWSTR lpszText) override;

private:
    // Sets the button's style bits under mask and repaints it when they changed.
    void ChangeStyle(UINT mask, UINT bits);

    CMFCToolBar* m_pToolBar;
};
